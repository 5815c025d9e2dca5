// What the selection allows: the enabled commands, the quick buttons shown, the join
// button, and the status text. Derived afresh after every change of the selection.
#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "document/history.h"
#include "document/language.h"
#include "interact/commands.h"
#include "interact/selection.h"

namespace varn3d {

inline constexpr size_t kCommandCount = size_t(Command::Colour) + 1;

struct CommandInputs {
    const ObjectTable& Table;
    const Selection& Selected;
    const TBackObj& History;
    Language Lang = Language::Simplified;
    bool Constructing = false;
    bool ShowAllLayers = false;
    bool PenDown = false;
    bool StrokesDrawn = false;    // free-hand strokes stand: undo takes them
    bool PasteAvailable = false;  // copied objects or a picture wait on a clipboard
    bool CtrlHeld = false;        // the join command merges rather than binds
    bool ReadOnly = false;
    bool HelpExists = false;
};

struct CommandState {
    std::bitset<kCommandCount> Enabled;
    std::vector<int> QuickButtons;  // tags of the quick buttons shown
    bool JoinShown = false;
    bool JoinMerges = false;  // the merge picture, else the detach one
    std::string JoinCaption;  // of the menu item, by what the join would do
    std::string JoinHint;     // of the button
    std::string FaceCaption;  // of the face-on item, naming the plane
    std::string Status;       // the status bar's text
    std::string ListHeader;   // entry 0 of the object box

    bool IsEnabled(Command c) const { return Enabled.test(size_t(c)); }
};

CommandState RefreshCommandState(const CommandInputs& in);

}  // namespace varn3d
