// Page slots, page commands and the document's lifecycle.
#include "document/pages.h"

#include <algorithm>
#include <cmath>

#include "document/colors.h"
#include "document/links.h"
#include "document/object_ids.h"
#include "document/reserved_rows.h"

namespace varn3d {
namespace {

// The length of the scene flag text. SetSceneFlag pads a shorter text with '0' up to this length.
constexpr int kSceneFlagCount = 19;
constexpr int kFirstPlaneFlag = 13;  // flags 13..15: planes YOZ, XOZ, XOY shown

// Example: number 3 gives "Page3". Names are not checked for uniqueness.
std::string DefaultPageName(int number) { return "Page" + std::to_string(number); }

PageSlot FirstPage() {
    // Number stays 0 and Rows and History stay empty. That is enough, because the working table is
    // the truth while this page is current.
    PageSlot page;
    page.Name = DefaultPageName(1);
    return page;
}

// Axis lengths (negative: drawn reversed) and negative-side lengths of the X, Y, Z axes.
std::array<float*, 3> AxisLengths(TmyObject& scene) {
    // These are pointers into the scene row itself, so ApplySceneRow and CaptureSceneRow can loop
    // over the axes and write back in place.
    return {&scene.PlaneEq.x, &scene.PlaneEq.y, &scene.PlaneEq.z};
}
std::array<float*, 3> NegativeLengths(TmyObject& scene) {
    return {&scene.PlaneEq.w, &scene.PlaneEq.tag, &scene.AuxValue()};
}
// x, y and z are taken in the plane order YOZ, XOZ, XOY, matching rows 5, 6 and 7.
std::array<float*, 3> PlaneModes(TPos& pos) { return {&pos.x, &pos.y, &pos.z}; }

void ClearSelection(ObjectTable& table) {
    // Reserved rows 0 to 10 keep their Selected state.
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) table[row].Selected = false;
}

// An intersection line whose parents are not both planes is an intersection curve.
bool BecomesIntersectionCurve(const ObjectTable& table, const TmyObject& o) {
    if (o.Kind != Kind::Line || o.SubKind != LineSub::Intersection) return false;
    const auto plane = [&](int row) {
        // Row 0, an out-of-range row or a non-plane parent all count as "not a plane", so a line
        // with a missing parent also becomes a curve.
        return table.IsRow(row) && row > 0 && table[row].Kind == Kind::Plane;
    };
    return !(plane(o.Parents[0]) && plane(o.Parents[1]));
}

int AliveObjectRow(const ObjectTable& table, int id) {
    // Returns 0 when the id is above kMaxObjectId, maps to a reserved row or a row past LastRow,
    // or belongs to a deleted row. Callers treat 0 as "none".
    const int row = id > kMaxObjectId ? 0 : RowOfId(table, id);
    return table.IsObjectRow(row) && table[row].Alive() ? row : 0;
}

}  // namespace

// Table is declared before Pages, so the ObjectTable constructor has already built the factory
// reserved rows when the scene row is applied to rows 2 to 7 here.
Document::Document() : Pages{FirstPage()} { ApplySceneRow(Table); }

bool SceneFlag(const TmyObject& scene, int position) {
    const std::string& flags = scene.Strs[0];
    // Positions are 1-based. A position past the end of the text reads false, and so does any
    // character other than '1'.
    return position >= 1 && position <= int(flags.size()) && flags[position - 1] == '1';
}

void SetSceneFlag(TmyObject& scene, int position, bool on) {
    if (position < 1 || position > kSceneFlagCount) return;
    std::string& flags = scene.Strs[0];
    // The text is padded with '0' only up to 19, so a flag past a short text can still be set. A
    // longer text keeps its extra characters.
    if (int(flags.size()) < kSceneFlagCount) flags.resize(kSceneFlagCount, '0');
    flags[position - 1] = on ? '1' : '0';
}

