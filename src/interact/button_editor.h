// The control button editor's model: subtype, caption, the list, the modes, speed and step,
// and a link's page or address; checked, then stored as one undo step.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "document/language.h"
#include "document/pages.h"
#include "interact/interact_context.h"
#include "interact/selection.h"

namespace varn3d {

inline constexpr int kAnimatedEntries = 24;  // run flags exist for these only
inline constexpr int kMovementPairs = 23;
inline constexpr int kMaxButtonSpeed = 1000;  // ticks per second; 1 ms apart at most
inline constexpr size_t kMaxLinkText = 255;

// What a button's record holds, by the names the dialog edits. Shadow, Sected and Mask
// keep the record's names because their meaning changes with the subtype.
struct ButtonDraft {
    int SubKind = ButtonSub::Animation;
    std::string Caption;
    std::vector<int> Entries;  // rows; movement in pairs: mover, target, ...
    bool Shadow = false;       // in order / fixed action / a hyperlink
    bool Sected = false;       // one loop / chase / show
    bool Mask = false;         // hide/show: one entry per press
    int Speed = 50;            // ticks per second
    float Step = 0.1f;         // movement per tick
    std::string Address;       // a hyperlink's text
    int Page = 0;              // a page link's page number
    int PressId = 0;           // the object number pressed after arriving, 0 = none
};

// The caption a new button of `subKind` gets.
const std::string& DefaultButtonCaption(int subKind, Language language);

// Whether `row` may stand at `index` of the draft's list for button `button` (0 for a new
// one): drivers for animations, movers and their targets for movements (the origin may
// lead a pair, which is then taken the other way round), objects other than the button
// for hide/show, and animation, movement and hide/show buttons for a series. Entries
// are alive and stand before an existing button.
bool FitsButtonList(const ObjectTable& table, const ButtonDraft& draft, int index, int row,
                    int button);

// The rows that may be appended to the draft's list.
std::vector<int> ButtonCandidates(const ObjectTable& table, const ButtonDraft& draft, int button);

// A new button of `subKind` with its default caption; its list is the selection, in
// selection order, as far as the entries fit.
ButtonDraft NewButtonDraft(const ObjectTable& table, const Selection& selection, int subKind,
                           Language language);

// The editor's view of the button at `row`.
ButtonDraft DraftOfButton(const ObjectTable& table, int row);

// The pages a link may name, with the buttons a link may press there.
struct LinkButton {
    int Id = 0;
    std::string Caption;
};
struct LinkPage {
    int Number = 0;
    std::string Name;
    bool Current = false;
    std::vector<LinkButton> Buttons;
};
std::vector<LinkPage> LinkPages(const Document& document);

// The page a page link's chooser starts at: the page numbered `number` unless that is the
// first page; otherwise the first page, or the second when the first is the current one.
int StartingLinkPage(const std::vector<LinkPage>& pages, int number);

enum class ButtonFault {
    TooManyEntries,
    UnfitEntry,
    HalfPair,
    SeriesHoldsItself,
    BadSpeed,
    BadStep,
    NoPage,
    NoPressButton,
    BadAddress,
};

struct ButtonProblem {
    ButtonFault Fault;
    int Entry = -1;  // the list entry to show; -1 for the button as a whole
};

// The message of a fault, in the interface language.
const std::string& ButtonFaultText(ButtonFault fault, Language language);

// Why the draft cannot be stored for button `row` (0 for a new one).
std::optional<ButtonProblem> CheckButtonDraft(const ObjectTable& table,
                                              const std::vector<LinkPage>& pages,
                                              const ButtonDraft& draft, int row);

// Stores a checked draft into button `row`, or into a new button when `row` is 0, as one
// undo step. Returns the row; none when the object limit stops it.
std::optional<int> StoreButton(InteractContext& context, const ButtonDraft& draft, int row);

}  // namespace varn3d
