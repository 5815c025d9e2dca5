// The forms of function curves and surfaces as data: which formulas each samples, with
// which variable set, and how the sampled values become points.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "document/object.h"

namespace varn3d {

// How a sample becomes a point: explicit forms place (u, v, f); parametric forms convert
// the three sampled values (x, y, z) in place.
enum class FormMapping : uint8_t { Rectangular, Spherical, Cylindrical, Polar, CurveExplicit };

struct FunctionForm {
    const char* Prefix;  // the variable-set prefix of its formulas
    bool Parametric;     // FuncX, FuncY, FuncZ into x, y, z; else one formula
    int Formula;         // the one formula's string slot (explicit forms)
    FormMapping Mapping;
};

// The sampled form of a curve (kind 16, subtypes 1 to 4) or surface (kind 9, subtypes 1 to
// 6); null for every other kind and subtype.
const FunctionForm* FindFunctionForm(int kind, int subKind);

// The implicit curve in polar coordinates, F(r, t) = 0.
inline constexpr int kImplicitPolarCurve = FunctionCurveSub::Implicit + 1;

// One formula a form evaluates: its string slot (0 FuncX, 1 FuncY, 2 FuncZ) and prefix.
struct FormulaUse {
    int Slot;
    const char* Prefix;
};

// The formulas of the object's form, implicit ones included; empty for images.
std::vector<FormulaUse> FormulasOf(const TmyObject& o);

// The slot of the first formula of the form that does not compile; none when all do.
std::optional<int> FirstFailingFormula(const TmyObject& o);

// The point of an explicit form at (u, v) with value f.
TPos ExplicitPoint(FormMapping mapping, double u, double v, double f);

// A parametric sample (x, y, z) of the form's coordinates as a rectangular point.
TPos ConvertParametric(FormMapping mapping, double x, double y, double z);

}  // namespace varn3d