void ApplySceneRow(ObjectTable& table) {
    TmyObject& scene = table[1];
    const auto lengths = AxisLengths(scene);
    const auto negative = NegativeLengths(scene);
    for (int axis = 0; axis < 3; ++axis) {
        TmyObject& row = table[2 + axis];
        // The sign of the stored length becomes the reversal flag. Example: -13 gives Size 13 and
        // Return true.
        row.Size = std::fabs(*lengths[axis]);
        row.Return = *lengths[axis] < 0;
        row.Angle = *negative[axis];
        // Colours come from the scene's Links[2..4]. TagColor keeps the raw integer, and
        // ColorFromInt gives the drawn colour.
        row.Color = row.ColorB = ColorFromInt(scene.Links[2 + axis]);
        row.TagColor = scene.Links[2 + axis];
    }
    const auto modes = PlaneModes(scene.TransVec);
    const auto second = PlaneModes(scene.AuxPos);
    const auto transparency = PlaneModes(scene.RuleZ);
    for (int plane = 0; plane < 3; ++plane) {
        TmyObject& row = table[5 + plane];
        // The fill mode is kept as a float in row 1 and rounded to the nearest whole number here.
        // Example: 10.0 gives Style 10.
        row.Style = static_cast<int>(std::lround(*modes[plane]));
        row.Shape3 = *second[plane];
        row.Color = ColorFromInt(scene.Links[5 + plane]);
        row.Color.a = *transparency[plane];
        row.ColorB = row.Color;
        // A plane without a fill mode is always shown.
        row.Return = SceneFlag(scene, kFirstPlaneFlag + plane) || row.Style == 0;
        // The flag is written back so that it agrees with Return. This means a plane with Style 0
        // always turns its flag on.
        SetSceneFlag(scene, kFirstPlaneFlag + plane, row.Return);
    }
}

void CaptureSceneRow(ObjectTable& table) {
    // This is the inverse of ApplySceneRow for lengths, reversal, negative lengths, fill modes and
    // transparency. Colours are not copied back, so Links stays as it was.
    TmyObject& scene = table[1];
    const auto lengths = AxisLengths(scene);
    const auto negative = NegativeLengths(scene);
    for (int axis = 0; axis < 3; ++axis) {
        const TmyObject& row = table[2 + axis];
        *lengths[axis] = row.Return ? -row.Size : row.Size;
        *negative[axis] = row.Angle;
    }
    const auto modes = PlaneModes(scene.TransVec);
    const auto second = PlaneModes(scene.AuxPos);
    const auto transparency = PlaneModes(scene.RuleZ);
    for (int plane = 0; plane < 3; ++plane) {
        const TmyObject& row = table[5 + plane];
        *modes[plane] = float(row.Style);
        *second[plane] = row.Shape3;
        *transparency[plane] = row.Color.a;
        // Changes to the plane rows' visibility go back into the scene flags 13 to 15.
        SetSceneFlag(scene, kFirstPlaneFlag + plane, row.Return);
    }
}

void StorePage(Document& document) {
    ObjectTable& table = document.Table;
    // Row 0's Kind and SubKind carry the layer state inside the stored rows. They must be set
    // before StoredRows copies the table.
    table[0].Kind = document.LayerMax;
    table[0].SubKind = table.CurrentLayer;
    PageSlot& slot = document.Pages[document.CurrentPage];
    slot.Rows = StoredRows(table);
    // The live history is copied into the slot and left as it is.
    slot.History = document.History;
}

void LoadPage(Document& document, int slot) {
    const PageSlot& page = document.Pages[slot];
    ObjectTable& table = document.Table;
    const int stored = static_cast<int>(page.Rows.size());
    // LastRow never falls below the reserved rows and never rises above kMaxObjectId or the
    // capacity. Rows from stored up to LastRow are not copied, so they keep their working
    // contents.
    table.LastRow =
        std::clamp(stored - 1, kFirstObjectRow - 1, std::min(kMaxObjectId, table.Capacity() - 1));
    for (int row = 0; row <= table.LastRow && row < stored; ++row) {
        table[row] = page.Rows[row];
        // Slots store no geometry, so each row's arrays are emptied. Every row except the preview
        // row 0 is marked Dirty so that it is recomputed.
        ClearRowGeometry(table, row);
        table[row].Dirty = row > 0;
    }
    // Rows past the page's last row are released, so objects of the previous page do not stay in
    // the table.
    BlankRowsFrom(table, table.LastRow + 1);
    RebuildIdsInUse(table);
    // The plane rows are the truth for the fill modes while a page is stored.
    TmyObject& scene = table[1];
    // The plane rows' Style and Shape3 overwrite row 1's fill-mode fields before ActivatePage
    // applies row 1 back onto them.
    const auto modes = PlaneModes(scene.TransVec);
    const auto second = PlaneModes(scene.AuxPos);
    for (int plane = 0; plane < 3; ++plane) {
        *modes[plane] = float(table[5 + plane].Style);
        *second[plane] = table[5 + plane].Shape3;
    }
    // Links are resolved only after every row is in place, so any row from 0 to LastRow can be
    // found.
    ResolveLinks(table, table.LastRow);
    document.History = page.History;
    document.LayerMax = std::clamp(table[0].Kind, 0, kLayerCount - 1);
    // The current layer is clamped after LayerMax, because it may not exceed the clamped highest
    // layer.
    table.CurrentLayer = std::clamp(table[0].SubKind, 0, document.LayerMax);
    document.CurrentPage = slot;
    table.CurrentRow = 0;
    ClearSelection(table);
}

