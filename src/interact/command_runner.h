// Runs the window's commands by code, toolkit-free where they change the page, handing
// files, dialogs, panels and the view to the window; and the numbered commands.
#pragma once

#include <optional>
#include <vector>

#include "document/pages.h"
#include "interact/command_state.h"
#include "interact/format_commands.h"
#include "interact/nudge.h"
#include "interact/parameter_step.h"
#include "interact/pen_layer.h"
#include "interact/picture_placement.h"
#include "interact/tool_commands.h"
#include "interact/tool_machine.h"

namespace varn3d {

// The window's side of the commands.
class CommandHost {
  public:
    virtual ~CommandHost() = default;
    // Commands the window carries out itself (files, dialogs, pages, the view, panels);
    // for the colour dialog, the font dialog, the labels and order pages it comes back
    // through the runner's Apply... calls.
    virtual void WindowCommand(Command /*command*/, int /*value*/) {}
    // The page, the selection, the layers or the show-all mode changed.
    virtual void Changed() {}
    // The history replaced or revived rows: every display list is rebuilt.
    virtual void SceneReplaced() {}
    virtual void SwitchPage(int /*page*/) {}
    virtual void StepObjectBox(int /*delta*/) {}
    virtual bool SpinRunning() const { return false; }
    virtual void SpinSpeed(bool /*aroundX*/, int /*delta*/) {}
    virtual void ViewPreset(char /*axis*/) {}
    virtual void PanReset() {}
    virtual void SceneSwitchKey(char /*key*/) {}  // G, O, S: fog, origin, smoothing
    // The Esc command's window part: panels, tool buttons, timers, hint.
    virtual void EscapeWindow() {}
    // Buttons and the scene motion stop before anything moves rows.
    virtual void StopPlayback() {}
};

struct RunnerOptions {
    bool ReadOnly = false;
    bool HelpExists = false;
};

class CommandRunner {
  public:
    CommandRunner(Document& document, InteractContext& context, ToolMachine& tools,
                  CommandHost& host, RunnerOptions options = {});

    CommandState State() const;
    // Runs the command when it is enabled; false when it is not.
    bool Run(Command command, int value = 0);
    // The numbered command of a menu item or tool button.
    bool DispatchCommand(int tag, int value = 0);
    // Space: the last tool chosen from the menus, again.
    bool RepeatLastCommand();

    // The page's layer bar, and moving it or asking for another highest layer.
    LayerBar Layers() const;
    void MoveLayer(int layer);
    void SetLayerCount(int wanted);
    bool FlipLayer(int layer, bool label = false);

    void Nudge(NudgeAxis axis, int sign, bool depth, int key);
    bool StepCurrent(int sign, int key);
    void HideOrShow(bool labels);
    void SelectMatching(bool byKind, bool byKindAndSubtype);
    void StackTexts(bool wider);
    bool FillCurrent();
    void FlipLabelStyle(int index);
    void StepLabelSize(int step);
    void EscapeCommand();
    // Quick buttons and their drop-down items: builds from the selection.
    std::vector<int> QuickBuild(int tag, int value = 0);

    // What the window's dialogs and pages hand back.
    bool ApplyColour(int32_t colour);
    bool ApplyFont(const LabelFont& font);
    bool Rename(const std::string& typed);
    bool MoveTo(int target);

    // The records of the selection and all it is built on, for the clipboard.
    TObjType CopySelection() const;
    // Appends copied records after the last row as one undo step, the paste selected;
    // false when nothing was pasted (an empty buffer, or no room, which is reported).
    bool Paste(const TObjType& buffer);
    // A pasted or dropped picture on the current plane, solid or surface, else a new
    // picture object at `place`; one undo step, the row that took it current.
    bool PastePicture(const TsImage& picture, PicturePlace place);

    bool ShowAllLayers() const { return showAll_; }
    bool CtrlHeld = false;  // the join command merges rather than binds
    bool PenDown = false;
    bool PasteAvailable = false;  // copied objects or a picture wait on a clipboard
    PenStyle Pen;  // what the line-style and colour commands set while the pen is down
    PenLayer* Strokes = nullptr;  // the free-hand layer, outside the history

    Selection& CurrentSelection() { return tools_.CurrentSelection(); }
    bool Constructing() const { return tools_.State().constructing; }
    CommandHost& Host() { return host_; }
    Document& Doc() { return document_; }

  private:
    void Finish();  // recompute what changed, tell the window
    void HistoryStep(bool undo);
    bool TakeStroke();
    void Delete();
    void SetShowAll(bool on);
    bool SetPenLine(int item);  // with the pen down: its width or line style
    bool RunHere(Command command, int value);

    Document& document_;
    InteractContext& ctx_;
    ToolMachine& tools_;
    CommandHost& host_;
    RunnerOptions options_;
    bool showAll_ = false;
    std::optional<ToolCommand> last_;  // for Space
    RepeatRecorder repeat_;
    ParameterStepper parameters_;
};

}  // namespace varn3d
