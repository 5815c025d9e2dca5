// The function dialog's model. Nothing reaches the table before Draw, and Draw refuses a
// formula that does not compile, so a bad formula never costs the object what it had.
#include "interact/function_editor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <tuple>

#include "computed/function_forms.h"
#include "computed/function_inputs.h"
#include "computed/grid_sampling.h"
#include "document/append.h"
#include "document/naming.h"
#include "expr/compile_message.h"
#include "geometry/numeric.h"
#include "geometry/recompute.h"

namespace varn3d {
namespace {

constexpr int kRectangular = 0, kSpherical = 1, kCylindrical = 2, kPolar = 1;
// SubKind adds axis_ to this base for implicit curves and FormOf subtracts it again, so the two
// must stay inverse; a rectangular implicit curve is the base itself.
constexpr int kImplicitCurveBase = FunctionCurveSub::Implicit;
// The smallest gap Draw allows between a range's minimum and maximum: min 2 with max 1 becomes max
// 2.1.
constexpr double kMinExtent = 0.1;
// Angles as the dialog shows them, to four decimals.
constexpr double kShownTwoPi = 6.2832, kShownPi = 3.1416, kShownHalfPi = 1.5708;
// Steps for explicit and parametric forms on every axis; implicit forms use kImplicitSteps
// instead.
constexpr int kDefaultSteps = 40;
// Implicit steps by axis index (x, y, z), set by SetForm.
constexpr int kImplicitSteps[3] = {40, 20, 10};
// The x, y and z axis records sit at rows 2, 3 and 4; AxisLow and AxisHigh read row kFirstAxisRow
// + axis.
constexpr int kFirstAxisRow = 2;

// Indexed by axis_ for surfaces; curves offer only the first entry plus kPolarCoordinates.
const TextTriple kCoordinates[] = {
    {"直角坐标系", "直角座標系", "Rectangular"},
    {"球面坐标系", "球面座標系", "Spherical"},
    {"圆柱坐标系", "圓柱座標系", "Cylindrical"},
};
const TextTriple kPolarCoordinates{"极坐标系", "極座標系", "Polar"};
const TextTriple kSurfaceCaption{" 函数曲面...", " 函數曲面...", " Expression Surface..."};
const TextTriple kCurveCaption{" 函数曲线...", " 函數曲线...", " Expression Curve..."};
const TextTriple kUndefinedSamples{" 个采样点无定义", " 個採樣點無定義",
                                   " samples have no value (a division by zero or a domain "
                                   "fault) and are left out"};

// Radio captions by coordinates and shape.
constexpr const char* kSurfaceShapes[3][3] = {
    {"z=F(x,y)", "x,y,z=F(u,v)", "F(x,y,z)=0"},
    {"r=F(m,n)", "r,m,n=F(u,v)", "F(r,m,n)=0"},
    {"z=F(r,m)", "r,m,z=F(u,v)", "F(r,m,z)=0"},
};
// Only two rows, because a curve's axis_ is clamped to kPolar (1) by SetForm.
constexpr const char* kCurveShapes[2][3] = {
    {"y=F(x)", "x,y,z=F(t)", "F(x,y)=0"},
    {"r=F(t)", "r,m,n=F(t)", "F(r,t)=0"},
};
// The names of the three coordinates by coordinate system (polar as spherical).
constexpr const char* kCoordinateNames[3][3] = {{"x", "y", "z"}, {"m", "n", "r"}, {"m", "r", "z"}};

// Where each field is kept in the record, and which parent slot links it.
struct FieldPlace {
    // Pointers to members: the vector of the record and its component that hold the field.
    TPos TmyObject::*Vector;
    float TPos::*Part;
    // Index into Parents and Links where the linked row and its Id are stored.
    int Slot;  // -1: never linked
};
// The order must match FunctionField: a..f in Param and Param1, then each axis's min, max and
// steps in RuleX, RuleY and RuleZ. The steps go in z with slot -1, which agrees with Linkable
// refusing steps fields.
constexpr FieldPlace kPlaces[kFunctionFieldCount] = {
    {&TmyObject::Param, &TPos::x, 0},  {&TmyObject::Param, &TPos::y, 1},
    {&TmyObject::Param, &TPos::z, 2},  {&TmyObject::Param1, &TPos::x, 3},
    {&TmyObject::Param1, &TPos::y, 4}, {&TmyObject::Param1, &TPos::z, 5},
    {&TmyObject::RuleX, &TPos::x, 7},  {&TmyObject::RuleX, &TPos::y, 8},
    {&TmyObject::RuleX, &TPos::z, -1}, {&TmyObject::RuleY, &TPos::x, 9},
    {&TmyObject::RuleY, &TPos::y, 10}, {&TmyObject::RuleY, &TPos::z, -1},
    {&TmyObject::RuleZ, &TPos::x, 11}, {&TmyObject::RuleZ, &TPos::y, 12},
    {&TmyObject::RuleZ, &TPos::z, -1},
};

bool IsSteps(FunctionField f) { return f == XSteps || f == YSteps || f == ZSteps; }

// Accepts only text that is a whole finite number. "1.5x", " 2", "inf" and "nan" all give nullopt,
// and CommitField then treats the text as a name or as empty.
std::optional<double> PlainNumber(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The objects whose value a field may take. It is used by both Link and LinkableObjects, and the
// group order decides the order of the list.
std::optional<FormulaObjectGroup> LinkGroup(const TmyObject& o) {
    if (o.Kind == Kind::Point && o.SubKind == PointSub::Bound)
        return FormulaObjectGroup::BoundPoints;
    if (o.Kind == Kind::Line && o.SubKind >= LineSub::TwoPoint &&
        o.SubKind <= LineSub::Perpendicular)
        return FormulaObjectGroup::Lines;
    if (o.Kind == Kind::Calculation || (o.Kind == Kind::Marker && o.SubKind == MarkerSub::Angle))
        return FormulaObjectGroup::Values;
    return std::nullopt;
}

// The shape and coordinates of a stored subtype.
std::pair<FunctionShape, int> FormOf(const TmyObject& o) {
    // Implicit surfaces keep their coordinate system in Style rather than in the subtype; it is
    // clamped to 0..2.
    if (o.Kind == Kind::FunctionSurface && o.SubKind == FunctionSurfaceSub::Implicit)
        return {FunctionShape::Implicit, std::clamp(o.Style, 0, kCylindrical)};
    if (o.Kind == Kind::FunctionCurve &&
        (o.SubKind == FunctionCurveSub::Implicit || o.SubKind == kImplicitPolarCurve))
        return {FunctionShape::Implicit, o.SubKind - kImplicitCurveBase};
    // Other subtypes count from 1: odd is explicit, even is parametric, and (SubKind - 1) / 2 is
    // the coordinate system. For example, 4 gives parametric spherical, and a subtype out of range
    // falls back to explicit rectangular.
    const int maxAxis = o.Kind == Kind::FunctionSurface ? kCylindrical : kPolar;
    if (o.SubKind < 1 || o.SubKind > 2 * maxAxis + 2) return {FunctionShape::Explicit, 0};
    const auto shape =
        (o.SubKind - 1) % 2 == 0 ? FunctionShape::Explicit : FunctionShape::Parametric;
    return {shape, (o.SubKind - 1) / 2};
}

}  // namespace

FunctionEditor::FunctionEditor(InteractContext& context, int kind, int row)
    : ctx_(context), kind_(kind) {
    const ObjectTable& table = ctx_.Table;
    // Images have no formulas of their own: they are not edited here.
    const bool editing =
        table.IsObjectRow(row) && table[row].Alive() &&
        (table[row].Kind == Kind::FunctionSurface || table[row].Kind == Kind::FunctionCurve) &&
        !FormulasOf(table[row]).empty();
    // A new object starts as explicit rectangular with its ranges from SetForm, and parameters
    // a..f set to 1 through CommitField, which parses "1" as a number.
    if (!editing) {
        SetForm(FunctionShape::Explicit, kRectangular);
        for (int f = ParA; f <= ParF; ++f) CommitField(FunctionField(f), "1");
        return;
    }
    row_ = row;
    const TmyObject& o = table[row];
    kind_ = o.Kind;
    std::tie(shape_, axis_) = FormOf(o);
    closed_ = o.Invert;
    // A stored empty formula is shown as "0".
    for (size_t k = 0; k < 3; ++k) formulas_[k] = o.Strs[k].empty() ? "0" : o.Strs[k];
    for (int f = 0; f < kFunctionFieldCount; ++f) {
        const FieldPlace& place = kPlaces[f];
        values_[size_t(f)] = o.*place.Vector.*place.Part;
        // A stored link is kept only when it names a live row before this one, matching what
        // LinkableObjects offers. Otherwise the field shows the stored number.
        const int link = place.Slot >= 0 ? o.Parents[size_t(place.Slot)] : 0;
        links_[size_t(f)] = link > 0 && link < row && table[link].Alive() ? link : 0;
        ShowValue(FunctionField(f));
    }
}

std::string FunctionEditor::Caption() const {
    return PickText(ctx_.Lang, kind_ == Kind::FunctionSurface ? kSurfaceCaption : kCurveCaption);
}

std::vector<std::string> FunctionEditor::AxisNames() const {
    if (kind_ == Kind::FunctionCurve)
        return {PickText(ctx_.Lang, kCoordinates[0]), PickText(ctx_.Lang, kPolarCoordinates)};
    std::vector<std::string> names;
    for (const TextTriple& t : kCoordinates) names.push_back(PickText(ctx_.Lang, t));
    return names;
}

// The row comes from the current axis_; only the column follows `shape`.
std::string FunctionEditor::ShapeCaption(FunctionShape shape) const {
    const int s = int(shape);
    return kind_ == Kind::FunctionSurface ? kSurfaceShapes[axis_][s] : kCurveShapes[axis_][s];
}

// Inverse of FormOf. For example, a parametric cylindrical surface gives 2 * 2 + 2 = 6, and
// FormOf(6) gives (5 % 2 = 1) parametric and 5 / 2 = 2 cylindrical.
int FunctionEditor::SubKind() const {
    if (shape_ == FunctionShape::Implicit) {
        return kind_ == Kind::FunctionSurface ? FunctionSurfaceSub::Implicit
                                              : kImplicitCurveBase + axis_;
    }
    return 2 * axis_ + (shape_ == FunctionShape::Explicit ? 1 : 2);
}

// A bare record with only kind, subtype, style and formulas, so FormulasOf and FirstFailingFormula
// can judge the form without touching the table.
TmyObject FunctionEditor::Draft() const {
    TmyObject o;
    o.Kind = kind_;
    o.SubKind = SubKind();
    o.Style = kind_ == Kind::FunctionSurface && shape_ == FunctionShape::Implicit ? axis_ : 0;
    for (size_t k = 0; k < 3; ++k) o.Strs[k] = formulas_[k];
    return o;
}

bool FunctionEditor::UsesFormula(int k) const {
    const std::vector<FormulaUse> uses = FormulasOf(Draft());
    return std::any_of(uses.begin(), uses.end(), [&](const FormulaUse& u) { return u.Slot == k; });
}

// The third formula of an implicit form is the equation's left side, hence "0=".
std::string FunctionEditor::FormulaLabel(int k) const {
    if (k == 2 && shape_ == FunctionShape::Implicit) return "0=";
    // Polar curves name their coordinates as the spherical ones.
    const int system = kind_ == Kind::FunctionCurve && axis_ == kPolar ? kSpherical : axis_;
    return std::string(kCoordinateNames[system][k]) + "=";
}

// x is always used. Surfaces use y in every form and z only when implicit; curves use y only as an
// implicit rectangular curve.
bool FunctionEditor::UsesRange(int axis) const {
    if (axis == 0) return true;
    if (kind_ == Kind::FunctionSurface) return axis == 1 || shape_ == FunctionShape::Implicit;
    return axis == 1 && shape_ == FunctionShape::Implicit && axis_ == kRectangular;
}

std::string FunctionEditor::RangeLabel(int axis) const {
    if (kind_ == Kind::FunctionSurface && shape_ == FunctionShape::Parametric)
        return axis == 0 ? "u=" : "v=";
    if (kind_ == Kind::FunctionCurve) {
        if (axis_ == kPolar) return axis == 0 ? "t=" : "r=";
        if (shape_ == FunctionShape::Parametric) return "t=";
    }
    return std::string(kCoordinateNames[axis_][axis]) + "=";
}

// When the axis has Return set, its range is centred on zero: Size 10 gives -5..5; otherwise it
// gives 0..10.
double FunctionEditor::AxisLow(int axis) const {
    const TmyObject& a = ctx_.Table[kFirstAxisRow + axis];
    return a.Return ? -double{a.Size} / 2 : 0;
}

double FunctionEditor::AxisHigh(int axis) const {
    const TmyObject& a = ctx_.Table[kFirstAxisRow + axis];
    return a.Return ? double{a.Size} / 2 : double{a.Size};
}

// Resets every range and steps field and drops their links; parameters a..f and the formulas are
// left as they are.
void FunctionEditor::SetForm(FunctionShape shape, int axis) {
    shape_ = shape;
    const int maxAxis = kind_ == Kind::FunctionSurface ? kCylindrical : kPolar;
    axis_ = std::clamp(axis, 0, maxAxis);
    const bool parametric = shape_ == FunctionShape::Parametric;
    double range[3][2] = {
        {AxisLow(0), AxisHigh(0)}, {AxisLow(1), AxisHigh(1)}, {AxisLow(2), AxisHigh(2)}};
    // The first parameter (u or t) runs from 0 to 2π on surfaces and from 0 to π on curves.
    if (parametric) {
        range[0][0] = 0;
        range[0][1] = kind_ == Kind::FunctionSurface ? kShownTwoPi : kShownPi;
    }
    if (kind_ == Kind::FunctionSurface) {
        const bool angular = axis_ == kSpherical || axis_ == kCylindrical;
        // An explicit spherical or cylindrical surface takes its first coordinate around a full
        // turn.
        if (angular && !parametric) range[0][1] = kShownTwoPi;
        if (parametric) {
            range[1][0] = 0;
            range[1][1] = axis_ == kSpherical ? kShownHalfPi : kShownPi;
        }
        if (axis_ == kSpherical && !parametric) {
            // The second spherical range ends at π/2 and starts at the y axis's low end when that
            // axis is centred, else at -π/2.
            range[1][0] = ctx_.Table[kFirstAxisRow + 1].Return ? AxisLow(1) : -kShownHalfPi;
            range[1][1] = kShownHalfPi;
        }
    }
    const bool implicit = shape_ == FunctionShape::Implicit;
    for (int a = 0; a < 3; ++a) {
        // The fields of axis a are XMin + 3a, the maximum after it and the steps after that.
        const FunctionField min = FunctionField(XMin + 3 * a);
        for (int k = 0; k < 2; ++k) {
            links_[size_t(min + k)] = 0;
            values_[size_t(min + k)] = range[a][k];
            ShowValue(FunctionField(min + k));
        }
        values_[size_t(min + 2)] = implicit ? kImplicitSteps[a] : kDefaultSteps;
        ShowValue(FunctionField(min + 2));
    }
}

void FunctionEditor::ShowValue(FunctionField f) {
    const size_t i = size_t(f);
    if (links_[i] > 0) {
        texts_[i] = DisplayName(ctx_.Table[links_[i]]);
    } else {
        // Steps show as whole numbers, other values to four decimals, and a linked field shows its
        // object's name instead.
        texts_[i] = IsSteps(f) ? std::to_string(int(values_[i])) : FloatText(values_[i], 4);
    }
}

void FunctionEditor::CommitField(FunctionField f, const std::string& text, bool drawing) {
    const size_t i = size_t(f);
    // A number is kept as typed, not reformatted, and cuts any link.
    if (const auto number = PlainNumber(text)) {
        values_[i] = *number;
        links_[i] = 0;
        texts_[i] = text;
        return;
    }
    // While drawing, an empty field drops its link and becomes 0 (steps 4).
    if (text.empty() && drawing) {
        values_[i] = IsSteps(f) ? 4 : 0;
        links_[i] = 0;
    } else if (text.empty() || text == "-") {
        if (links_[i] > 0) {
            values_[i] = ctx_.Table[links_[i]].Size;
        } else {
            values_[i] = IsSteps(f) ? 2 : 0;
        }
        links_[i] = 0;
    }
    // Any other text is the linked object's name, shown again as it was.
    ShowValue(f);
}

void FunctionEditor::Link(FunctionField f, int row) {
    // Steps fields cannot be linked and are ignored.
    if (!Linkable(f)) return;
    const size_t i = size_t(f);
    const ObjectTable& table = ctx_.Table;
    // Any row that cannot be linked only unlinks the field; its value stays.
    if (row > 0 && table.IsObjectRow(row) && table[row].Alive() && LinkGroup(table[row])) {
        links_[i] = row;
        values_[i] = table[row].Size;
    } else {
        links_[i] = 0;
    }
    ShowValue(f);
}

std::vector<FormulaObject> FunctionEditor::LinkableObjects() const {
    const ObjectTable& table = ctx_.Table;
    // Only rows before the edited object are offered, so a function never links to something after
    // it; a new object sees every row.
    const int end = row_ != 0 ? row_ : table.LastRow + 1;
    std::vector<FormulaObject> objects;
    for (int r = kFirstObjectRow; r < end && r <= table.LastRow; ++r) {
        if (!table[r].Alive()) continue;
        if (const auto group = LinkGroup(table[r]))
            objects.push_back({*group, r, DisplayName(table[r])});
    }
    // A stable sort keeps row order within each group.
    std::stable_sort(
        objects.begin(), objects.end(),
        [](const FormulaObject& a, const FormulaObject& b) { return a.Group < b.Group; });
    return objects;
}

void FunctionEditor::Store(TmyObject& o) const {
    const TmyObject draft = Draft();
    o.SubKind = draft.SubKind;
    o.Style = draft.Style;
    o.Strs[0] = formulas_[0], o.Strs[1] = formulas_[1], o.Strs[2] = formulas_[2];
    o.Invert = closed_;
    for (int f = 0; f < kFunctionFieldCount; ++f) {
        const FieldPlace& place = kPlaces[f];
        // Values are narrowed to float on storing.
        o.*place.Vector.*place.Part = static_cast<float>(values_[size_t(f)]);
        if (place.Slot < 0) continue;
        const int link = links_[size_t(f)];
        o.Parents[size_t(place.Slot)] = link;
        // The Id is stored beside the parent row.
        o.Links[size_t(place.Slot)] = link > 0 ? ctx_.Table[link].Id : 0;
    }
}

FunctionDrawResult FunctionEditor::Draw() {
    for (std::string& formula : formulas_) {
        // An empty formula is the constant 1.
        if (formula.find_first_not_of(' ') == std::string::npos) formula.assign(1, '1');
    }
    // Steps are truncated and clamped: 0.7 becomes 0 and then 1, 500 becomes kMaxGridSteps when
    // that is smaller.
    for (const FunctionField steps : {XSteps, YSteps, ZSteps}) {
        double& v = values_[size_t(steps)];
        v = std::clamp(std::trunc(v), 1.0, double(kMaxGridSteps));
        ShowValue(steps);
    }
    // A maximum below minimum + 0.1 is raised to it, and the new maximum is shown.
    for (const FunctionField min : {XMin, YMin, ZMin}) {
        const size_t lo = size_t(min), hi = lo + 1;
        if (values_[hi] < values_[lo] + kMinExtent) values_[hi] = values_[lo] + kMinExtent;
        ShowValue(FunctionField(hi));
    }
    FunctionDrawResult result;
    // The check comes before any table change, so a failure leaves the object as it was. The blank
    // formulas, steps and ranges adjusted above stay adjusted in the editor.
    if (const auto failed = FirstFailingFormula(Draft())) {
        result.FailedFormula = *failed;
        result.Message = CompileErrorMessage(ctx_.Lang, formulas_[size_t(*failed)]);
        return result;
    }
    ObjectTable& table = ctx_.Table;
    const bool created = row_ == 0;
    if (created) {
        // When appending fails, Draw returns undrawn with no message, and row_ stays 0.
        const std::optional<int> row = AppendObject(table, kind_, SubKind(), ctx_.Messages);
        if (!row) return result;
        row_ = *row;
    } else {
        // The snapshot before Store and the committing snapshot after it bracket the change as one
        // undo step. A new object is recorded once, after Store.
        RecordHistory(table, ctx_.History, HistSnapshot, row_, {.Single = true});
    }
    Store(table[row_]);
    if (created) {
        RecordHistory(table, ctx_.History, HistCreate, row_);
    } else {
        RecordHistory(table, ctx_.History, HistSnapshot, row_, {.Single = true, .Commit = true});
    }
    // Recomputes from this row to the end, so objects built on it follow.
    RecomputeRange(ctx_.Compute, row_, table.LastRow);
    ctx_.Host.ObjectsChanged();
    ctx_.Host.Refresh(false);
    result.Drawn = true;
    result.Message = FaultReport();
    return result;
}

// Counted once here from a fresh sampling, so that the recompute itself never reports.
std::string FunctionEditor::FaultReport() const {
    // Samples the stored object again and counts the samples whose w is negative. When no form or
    // inputs resolve, it reports nothing.
    ObjectTable& table = ctx_.Table;
    const TmyObject& o = table[row_];
    const FunctionForm* form = FindFunctionForm(o.Kind, o.SubKind);
    const auto parameters = ResolveFunctionInputs(table, row_);
    if (!form || !parameters) return {};
    const SampledGrid grid = SampleGrid(o, *form, *parameters, o.Kind == Kind::FunctionSurface);
    size_t faulted = 0;
    for (const TPosType& line : grid.Lines) {
        faulted +=
            size_t(std::count_if(line.begin(), line.end(), [](const TPos& p) { return p.w < 0; }));
    }
    if (faulted == 0) return {};
    return std::to_string(faulted) + PickText(ctx_.Lang, kUndefinedSamples);
}

}  // namespace varn3d
