// The control button editor's model: subtype, caption, the list, the modes, speed and step,
// and a link's page or address; checked, then stored as one undo step.
#include "interact/button_editor.h"

#include <algorithm>
#include <cmath>

#include "computed/value_placement.h"
#include "document/append.h"
#include "document/history.h"
#include "geometry/recompute.h"
#include "interact/draft_storage.h"
#include "io/fixed_fields.h"

namespace varn3d {

namespace {

// Row 1 is accepted in movement lists before FitsButtonList's object-row and alive checks, and
// ButtonCandidates offers it ahead of the object rows.
constexpr int kOriginRow = 1;
// Position and size a newly made button receives in StartButton; the speed and step below seed
// every new draft.
constexpr float kNewLeft = 40, kNewBottom = 100, kNewWidth = 70, kNewHeight = 24;
constexpr int kNewSpeed = 50;
constexpr float kNewStep = 0.1f;
constexpr int kNewFontSize = 9;

// kCaptions also decides which subtypes CheckButtonDraft accepts, through KnownSubKind.
struct CaptionRow {
    int SubKind;
    TextTriple Text;
};

const CaptionRow kCaptions[] = {
    {ButtonSub::Animation, {"动画", "動畫", "Animation..."}},
    {ButtonSub::Movement, {"移动", "移動", "Move..."}},
    {ButtonSub::HideShow, {"隐藏", "隱藏", "Hide"}},
    {ButtonSub::Series, {"系列...", "系列...", "Presentation..."}},
    {ButtonSub::Link, {"链接...", "鏈接...", "Link..."}},
};

// Indexed by the ButtonFault value, so the order here must follow the enumeration. The
// static_assert below checks only the count.
const TextTriple kFaultTexts[] = {
    {"列表中的对象太多。", "列表中的對象太多。", "The list holds too many objects."},
    {"列表中有不合适的对象。", "列表中有不合適的對象。",
     "The list holds an object that does not fit this button."},
    {"移动按钮的对象必须成对：移动者、目标。", "移動按鈕的對象必須成對：移動者、目標。",
     "A movement lists pairs: a mover, then its target."},
    {"系列不能包含它自己。", "系列不能包含它自己。", "A series cannot contain itself."},
    {"频率必须在 0 到 1000 之间。", "頻率必須在 0 到 1000 之間。",
     "The frequency must lie between 0 and 1000."},
    {"步长必须是一个数。", "步長必須是一個數。", "The step must be a number."},
    {"没有这个页面。", "沒有這個頁面。", "There is no such page."},
    {"目标页面上没有这个按钮。", "目標頁面上沒有這個按鈕。", "The chosen page has no such button."},
    {"链接地址为空或太长。", "鏈接地址為空或太長。", "The link address is empty or too long."},
};

static_assert(std::size(kFaultTexts) == size_t(ButtonFault::BadAddress) + 1);

bool IsPoint(const TmyObject& o) { return o.Kind == Kind::Point; }

bool IsParameter(const TmyObject& o) {
    return o.Kind == Kind::Calculation && o.SubKind == CalculationSub::Parameter;
}

bool IsDriver(const TmyObject& o) {
    return (IsPoint(o) && o.SubKind == PointSub::Bound) || IsParameter(o);
}

bool CanMove(const TmyObject& o) {
    return (IsPoint(o) && (o.SubKind == PointSub::Free || o.SubKind == PointSub::Bound)) ||
           IsParameter(o);
}

// A series may list animation, movement and hide/show buttons, but never another series or a link.
bool IsPressable(const TmyObject& o) {
    return o.Kind == Kind::Button &&
           (o.SubKind == ButtonSub::Animation || o.SubKind == ButtonSub::Movement ||
            o.SubKind == ButtonSub::HideShow);
}

// A movement's target suits its mover: a point for a point, a value for a parameter; after
// the origin comes the point that really moves.
bool FitsMover(const ObjectTable& table, int mover, int target) {
    // A target never equals its mover. With the origin as mover the target must be a free or bound
    // point, and a mover at any other non-object row fits nothing. A parameter takes any
    // calculation, and any other mover takes any point.
    if (target == mover) return false;
    if (mover == kOriginRow) return CanMove(table[target]) && IsPoint(table[target]);
    if (!table.IsObjectRow(mover)) return false;
    if (IsParameter(table[mover])) return table[target].Kind == Kind::Calculation;
    return IsPoint(table[target]);
}

bool FitsMovement(const ObjectTable& table, const std::vector<int>& entries, int index, int row) {
    // Even indexes are movers and odd ones are targets of the entry before them. With entries {1,
    // 7}, index 0 needs the origin or a movable object, and index 1 needs 7 to be a free or bound
    // point. An odd index with no entry before it fails the size test.
    if (index % 2 == 0) return row == kOriginRow || CanMove(table[row]);
    return index - 1 < int(entries.size()) && FitsMover(table, entries[size_t(index - 1)], row);
}

// Links hold no list, so their limit is 0 and ButtonCandidates offers nothing for them. A
// movement's limit counts movers and targets separately.
size_t ListLimit(int subKind) {
    if (subKind == ButtonSub::Animation) return kAnimatedEntries;
    if (subKind == ButtonSub::Movement) return 2 * kMovementPairs;
    return subKind == ButtonSub::Link ? 0 : kSlotCount;
}

bool KnownSubKind(int subKind) {
    return std::any_of(std::begin(kCaptions), std::end(kCaptions),
                       [&](const CaptionRow& c) { return c.SubKind == subKind; });
}

// Checks run in this order: the count, then each entry, then an unpaired last mover. The problem's
// number is the limit or the failing entry's index.
std::optional<ButtonProblem> CheckList(const ObjectTable& table, const ButtonDraft& draft,
                                       int row) {
    const size_t limit = ListLimit(draft.SubKind);
    if (draft.Entries.size() > limit) {
        return ButtonProblem{ButtonFault::TooManyEntries, int(limit)};
    }
    for (size_t i = 0; i < draft.Entries.size(); ++i) {
        const int entry = draft.Entries[i];
        // An entry equal to the button's own row would also fail FitsButtonList, since it is not
        // below the button, so this test comes first to report the more specific fault.
        if (draft.SubKind == ButtonSub::Series && row > 0 && entry == row) {
            return ButtonProblem{ButtonFault::SeriesHoldsItself, int(i)};
        }
        if (!FitsButtonList(table, draft, int(i), entry, row)) {
            return ButtonProblem{ButtonFault::UnfitEntry, int(i)};
        }
    }
    if (draft.SubKind == ButtonSub::Movement && draft.Entries.size() % 2 != 0) {
        return ButtonProblem{ButtonFault::HalfPair, int(draft.Entries.size()) - 1};
    }
    return std::nullopt;
}

std::optional<ButtonProblem> CheckLink(const std::vector<LinkPage>& pages,
                                       const ButtonDraft& draft) {
    // Shadow switches a link between an address and a page. The address is trimmed and must be 1
    // to kMaxLinkText characters long.
    if (draft.Shadow) {
        const std::string_view text = Trim(draft.Address);
        if (text.empty() || text.size() > kMaxLinkText)
            return ButtonProblem{ButtonFault::BadAddress};
        return std::nullopt;
    }
    const auto page = std::find_if(pages.begin(), pages.end(),
                                   [&](const LinkPage& p) { return p.Number == draft.Page; });
    if (page == pages.end()) return ButtonProblem{ButtonFault::NoPage};
    // PressId 0 needs no button; any other value must match the Id of a button listed for that
    // page.
    const bool pressable = draft.PressId == 0 ||
                           std::any_of(page->Buttons.begin(), page->Buttons.end(),
                                       [&](const LinkButton& b) { return b.Id == draft.PressId; });
    if (!pressable) return ButtonProblem{ButtonFault::NoPressButton};
    return std::nullopt;
}

// A new button's record before the draft is written into it.
void StartButton(ObjectTable& table, int row) {
    TmyObject& o = table[row];
    o.Pos = TPos{kNewLeft, kNewBottom, 0, 0, 0};
    o.Width = kNewWidth;
    o.Shape3 = kNewHeight;
    o.TagPixW = int(kNewWidth);
    o.TagPixH = int(kNewHeight);
    o.TraceLen = 10;
    o.TraceSlot = 0;
    o.Invert = false;
    o.TagFont = "Arial";
    o.TagSize = kNewFontSize;
    o.TagStyle = "0000";
    o.TagColor = 0;
    o.ObjShow.fill(true);
    o.Return = false;
    PlaceValueObject(table, row, kNewHeight);
}

// Both arrays are cleared first so that nothing from a longer previous list survives. They are
// indexed directly, so the entry count must not exceed their size. Each Links slot holds the Id of
// the row in the same Parents slot.
void Write(ObjectTable& table, int row, const ButtonDraft& draft) {
    TmyObject& o = table[row];
    o.Parents.fill(0);
    o.Links.fill(0);
    for (size_t i = 0; i < draft.Entries.size(); ++i) {
        o.Parents[i] = draft.Entries[i];
        o.Links[i] = table[draft.Entries[i]].Id;
    }
    o.Tag = draft.Caption;
    o.Shadow = draft.Shadow;
    o.Sected = draft.Sected;
    o.Mask = draft.Mask;
    o.TraceSlot = 0;
    // A link reuses fields: Style holds the page and TraceLen the Id of the button to press, both
    // 0 in address mode. Other buttons keep speed in Style and step in Angle, and DraftOfButton
    // reads them back the same way.
    if (draft.SubKind == ButtonSub::Link) {
        o.Strs[0] = std::string(Trim(draft.Address));
        o.Style = draft.Shadow ? 0 : draft.Page;
        o.TraceLen = draft.Shadow ? 0 : draft.PressId;
    } else {
        o.Style = draft.Speed;
        o.Angle = draft.Step;
    }
    o.Dirty = true;
}

}  // namespace

// An unknown subtype gets a reference to a static empty string, which stays valid for the caller.
const std::string& DefaultButtonCaption(int subKind, Language language) {
    for (const CaptionRow& c : kCaptions) {
        if (c.SubKind == subKind) return PickText(language, c.Text);
    }
    static const std::string none;
    return none;
}

bool FitsButtonList(const ObjectTable& table, const ButtonDraft& draft, int index, int row,
                    int button) {
    // When a button row is given, entries must come before it in the table. Passing 0 lifts this
    // limit, as NewButtonDraft does.
    if (button > 0 && row >= button) return false;
    // The origin is not an object row, so it goes to the movement rule before the row checks below
    // would reject it.
    if (draft.SubKind == ButtonSub::Movement && row == kOriginRow) {
        return FitsMovement(table, draft.Entries, index, row);
    }
    if (!table.IsObjectRow(row) || !table[row].Alive()) return false;
    switch (draft.SubKind) {
        case ButtonSub::Animation:
            return IsDriver(table[row]);
        case ButtonSub::Movement:
            return FitsMovement(table, draft.Entries, index, row);
        case ButtonSub::HideShow:
            return true;
        case ButtonSub::Series:
            return IsPressable(table[row]);
        default:
            return false;
    }
}

std::vector<int> ButtonCandidates(const ObjectTable& table, const ButtonDraft& draft, int button) {
    std::vector<int> rows;
    // Candidates are rows that fit the next index, Entries.size(), and a full list yields none.
    if (draft.Entries.size() >= ListLimit(draft.SubKind)) return rows;
    const int index = int(draft.Entries.size());
    if (FitsButtonList(table, draft, index, kOriginRow, button)) rows.push_back(kOriginRow);
    for (int r = kFirstObjectRow; r <= table.LastRow; ++r) {
        if (FitsButtonList(table, draft, index, r, button)) rows.push_back(r);
    }
    return rows;
}

ButtonDraft NewButtonDraft(const ObjectTable& table, const Selection& selection, int subKind,
                           Language language) {
    ButtonDraft draft;
    draft.SubKind = subKind;
    draft.Caption = DefaultButtonCaption(subKind, language);
    draft.Shadow = subKind == ButtonSub::Link;
    draft.Speed = kNewSpeed;
    draft.Step = kNewStep;
    // Selected rows are tried in selection order, each at the next free index, so unfit rows are
    // skipped and pairs form from the fitting ones. For example, three movable points give mover,
    // target, mover, and the unpaired last mover is then dropped.
    for (const int row : selection.Rows) {
        if (draft.Entries.size() >= ListLimit(subKind)) break;
        const int index = int(draft.Entries.size());
        if (FitsButtonList(table, draft, index, row, 0)) draft.Entries.push_back(row);
    }
    if (subKind == ButtonSub::Movement && draft.Entries.size() % 2 != 0) draft.Entries.pop_back();
    return draft;
}

ButtonDraft DraftOfButton(const ObjectTable& table, int row) {
    const TmyObject& o = table[row];
    ButtonDraft draft;
    draft.SubKind = o.SubKind;
    draft.Caption = o.Tag;
    draft.Shadow = o.Shadow;
    draft.Sected = o.Sected;
    draft.Mask = o.Mask;
    // Speed and Step are copied for links too, though there Style holds the page.
    draft.Speed = o.Style;
    draft.Step = o.Angle;
    if (o.SubKind == ButtonSub::Link) {
        draft.Address = o.Strs[0];
        draft.Page = o.Style;
        draft.PressId = o.TraceLen;
        return draft;
    }
    // The list ends at the first empty slot; hide/show lists also at a reserved row.
    const int least = o.SubKind == ButtonSub::HideShow ? kFirstObjectRow : 1;
    // Reading stops at the limit, at the first slot below least, or at a value that is not a row.
    // For lists other than hide/show, least is 1, so the origin row is read.
    for (size_t i = 0; i < ListLimit(o.SubKind) && o.Parents[i] >= least; ++i) {
        if (!table.IsRow(o.Parents[i])) break;
        draft.Entries.push_back(o.Parents[i]);
    }
    return draft;
}

std::vector<LinkPage> LinkPages(const Document& document) {
    std::vector<LinkPage> pages;
    for (size_t p = 0; p < document.Pages.size(); ++p) {
        const PageSlot& slot = document.Pages[p];
        // The current page's buttons come from the live table; other pages' buttons come from
        // their stored rows.
        LinkPage page{slot.Number, slot.Name, int(p) == document.CurrentPage, {}};
        const auto add = [&](const TmyObject& o) {
            // Subtypes from Animation up to, but not including, Link are listed, so a link is
            // never offered as a button to press.
            if (o.Alive() && o.Kind == Kind::Button && o.SubKind >= ButtonSub::Animation &&
                o.SubKind < ButtonSub::Link) {
                page.Buttons.push_back({o.Id, o.Tag});
            }
        };
        if (page.Current) {
            for (int r = kFirstObjectRow; r <= document.Table.LastRow; ++r) add(document.Table[r]);
        } else {
            for (size_t r = kFirstObjectRow; r < slot.Rows.size(); ++r) add(slot.Rows[r]);
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

int StartingLinkPage(const std::vector<LinkPage>& pages, int number) {
    // The search starts at index 1, skipping pages[0]. When nothing matches, index 1 is chosen if
    // the first page is current and another page exists, otherwise 0. The result is an index into
    // pages, not a page number.
    for (size_t p = 1; p < pages.size(); ++p) {
        if (pages[p].Number == number) return int(p);
    }
    return pages.size() > 1 && pages[0].Current ? 1 : 0;
}

const std::string& ButtonFaultText(ButtonFault fault, Language language) {
    return PickText(language, kFaultTexts[size_t(fault)]);
}

std::optional<ButtonProblem> CheckButtonDraft(const ObjectTable& table,
                                              const std::vector<LinkPage>& pages,
                                              const ButtonDraft& draft, int row) {
    // An unknown subtype is reported as UnfitEntry with the default index.
    if (!KnownSubKind(draft.SubKind)) return ButtonProblem{ButtonFault::UnfitEntry};
    if (draft.SubKind == ButtonSub::Link) return CheckLink(pages, draft);
    if (auto problem = CheckList(table, draft, row)) return problem;
    // Speed may range from 0 to kMaxButtonSpeed inclusive, and a step of NaN or infinity is
    // refused. Links return above, so neither test applies to them.
    if (draft.Speed < 0 || draft.Speed > kMaxButtonSpeed)
        return ButtonProblem{ButtonFault::BadSpeed};
    if (!std::isfinite(draft.Step)) return ButtonProblem{ButtonFault::BadStep};
    return std::nullopt;
}

std::optional<int> StoreButton(InteractContext& context, const ButtonDraft& draft, int row) {
    ObjectTable& table = context.Table;
    // StoreDraft passes the row and whether the record was just made. Only a new record gets
    // StartButton's defaults, and then Write stores the draft over them.
    return StoreDraft(context, row, Kind::Button, draft.SubKind, [&](int at, bool made) {
        if (made) StartButton(table, at);
        Write(table, at, draft);
    });
}

}  // namespace varn3d
