// Playback in the window: the engine on Qt timers, the button panels over the scene, the
// motion menu items, page links switched once the click is over, and the stop that
// everything moving rows calls first.
#pragma once

#include <QObject>
#include <memory>
#include <vector>

#include "computed/seeded_random.h"
#include "interact/playback.h"

namespace varn3d {

class ButtonPanels;
class MainWindow;
class TimerScheduler;
class ViewportInput;

class PlaybackWiring : public QObject, private PlaybackHost {
    Q_OBJECT
  public:
    PlaybackWiring(MainWindow& window, ViewportInput& input);
    ~PlaybackWiring() override;

    // Buttons and the scene motion stop; needs no drawing context, so any command may
    // call it first (undo, delete, paste, reordering, page switches, loading, Esc).
    void StopAll();
    // After a page became current: the buttons it saved running start again.
    void AutoStart(const std::vector<int>& rows);
    void SyncPanels();
    ButtonPanels& Panels() { return *panels_; }
    const Playback& Engine() const { return *engine_; }

  private:
    void Refresh() override;
    void ButtonsChanged() override { SyncPanels(); }
    void MotionChanged() override;
    void QueuePageLink(int page, int pressId) override;
    void OpenButtonLink(int row) override;
    void ConnectMotionItems();
    void ShowReveal();

    MainWindow& window_;
    ViewportInput& input_;
    SplitMixRandom random_;
    TimerScheduler* scheduler_;
    ButtonPanels* panels_;
    std::unique_ptr<Playback> engine_;
};

}  // namespace varn3d
