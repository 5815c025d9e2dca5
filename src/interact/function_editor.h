// The function curve or surface being written in its dialog: form and coordinates, the
// formulas, parameters and ranges (each a number or a linked object's value), and drawing.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "interact/calculation_editor.h"
#include "interact/interact_context.h"

namespace varn3d {

// The three radio buttons of the dialog.
enum class FunctionShape { Explicit = 0, Parametric = 1, Implicit = 2 };

// The numeric fields: parameters a..f, then minimum, maximum and steps of x, y and z.
enum FunctionField : int {
    ParA,
    ParB,
    ParC,
    ParD,
    ParE,
    ParF,
    XMin,
    XMax,
    XSteps,
    YMin,
    YMax,
    YSteps,
    ZMin,
    ZMax,
    ZSteps,
    kFunctionFieldCount
};

struct FunctionDrawResult {
    bool Drawn = false;
    int FailedFormula = -1;  // 0 x, 1 y, 2 z: the formula that does not compile
    std::string Message;     // its compile message, or how many samples have no value
};

class FunctionEditor {
  public:
    // Edits the function object at `row`, or a new one of `kind` when `row` is 0.
    FunctionEditor(InteractContext& context, int kind, int row);

    int Kind() const { return kind_; }
    int Row() const { return row_; }
    std::string Caption() const;

    FunctionShape Shape() const { return shape_; }
    int Axis() const { return axis_; }
    std::vector<std::string> AxisNames() const;
    std::string ShapeCaption(FunctionShape shape) const;
    // A new form: ranges and steps go back to the form's defaults.
    void SetForm(FunctionShape shape, int axis);

    const std::string& Formula(int k) const { return formulas_[size_t(k)]; }
    void SetFormula(int k, const std::string& text) { formulas_[size_t(k)] = text; }
    bool UsesFormula(int k) const;
    std::string FormulaLabel(int k) const;
    // Ranges 0 x, 1 y, 2 z.
    bool UsesRange(int axis) const;
    std::string RangeLabel(int axis) const;

    const std::string& FieldText(FunctionField f) const { return texts_[size_t(f)]; }
    int LinkOf(FunctionField f) const { return links_[size_t(f)]; }
    // Leaving a field: a number unlinks it; empty or "-" puts back the linked value or the
    // default. While drawing, an empty field is 0 (steps 4).
    void CommitField(FunctionField f, const std::string& text, bool drawing = false);
    // Links the field to the value of `row`; 0 unlinks it.
    void Link(FunctionField f, int row);
    static bool Linkable(FunctionField f) { return f != XSteps && f != YSteps && f != ZSteps; }
    // Bound points, lines and values before the object, group by group.
    std::vector<FormulaObject> LinkableObjects() const;

    bool Closed() const { return closed_; }
    void SetClosed(bool closed) { closed_ = closed; }

    // Stores everything into the object (a new one is created) in one undo step and
    // recomputes; refused, with the compile message, while a formula does not compile.
    FunctionDrawResult Draw();

  private:
    int SubKind() const;
    TmyObject Draft() const;
    void ShowValue(FunctionField f);
    double AxisLow(int axis) const;
    double AxisHigh(int axis) const;
    void Store(TmyObject& o) const;
    std::string FaultReport() const;

    InteractContext& ctx_;
    int kind_;
    int row_ = 0;
    FunctionShape shape_ = FunctionShape::Explicit;
    int axis_ = 0;
    bool closed_ = false;
    std::array<std::string, 3> formulas_;
    std::array<double, kFunctionFieldCount> values_{};
    std::array<int, kFunctionFieldCount> links_{};
    std::array<std::string, kFunctionFieldCount> texts_;
};

}  // namespace varn3d
