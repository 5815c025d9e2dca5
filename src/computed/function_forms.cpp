// The forms of function curves and surfaces.
#include "computed/function_forms.h"

#include <cmath>

#include "expr/texpress.h"
#include "geometry/vectors.h"

namespace varn3d {
namespace {

// Indexes into Strs: a form's formula text is read from Strs[kFuncY] or Strs[kFuncZ].
constexpr int kFuncY = 1, kFuncZ = 2;

struct FormEntry {
    int Kind, SubKind;
    FunctionForm Form;
};

// Searched linearly by kind and subtype; a form marked true is parametric and uses Strs[0],
// Strs[1] and Strs[2] with the same prefix, while any other form uses its one slot.
constexpr FormEntry kForms[] = {
    {Kind::FunctionSurface, 1, {"", false, kFuncZ, FormMapping::Rectangular}},
    {Kind::FunctionSurface, 2, {"#1", true, kFuncZ, FormMapping::Rectangular}},
    {Kind::FunctionSurface, 3, {"#2", false, kFuncZ, FormMapping::Spherical}},
    {Kind::FunctionSurface, 4, {"#1", true, kFuncZ, FormMapping::Spherical}},
    {Kind::FunctionSurface, 5, {"#3", false, kFuncZ, FormMapping::Cylindrical}},
    {Kind::FunctionSurface, 6, {"#1", true, kFuncZ, FormMapping::Cylindrical}},
    {Kind::FunctionCurve, 1, {"", false, kFuncY, FormMapping::CurveExplicit}},
    {Kind::FunctionCurve, 2, {"#4", true, kFuncZ, FormMapping::Rectangular}},
    {Kind::FunctionCurve, 3, {"#4", false, kFuncZ, FormMapping::Polar}},
    {Kind::FunctionCurve, 4, {"#4", true, kFuncZ, FormMapping::Spherical}},
};

// Chosen by the object's Style; a Style outside 0..2 uses the first entry.
constexpr const char* kImplicitSurfacePrefix[3] = {"", "#6", "#7"};

}  // namespace

// Kinds and subtypes with no formula give an empty list, so callers loop over nothing.
std::vector<FormulaUse> FormulasOf(const TmyObject& o) {
    if (const FunctionForm* form = FindFunctionForm(o.Kind, o.SubKind)) {
        if (!form->Parametric) return {{form->Formula, form->Prefix}};
        return {{0, form->Prefix}, {1, form->Prefix}, {2, form->Prefix}};
    }
    if (o.Kind == Kind::FunctionSurface && o.SubKind == FunctionSurfaceSub::Implicit) {
        const bool known = o.Style >= 0 && o.Style < 3;
        return {{kFuncZ, kImplicitSurfacePrefix[known ? o.Style : 0]}};
    }
    if (o.Kind != Kind::FunctionCurve) return {};
    if (o.SubKind == FunctionCurveSub::Implicit) return {{kFuncZ, ""}};
    if (o.SubKind == kImplicitPolarCurve) return {{kFuncZ, "#5"}};
    return {};
}

// Each formula is compiled with its prefix in FormulasOf order; the result is the slot of the
// first failure, or nullopt when all compile or there are none.
std::optional<int> FirstFailingFormula(const TmyObject& o) {
    for (const FormulaUse& use : FormulasOf(o)) {
        TExpress expr;
        expr.SetExpression(std::string(use.Prefix) + o.Strs[size_t(use.Slot)]);
        if (expr.CompileFailed()) return use.Slot;
    }
    return std::nullopt;
}

// Returns nullptr for any pair not in kForms, such as the implicit subtypes, which FormulasOf
// handles separately.
const FunctionForm* FindFunctionForm(int kind, int subKind) {
    for (const FormEntry& e : kForms) {
        if (e.Kind == kind && e.SubKind == subKind) return &e.Form;
    }
    return nullptr;
}

// For Spherical with u = 0, v = pi/2 and f = 2, the point is (2, 0, 0); Rectangular falls through
// to (u, v, f).
TPos ExplicitPoint(FormMapping mapping, double u, double v, double f) {
    switch (mapping) {
        case FormMapping::Spherical:  // u = m, v = n
            return MakeVec(f * std::sin(v) * std::cos(u), f * std::sin(v) * std::sin(u),
                           f * std::cos(v));
        case FormMapping::Cylindrical:  // u = m, v = r
            return MakeVec(v * std::cos(u), v * std::sin(u), f);
        case FormMapping::Polar:  // u = t
            return MakeVec(f * std::cos(u), f * std::sin(u), 0);
        case FormMapping::CurveExplicit:
            return MakeVec(u, f, 0);
        case FormMapping::Rectangular:
            break;
    }
    return MakeVec(u, v, f);
}

// Every mapping other than Spherical and Cylindrical uses the three values as x, y and z
// unchanged.
TPos ConvertParametric(FormMapping mapping, double x, double y, double z) {
    switch (mapping) {
        case FormMapping::Spherical:  // (m, n, r)
            return MakeVec(z * std::sin(y) * std::cos(x), z * std::sin(y) * std::sin(x),
                           z * std::cos(y));
        case FormMapping::Cylindrical:  // (m, r, z)
            return MakeVec(y * std::cos(x), y * std::sin(x), z);
        default:
            return MakeVec(x, y, z);
    }
}

}  // namespace varn3d
