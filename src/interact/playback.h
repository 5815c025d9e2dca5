// The playback engine: control buttons pressed, released, paused and ticked, the scene
// motion and its point-by-point mode, over a scheduler and an injected random generator.
#pragma once

#include <array>
#include <map>

#include "document/pages.h"
#include "geometry/compute_context.h"
#include "interact/scene_motion.h"
#include "interact/scheduler.h"

namespace varn3d {

inline constexpr int kRunFlagCount = 24;

// The window's side of playback. Every call has a do-nothing default.
class PlaybackHost {
  public:
    virtual ~PlaybackHost() = default;
    // A tick or a press changed the page: redraw it.
    virtual void Refresh() {}
    // Looks, captions and visibility of the buttons follow their records.
    virtual void ButtonsChanged() {}
    // The scene motion started, paused or stopped: menus follow.
    virtual void MotionChanged() {}
    // A page link was released: switch to page `page` (0-based) once the press handler
    // has returned, then call ArriveByLink(pressId).
    virtual void QueuePageLink(int /*page*/, int /*pressId*/) {}
    // A hyperlink button was released: its checked link opens (after asking for files).
    virtual void OpenButtonLink(int /*row*/) {}
};

class Playback {
  public:
    Playback(Document& document, ComputeContext& compute, Scheduler& scheduler,
             SeededRandom& random, PlaybackHost& host);

    void Press(int row);
    void Release(int row);
    // The run button: a running animation or movement stops ticking, or goes on.
    void Pause(int row);
    bool Paused(int row) const;
    // A timer of the scheduler came due.
    void Tick(int key);
    // Every button of the page stopped (idempotent) and the scene motion stopped: before
    // anything moves rows (undo, delete, paste, reordering, page switches, loading).
    void StopAll();
    // Stops the buttons only, as the motion menu items do before their command.
    void StopButtons();
    // After a page became current: buttons saved running start again.
    void AutoStart(const std::vector<int>& rows);
    // After a page link switched pages: the button it names is pressed.
    void ArriveByLink(int pressId);

    SceneMotion& Motion() { return motion_; }
    const SceneMotion& Motion() const { return motion_; }

  private:
    ObjectTable& Table() { return compute_.Table; }
    void PressAnimation(int row);
    void PressMovement(int row);
    void PressHideShow(int row);
    void PressSeries(int row);
    void ReleaseLink(int row);
    void PressFromSeries(int row);
    void TickAnimation(int row);
    void TickMovement(int row);
    void TickSeries(int row);
    void StopButton(int row);
    void SetRunning(int row, bool running, int interval);
    void RecomputeEntries(int row);
    int RowOfKey(int key) const;

    Document& document_;
    ComputeContext& compute_;
    Scheduler& scheduler_;
    SeededRandom& random_;
    PlaybackHost& host_;
    SceneMotion motion_;
    std::map<int, bool> paused_;                              // by object number
    std::map<int, std::array<float, kRunFlagCount>> starts_;  // by object number
};

}  // namespace varn3d
