// The calculation being written in its dialog: the formula with the objects' names, the
// letters it compiles to, its value or why it has none, the objects a formula may name,
// and confirming it as a new or changed calculation in one undo step.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "computed/calculations.h"
#include "interact/interact_context.h"

namespace varn3d {

// The groups of the object menu, in their order: bound points, lines, circles, values.
enum class FormulaObjectGroup { BoundPoints, Lines, Circles, Values };

struct FormulaObject {
    FormulaObjectGroup Group;
    int Row = 0;
    std::string Name;
};

class CalculationEditor {
  public:
    // Edits the calculation at `row`, or writes a new one when `row` is 0. A new one
    // never names `buildingRow`, the object a tool is still building (0 for none).
    CalculationEditor(InteractContext& context, int row, int buildingRow = 0);

    // The formula typed so far; compiled and evaluated at once.
    void SetFormula(const std::string& text);
    const std::string& Formula() const { return formula_; }

    // The formula with letters for the objects (shown under the formula).
    const std::string& Letters() const { return letters_.Letters; }
    // The value, "?" while it does not compile, "∞" or the undefined text after a fault.
    std::string ResultText() const;
    // Why OK is refused: the compile message, or too many objects; empty otherwise.
    std::string Message() const;
    // Compiles, names at most nine objects, and is not empty.
    bool CanConfirm() const;

    // The objects a formula may name, group by group, in table order.
    std::vector<FormulaObject> Objects() const;

    // Stores the formula: the referenced objects in the parent slots, the typed and the
    // letter formula, the value; a new calculation is created and placed. One undo step.
    // The calculation's row, or nothing when it is refused or no row is left.
    std::optional<int> Confirm();

  private:
    int OwnRow() const;
    std::vector<double> Values() const;

    InteractContext& ctx_;
    int row_ = 0;
    int building_ = 0;
    std::string formula_;
    LetterFormula letters_;
    CalculationResult result_;
    bool empty_ = true;
};

}  // namespace varn3d
