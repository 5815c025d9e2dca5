// A document: its pages (each an object table with its own scene, layers and history),
// the working table of the current page, and the page commands the tab bar offers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "document/history.h"
#include "document/object_table.h"

namespace varn3d {

inline constexpr int kMaxPages = 24;

// One tab. While the page is current its Rows and History are stale: the working table
// and the live history are the truth until the page is stored again. While stored, row
// 0's Kind is the page's highest layer and its SubKind the page's current layer.
struct PageSlot {
    std::string Name;
    int Number = 0;  // what link buttons name the page by
    TObjType Rows;   // rows 0..last of the page
    TBackObj History;
};

// The two settings of the automatic scene rotation, kept while it runs.
struct SpinSettings {
    int First = 0, Second = 0;

    friend bool operator==(const SpinSettings&, const SpinSettings&) = default;
};

struct Document {
    ObjectTable Table;
    TBackObj History;
    std::vector<PageSlot> Pages;
    int CurrentPage = 0;
    int PageSerial = 0;  // highest page number handed out
    int LayerMax = 0;    // highest layer of the current page
    // Changes no history can undo: page commands, settings without history, dropped
    // entries of any page.
    bool ModifiedFlag = false;
    std::string Path;  // empty for a document never saved
    std::optional<SpinSettings> Spin;

    Document();  // one empty page "Page1" on the factory defaults
};

// The scene flag at `position` (1..19) of the scene row.
bool SceneFlag(const TmyObject& scene, int position);
void SetSceneFlag(TmyObject& scene, int position, bool on);

// Row 1 holds the scene as numbers; rows 2 to 7 draw it. Applying copies axis lengths,
// reversal, colours and plane transparencies from row 1 to the rows; capturing copies
// what the user changed on the rows back into row 1 before it is saved.
void ApplySceneRow(ObjectTable& table);
void CaptureSceneRow(ObjectTable& table);

// Puts the working table and the live history into the current page's slot.
void StorePage(Document& document);

// Makes a slot's table and history the working ones; links are resolved again and every
// row is marked for recomputing. The slot becomes the current page.
void LoadPage(Document& document, int slot);

struct PageActivation {
    int TransformFrom = 0, TransformTo = 0;  // rows of the custom transformation, 0 = none
    std::vector<int> AutoStart;              // buttons to press once
};

// The table's part of making a loaded page current; the window then loads pictures,
// creates controls, rebuilds the object list and recomputes.
PageActivation ActivatePage(Document& document);

// Stores the current page and makes page `to` current; nothing when `to` is no other page.
std::optional<PageActivation> SwitchPage(Document& document, int to);

// Makes page `page` (0-based) the working table, switching only when it is not already;
// false when the document has no such page.
bool ShowPage(Document& document, int page);

// The page commands; each does nothing and says so when it is not available. The window
// drops the display lists and controls of the working table before a command that
// replaces it, and rebuilds them after. A clone keeps the working table, lists and all.
std::optional<PageActivation> NewPage(Document& document);
bool ClonePage(Document& document);
std::optional<PageActivation> DeletePage(Document& document);  // after the user confirmed
bool RenamePage(Document& document, int page, const std::string& name);
// The current page and page `target` exchange places; the current page stays current.
bool MovePage(Document& document, int target);

struct TabBarState {
    std::vector<std::string> Captions;
    int Current = 0;
    bool CanAdd = false;  // new, clone and page from file
    bool CanDelete = false;
};
TabBarState TabBar(const Document& document);

// Unsaved changes on any page, or changes no history holds.
bool IsModified(const Document& document);
void MarkModified(Document& document);

enum class SaveAnswer { Yes, No, Cancel };

// The window's side of discarding a document: the question and the save itself.
class SaveGuard {
  public:
    virtual ~SaveGuard() = default;
    virtual SaveAnswer AskToSave() = 0;
    // Saves the document; false when the save failed or was cancelled.
    virtual bool Save() = 0;
};

// True when the document may be discarded: it is unmodified, the user said No, or the
// user said Yes and the save succeeded.
bool ConfirmDiscard(const Document& document, SaveGuard& guard);

// Resets the document to one empty page on the user's defaults, after asking to save
// when it was modified; false (and nothing changed) when the user kept it.
bool ResetDocument(Document& document, const TmyObject& defaults, SaveGuard& guard);

// The same reset without asking, for a document that is about to be replaced.
void ClearDocument(Document& document, const TmyObject& defaults);

// "Varn3D v2.864 [ name ]", with "New File" for a document never saved.
std::string WindowTitle(const Document& document);

}  // namespace varn3d
