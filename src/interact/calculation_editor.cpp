// A formula refers to objects before the calculation only, so a new calculation sees the
// whole table and an edited one the rows above its own.
#include "interact/calculation_editor.h"

#include <algorithm>

#include "computed/value_placement.h"
#include "document/append.h"
#include "document/text_tables.h"
#include "expr/compile_message.h"
#include "geometry/numeric.h"
#include "geometry/recompute.h"

namespace varn3d {
namespace {

const TextTriple kUndefinedResult{"未定义", "未定義", "undefined"};
constexpr const char* kInfinity = "∞";
constexpr const char* kNoValue = "?";

// Strips spaces only, not tabs; an all-space string gives an empty result, so "  a+b " becomes
// "a+b".
std::string Trimmed(const std::string& s) {
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Chooses the object-menu group for a row, or none when the row is not offered to formulas.
std::optional<FormulaObjectGroup> GroupOf(const ObjectTable& table, int row) {
    const TmyObject& o = table[row];
    switch (o.Kind) {
        case Kind::Point:
            if (o.SubKind == PointSub::Bound) return FormulaObjectGroup::BoundPoints;
            return std::nullopt;
        case Kind::Line: {
            // Of the edges a solid or polygon owns, only the first of each run is listed.
            if (o.SubKind != SubKind::Generated) return FormulaObjectGroup::Lines;
            // An edge continues a run when the row just above is also a generated line with the
            // same first parent; only the run's first edge is offered.
            const TmyObject& before = table[row - 1];
            const bool continues = before.Kind == Kind::Line &&
                                   before.SubKind == SubKind::Generated &&
                                   before.Parents[0] == o.Parents[0];
            if (continues) return std::nullopt;
            return FormulaObjectGroup::Lines;
        }
        case Kind::Circle:
            return FormulaObjectGroup::Circles;
        case Kind::Calculation:
            return FormulaObjectGroup::Values;
        case Kind::Marker:
            if (o.SubKind == MarkerSub::Angle) return FormulaObjectGroup::Values;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

// A row that is not an object row starts a new calculation; the building row is likewise reduced
// to 0 unless valid. An existing calculation's stored letter formula is turned back into names, so
// its dialog opens with the typed form.
CalculationEditor::CalculationEditor(InteractContext& context, int row, int buildingRow)
    : ctx_(context),
      row_(context.Table.IsObjectRow(row) ? row : 0),
      building_(context.Table.IsObjectRow(buildingRow) ? buildingRow : 0) {
    if (row_ == 0) return;
    const TmyObject& o = ctx_.Table[row_];
    SetFormula(LettersToNames(ctx_.Table, row_, o.Strs[1]));
}

// A new calculation takes the row the object being built stands in, once that is set aside.
int CalculationEditor::OwnRow() const {
    // Rows at or after this one are out of reach for the formula; a new calculation with no
    // building row sees every row up to LastRow.
    if (row_ != 0) return row_;
    return building_ != 0 ? building_ : ctx_.Table.LastRow + 1;
}

// Each referenced row's Size, in the same order as letters_.Rows, so the n-th letter evaluates to
// the n-th value.
std::vector<double> CalculationEditor::Values() const {
    std::vector<double> values;
    for (const int r : letters_.Rows) values.push_back(ctx_.Table[r].Size);
    return values;
}

void CalculationEditor::SetFormula(const std::string& text) {
    formula_ = text;
    empty_ = Trimmed(text).empty();
    // Names are resolved only among rows before OwnRow().
    letters_ = NamesToLetters(ctx_.Table, OwnRow(), text);
    // An empty formula or one naming too many objects is not evaluated and keeps a default result.
    result_ = empty_ || letters_.TooManyObjects ? CalculationResult{}
                                                : EvaluateLetters(letters_.Letters, Values());
    if (!result_.Compiled) return;
    // A formula over an undefined object has no value yet; it may have one later.
    const bool undefinedObject = std::any_of(letters_.Rows.begin(), letters_.Rows.end(),
                                             [&](int r) { return ctx_.Table[r].Undefined; });
    // Only Success is cleared, so ResultText shows "?" while Compiled still lets the formula be
    // confirmed.
    if (undefinedObject) result_.Success = false;
}

std::string CalculationEditor::ResultText() const {
    // Division is checked before domain, so a result with both faults shows the infinity sign.
    if (result_.DivisionFault) return kInfinity;
    if (result_.DomainFault) return PickText(ctx_.Lang, kUndefinedResult);
    if (!result_.Success) return kNoValue;
    // A new calculation borrows the page's RuleY.w as its style; a style outside 0 to 8, such as
    // 12, falls back to 4.
    const int style = row_ != 0 ? ctx_.Table[row_].Style : int(ctx_.Table[1].RuleY.w);
    return FloatText(result_.Value, style >= 0 && style <= 8 ? style : 4);
}

std::string CalculationEditor::Message() const {
    // Too many objects outranks every other message; a compiled or empty formula has none.
    if (letters_.TooManyObjects) return PickText(ctx_.Lang, MessageText(MessageId::FormulaObjects));
    if (empty_ || result_.Compiled) return {};
    return CompileErrorMessage(ctx_.Lang, Trimmed(formula_));
}

bool CalculationEditor::CanConfirm() const {
    return !empty_ && !letters_.TooManyObjects && result_.Compiled;
}

std::vector<FormulaObject> CalculationEditor::Objects() const {
    const ObjectTable& table = ctx_.Table;
    std::vector<FormulaObject> objects;
    // Only rows before OwnRow() and within the table are offered, alive and with a non-blank name.
    for (int r = kFirstObjectRow; r < OwnRow() && r <= table.LastRow; ++r) {
        const TmyObject& o = table[r];
        const std::string name = Trimmed(o.Tag);
        if (!o.Alive() || name.empty()) continue;
        if (const auto group = GroupOf(table, r)) objects.push_back({*group, r, name});
    }
    // The stable sort groups the objects while keeping table order inside each group.
    std::stable_sort(
        objects.begin(), objects.end(),
        [](const FormulaObject& a, const FormulaObject& b) { return a.Group < b.Group; });
    return objects;
}

std::optional<int> CalculationEditor::Confirm() {
    if (!CanConfirm()) return std::nullopt;
    ObjectTable& table = ctx_.Table;
    const bool created = row_ == 0;
    if (created) {
        const std::optional<int> row =
            AppendObject(table, Kind::Calculation, CalculationSub::Calculator, ctx_.Messages);
        if (!row) return std::nullopt;
        row_ = *row;
        StartValueObject(table, row_);
    } else {
        // The snapshot before the change and the committing one after it bracket all edits into
        // one undo step.
        RecordHistory(table, ctx_.History, HistSnapshot, row_, {.Single = true});
    }
    TmyObject& o = table[row_];
    // Every slot is written, so slots beyond the referenced objects are cleared to 0; Links holds
    // each object's Id alongside its row.
    for (int slot = 0; slot < kMaxFormulaObjects; ++slot) {
        const int r = slot < int(letters_.Rows.size()) ? letters_.Rows[size_t(slot)] : 0;
        o.Parents[size_t(slot)] = r;
        o.Links[size_t(slot)] = r > 0 ? table[r].Id : 0;
    }
    o.Strs[0] = Trimmed(formula_);
    o.Strs[1] = letters_.Letters;
    // Without a value the previous Size stays.
    if (result_.Success) o.Size = float(result_.Value);
    const std::string tail = " =" + ResultText();
    o.Strs[2] = Trimmed(o.Tag) + tail;
    // Strs[2] is the label "name =value"; when the host measures it, width and height go to Pos.z
    // and Pos.w.
    if (const auto size = ctx_.Host.LabelTextSize(o, Trimmed(o.Tag), tail)) {
        o.Pos.z = float(size->Width);
        o.Pos.w = float(size->Height);
    }
    // A new calculation's place makes room for its own label, now that its height is known.
    if (created) PlaceValueObject(table, row_);
    if (created) {
        RecordHistory(table, ctx_.History, HistCreate, row_);
    } else {
        RecordHistory(table, ctx_.History, HistSnapshot, row_, {.Single = true, .Commit = true});
    }
    // Rows after the calculation may depend on it, so everything from it to the end is recomputed.
    RecomputeRange(ctx_.Compute, row_, table.LastRow);
    ctx_.Host.ObjectsChanged();
    ctx_.Host.Refresh(false);
    return row_;
}

}  // namespace varn3d