PageActivation ActivatePage(Document& document) {
    ObjectTable& table = document.Table;
    PageActivation activation;
    table.CurrentRow = 0;
    // The scene is applied first so rows 2 to 7 match row 1 before the object rows are adjusted.
    ApplySceneRow(table);
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) {
        TmyObject& o = table[row];
        // Deleted rows are skipped entirely and keep their Selected state and kind.
        if (!o.Alive()) continue;
        o.Selected = false;
        if (BecomesIntersectionCurve(table, o)) {
            o.Kind = Kind::IntersectionCurve;
            o.SubKind = 1;
        }
        if (o.Kind == Kind::Calculation && o.SubKind == CalculationSub::Parameter) {
            // A parameter starts at its stored Size, and its TraceLen is raised to at least 50.
            o.Angle = o.Size;
            o.TraceLen = std::max(o.TraceLen, 50);
        }
        if (o.Kind == Kind::Button && o.Return) {
            // The stored Return flag of a button is used up here, so the button is pressed only
            // once per activation rather than on every later switch.
            o.Return = false;
            activation.AutoStart.push_back(row);
        }
    }
    const int from = AliveObjectRow(table, table[0].AuxInt1);
    const int to = AliveObjectRow(table, table[0].AuxInt2);
    // Row 0's AuxInt1 and AuxInt2 hold the ids of the custom transformation. Both must name live
    // object rows, or no transformation is reported.
    if (from != 0 && to != 0) {
        activation.TransformFrom = from;
        activation.TransformTo = to;
    }
    return activation;
}

std::optional<PageActivation> SwitchPage(Document& document, int to) {
    if (to < 0 || to >= int(document.Pages.size()) || to == document.CurrentPage) {
        return std::nullopt;
    }
    // The store must come before the load, because loading overwrites the working table and the
    // live history.
    StorePage(document);
    LoadPage(document, to);
    return ActivatePage(document);
}

bool ShowPage(Document& document, int page) {
    if (page < 0 || page >= int(document.Pages.size())) return false;
    // Returns true for the page that is already current as well. The activation from SwitchPage is
    // dropped here.
    if (page != document.CurrentPage) SwitchPage(document, page);
    return true;
}

namespace {

// Stores the working page and adds an empty slot after the others, made current; false
// when the document already holds every page it may.
bool AddPageSlot(Document& document) {
    if (int(document.Pages.size()) >= kMaxPages) return false;
    // The working page is stored into its own slot before the new slot is appended.
    StorePage(document);
    PageSlot slot;
    // The name comes from the page count, so after a deletion it can repeat an existing name.
    // Example: with 3 pages the new one is "Page4".
    slot.Name = DefaultPageName(int(document.Pages.size()) + 1);
    // Number comes from PageSerial, which only increases until ClearDocument resets it. Numbers
    // are therefore not reused within a document.
    slot.Number = ++document.PageSerial;
    document.Pages.push_back(std::move(slot));
    // The new slot's Rows and History are empty, which is consistent with a current page's slot
    // being stale.
    document.CurrentPage = int(document.Pages.size()) - 1;
    return true;
}

}  // namespace

std::optional<PageActivation> NewPage(Document& document) {
    if (!AddPageSlot(document)) return std::nullopt;

    // The new page keeps the scene of the page it was made from.
    ObjectTable& table = document.Table;
    // Rows 0 to 10 survive, so the new page keeps the scene, the axes and the defaults row.
    BlankRowsFrom(table, kFirstObjectRow);
    table.LastRow = kFirstObjectRow - 1;
    // The custom transformation ids in row 0 belonged to the old page's objects, so they are
    // cleared.
    table[0].AuxInt1 = table[0].AuxInt2 = 0;
    table.CurrentLayer = 0;
    document.LayerMax = 0;
    RebuildIdsInUse(table);
    ClearHistory(document.History);
    MarkModified(document);
    return ActivatePage(document);
}

bool ClonePage(Document& document) {
    // The working table and its lists are left unchanged, and they now belong to the new slot. The
    // old page keeps its stored copy and its history there.
    if (!AddPageSlot(document)) return false;
    // The clone starts with no history, so undo cannot reach into the page it was made from.
    ClearHistory(document.History);
    MarkModified(document);
    return true;
}

