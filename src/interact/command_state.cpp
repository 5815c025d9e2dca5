// Deriving the command state from the selection: menu items enabled, quick buttons
// shown, the join button, the status text and the object box's header.
#include "interact/command_state.h"

#include <algorithm>

#include "document/text_tables.h"
#include "interact/merge_detach.h"
#include "interact/quick_build.h"
#include "interact/selection_counts.h"

namespace varn3d {
namespace {

using C = Command;

// True when any selected row lists a parent that lies above row 0 and no later than LastRow; other
// parent numbers are ignored, and an empty selection gives false.
bool AnyParent(const ObjectTable& table, const std::vector<int>& rows) {
    return std::any_of(rows.begin(), rows.end(), [&](int row) {
        const auto& p = table[row].Parents;
        return std::any_of(p.begin(), p.end(), [&](int r) { return r > 0 && r <= table.LastRow; });
    });
}

// Scans every live object row and asks whether it names a selected row as a parent, counting only
// parents that stand before the child. It stops at the first hit, so the cost grows with the table
// size times the selection size.
bool AnyChild(const ObjectTable& table, const std::vector<int>& rows) {
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) {
        const TmyObject& o = table[row];
        if (!o.Alive()) continue;
        for (const int r : rows) {
            if (r < row && std::find(o.Parents.begin(), o.Parents.end(), r) != o.Parents.end()) {
                return true;
            }
        }
    }
    return false;
}

bool AnyHidden(const ObjectTable& table) {
    // The current layer is clamped into the ObjShow range before indexing, so a layer of -1 reads
    // layer 0 and one past the end reads the last layer.
    const size_t layer = size_t(std::clamp(table.CurrentLayer, 0, kLayerCount - 1));
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) {
        if (table[row].Alive() && !table[row].ObjShow[layer]) return true;
    }
    return false;
}

int ObjectCount(const ObjectTable& table) {
    int count = 0;
    // Alive() is added as 0 or 1, so only live rows are counted between kFirstObjectRow and
    // LastRow.
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) count += table[row].Alive();
    return count;
}

// The join item's caption: merge (Ctrl), bind, split, or all three when neither applies.
const TextTriple kJoinMerge{"合并&", "合併&", "&Merge"};
const TextTriple kJoinBind{"绑定 (&M)", "绑定 (&M)", "Bound"};
const TextTriple kJoinSplit{"分离(&S)", "分離(&S)", "&Split"};
const TextTriple kJoinEither{"绑定/合并(Ctrl)/分离", "绑定/合併(Ctrl)/分離",
                             "Bound/Merge(Ctrl)/Split"};
// The hint does not depend on Ctrl: a mergeable selection always gets the bind-or-merge hint, and
// only the caption switches to merge while Ctrl is held.
const TextTriple kJoinHintMerge{"绑定/合并(Ctrl)", "绑定/合併(Ctrl)", "Bound/Merge(Ctrl)"};
const TextTriple kJoinHintSplit{"分离", "分離", "Split"};
const TextTriple kJoinHintEither{"绑定/分离", "分離", "Split"};

void SetJoinTexts(CommandState& s, Language lang, bool mergeable, bool detachable, bool ctrl) {
    // Mergeable takes precedence over detachable, so a selection that is both shows bind or merge,
    // never split.
    const TextTriple& caption = mergeable    ? (ctrl ? kJoinMerge : kJoinBind)
                                : detachable ? kJoinSplit
                                             : kJoinEither;
    const TextTriple& hint = mergeable    ? kJoinHintMerge
                             : detachable ? kJoinHintSplit
                                          : kJoinHintEither;
    s.JoinCaption = PickText(lang, caption);
    s.JoinHint = PickText(lang, hint);
}

const TextTriple kFacePlane{"面对平面 (&F)", "面對平面 (&F)", "&Face to Plane "};

// The plane's name, or its number in the list when it has none; "..." while disabled.
std::string FaceCaption(const ObjectTable& t, const std::vector<int>& rows, bool enabled,
                        Language lang) {
    const std::string head = PickText(lang, kFacePlane);
    // A disabled item shows the bare caption followed by "...".
    if (!enabled) return head + "...";
    // Only reached when the item is enabled, which RefreshCommandState allows only for exactly one
    // selected plane, so rows.front() exists here. An untagged plane with ListNo 4 gives the
    // caption followed by "#4".
    const TmyObject& plane = t[rows.front()];
    return head + (plane.Tag.empty() ? "#" + std::to_string(plane.ListNo) : plane.Tag);
}