std::optional<PageActivation> DeletePage(Document& document) {
    if (document.Pages.size() < 2) return std::nullopt;
    // The current slot is erased without being stored first, so the working contents of the
    // deleted page are discarded.
    document.Pages.erase(document.Pages.begin() + document.CurrentPage);
    // The page that moves into the erased index is loaded, or the new last page when the last one
    // was deleted. Example: 3 pages with current 2 gives erase, then LoadPage(1).
    LoadPage(document, std::min(document.CurrentPage, int(document.Pages.size()) - 1));
    MarkModified(document);
    return ActivatePage(document);
}

bool RenamePage(Document& document, int page, const std::string& name) {
    if (page < 0 || page >= int(document.Pages.size())) return false;
    document.Pages[page].Name = name;
    MarkModified(document);
    return true;
}

bool MovePage(Document& document, int target) {
    if (target < 0 || target >= int(document.Pages.size()) || target == document.CurrentPage) {
        return false;
    }
    // The current page is stored first, so the slot that moves carries the working contents. After
    // the swap, its new index becomes CurrentPage.
    StorePage(document);
    std::swap(document.Pages[document.CurrentPage], document.Pages[target]);
    document.CurrentPage = target;
    MarkModified(document);
    return true;
}

TabBarState TabBar(const Document& document) {
    TabBarState state;
    for (const PageSlot& page : document.Pages) state.Captions.push_back(page.Name);
    state.Current = document.CurrentPage;
    state.CanAdd = int(document.Pages.size()) < kMaxPages;
    state.CanDelete = document.Pages.size() >= 2;
    return state;
}

bool IsModified(const Document& document) {
    // A history counts as pending when it holds entries or has dropped entries.
    const auto pending = [](const TBackObj& history) {
        return history.HistTop > 0 || history.EntriesDropped;
    };
    if (document.ModifiedFlag || pending(document.History)) return true;
    for (int page = 0; page < int(document.Pages.size()); ++page) {
        // The current page's slot is skipped because its history is stale; the live history was
        // already checked above.
        if (page != document.CurrentPage && pending(document.Pages[page].History)) return true;
    }
    return false;
}

void MarkModified(Document& document) { document.ModifiedFlag = true; }

bool ConfirmDiscard(const Document& document, SaveGuard& guard) {
    if (!IsModified(document)) return true;
    // Cancel, or any other answer, keeps the document and returns false.
    switch (guard.AskToSave()) {
        case SaveAnswer::Yes:
            return guard.Save();
        case SaveAnswer::No:
            return true;
        default:
            return false;
    }
}

bool ResetDocument(Document& document, const TmyObject& defaults, SaveGuard& guard) {
    if (!ConfirmDiscard(document, guard)) return false;
    ClearDocument(document, defaults);
    return true;
}

void ClearDocument(Document& document, const TmyObject& defaults) {
    ObjectTable& table = document.Table;
    // Every row is released, including the reserved ones, before the reserved rows are rebuilt.
    BlankRowsFrom(table, 0);
    for (int row = 0; row < kFirstObjectRow; ++row) table[row].Id = row;
    // The user's defaults replace row 8, and its Id is reset to 8 because the defaults may carry
    // any Id.
    table[8] = defaults;
    table[8].Id = 8;
    // Row 1 is taken from row 8, and the axes and planes are rebuilt from row 1. ApplySceneRow
    // then syncs rows 2 to 7 with it.
    ApplyDefaultsToScene(table);
    ApplySceneRow(table);
    table.LastRow = kFirstObjectRow - 1;
    table.CurrentRow = 0;
    table.CurrentLayer = 0;
    RebuildIdsInUse(table);
    document.LayerMax = 0;
    // PageSerial is reset, so the next added page gets Number 1 while the first page keeps Number
    // 0.
    document.PageSerial = 0;
    ClearHistory(document.History);
    document.Pages.assign(1, FirstPage());
    document.CurrentPage = 0;
    document.ModifiedFlag = false;
    document.Path.clear();
    document.Spin.reset();
}

std::string WindowTitle(const Document& document) {
    // Only '/' is treated as a separator. A path ending in '/' gives an empty name and so shows
    // "New File".
    const size_t slash = document.Path.find_last_of('/');
    std::string name = slash == std::string::npos ? document.Path : document.Path.substr(slash + 1);
    if (name.empty()) name = "New File";
    return std::string("Varn3D v") + VARN3D_VERSION + " [ " + name + " ]";
}

}  // namespace varn3d