std::string StatusText(const ObjectTable& table, const std::vector<int>& rows, Language lang) {
    if (rows.empty()) return {};
    if (rows.size() > 1) {
        // With several rows the text is the count followed by the message, for example "3" and
        // then the SelectedCount text.
        return std::to_string(rows.size()) + PickText(lang, MessageText(MessageId::SelectedCount));
    }
    const TmyObject& o = table[rows.front()];
    return KindName(lang, o.Kind, o.SubKind) + " " + o.Tag +
           PickText(lang, MessageText(MessageId::SelectedOne));
}

}  // namespace

CommandState RefreshCommandState(const CommandInputs& in) {
    const ObjectTable& t = in.Table;
    // The rows come in SelectionOrder, so front() below means the first row of that order.
    const std::vector<int> rows = SelectionOrder(t, in.Selected.Rows);
    const SelectionCounts n = CountSelection(t, rows);
    // True for an empty selection as well, since all_of over no rows is true.
    const bool objects =
        std::all_of(rows.begin(), rows.end(), [](int r) { return r >= kFirstObjectRow; });
    CommandState s;
    auto set = [&](C c, bool on) { s.Enabled.set(size_t(c), on); };
    // These commands are enabled whatever the selection.
    for (const C c : {C::Open, C::Exit, C::Escape, C::Spin, C::ViewX, C::ViewY, C::ViewZ, C::Lock,
                      C::FullScreen, C::Properties, C::Language, C::About, C::Order, C::MarkCustom,
                      C::ApplyCustom, C::Motion, C::PointByPoint, C::ImageExport}) {
        set(c, true);
    }
    // A read-only session disables only these; Paste checks ReadOnly separately below.
    for (const C c : {C::New, C::Save, C::SaveAs, C::NewParameter, C::NewCalculation}) {
        set(c, !in.ReadOnly);
    }
    set(C::Help, in.HelpExists);
    set(C::Undo,
        CanUndo(in.History) || in.StrokesDrawn);  // a construction in progress is cancelled first
    set(C::Redo, CanRedo(in.History));
    set(C::Delete, n.N >= 1 && objects && !in.Constructing);
    set(C::Copy, n.N >= 1 && !in.Constructing);
    set(C::Paste, in.PasteAvailable && !in.ReadOnly);
    set(C::SelectAll, t.LastRow >= kFirstObjectRow);
    set(C::ShowAll, in.ShowAllLayers || AnyHidden(t));
    set(C::SelectParents, AnyParent(t, rows));
    set(C::SelectChildren, AnyChild(t, rows));
    // Any selection of one or more rows enables all four.
    for (const C c : {C::HideObjects, C::HideLabels, C::LabelPage, C::Font}) set(c, n.N >= 1);
    set(C::Trace, n.N >= 1 && n.V == 0);
    set(C::DotStyle, n.P >= 1);
    set(C::LineStyle, n.Cu >= 1 || in.PenDown);
    set(C::Colour, n.N >= 1 || in.PenDown);
    const bool mergeable = Mergeable(t, rows);
    const bool detachable = Detachable(t, rows);
    // The join button needs a first row that is an object row, besides something to merge or
    // detach.
    s.JoinShown = !rows.empty() && rows.front() >= kFirstObjectRow && (mergeable || detachable);
    s.JoinMerges = mergeable;
    SetJoinTexts(s, in.Lang, mergeable, detachable, in.CtrlHeld);
    set(C::Join, s.JoinShown);
    set(C::FacePlane, n.N == 1 && n.F == 1);
    s.FaceCaption = FaceCaption(t, rows, s.IsEnabled(C::FacePlane), in.Lang);
    // Runs after every other rule, so an entry marked not built is disabled whatever was set
    // above.
    for (const CommandEntry& e : CommandTable()) {
        if (!e.Built) set(e.Code, false);
    }
    s.QuickButtons = QuickButtons(t, rows);
    s.Status = StatusText(t, rows, in.Lang);
    const int count = ObjectCount(t);
    // The selected count is capped at the number of live objects, for example "[2/7]" with two of
    // seven selected.
    s.ListHeader = PickText(in.Lang, MessageText(MessageId::ObjectsList)) + "[" +
                   std::to_string(std::min(n.N, count)) + "/" + std::to_string(count) + "]";
    return s;
}

}  // namespace varn3d
