// Playback in the window: the engine on Qt timers, the button panels over the scene, the
// motion menu items, page links switched once the click is over, and the stop that
// everything moving rows calls first.
#include "app/playback_wiring.h"

#include <QAction>
#include <QDateTime>
#include <QTimer>

#include "app/button_panels.h"
#include "app/link_opener.h"
#include "app/main_window.h"
#include "app/scene_view.h"
#include "app/timer_scheduler.h"
#include "app/viewport_input.h"

namespace varn3d {

PlaybackWiring::PlaybackWiring(MainWindow& window, ViewportInput& input)
    : QObject(&window),
      window_(window),
      input_(input),
      scheduler_(new TimerScheduler(
          this, [this](int key) { input_.RunInContext([&] { engine_->Tick(key); }); })),
      panels_(new ButtonPanels(window.Viewport())) {
    random_.Seed(QDateTime::currentMSecsSinceEpoch());
    PlaybackHost& host = *this;
    engine_ = std::make_unique<Playback>(window.Doc(), input.Context().Compute, *scheduler_,
                                         random_, host);
    connect(panels_, &ButtonPanels::Pressed, this,
            [this](int row) { input_.RunInContext([&] { engine_->Press(row); }); });
    connect(panels_, &ButtonPanels::Released, this,
            [this](int row) { input_.RunInContext([&] { engine_->Release(row); }); });
    connect(panels_, &ButtonPanels::PauseClicked, this, [this](int row) { engine_->Pause(row); });
    connect(&input_, &ViewportInput::Changed, this, &PlaybackWiring::SyncPanels);
    ConnectMotionItems();
}

PlaybackWiring::~PlaybackWiring() = default;

// The motion items stop the buttons first, then start, pause or end the motion.
void PlaybackWiring::ConnectMotionItems() {
    const std::pair<const char*, char> items[] = {{"menSport", 'e'}, {"menStart", 'd'}};
    for (const auto& [name, code] : items) {
        QAction* action = window_.Action(name);
        if (action == nullptr) continue;
        action->setEnabled(true);
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, code = code] {
            input_.RunInContext([&] {
                engine_->StopButtons();
                engine_->Motion().Command(code, true);
            });
        });
    }
}

void PlaybackWiring::StopAll() { engine_->StopAll(); }

void PlaybackWiring::AutoStart(const std::vector<int>& rows) {
    if (!rows.empty()) input_.RunInContext([&] { engine_->AutoStart(rows); });
}

void PlaybackWiring::SyncPanels() {
    panels_->Sync(window_.Doc().Table, [this](int row) { return engine_->Paused(row); });
}

void PlaybackWiring::Refresh() {
    ShowReveal();
    window_.Viewport()->update();
}

// A point-by-point run shows its locus growing; any other state shows it whole.
void PlaybackWiring::ShowReveal() {
    const SceneMotion& motion = engine_->Motion();
    const int locus = motion.RevealedLocus();
    window_.Viewport()->Renderer().SetLocusReveal(locus, locus ? motion.LocusStep() : 0);
}

void PlaybackWiring::MotionChanged() {
    const SceneMotion& motion = engine_->Motion();
    window_.Action("menSport")->setChecked(motion.Running() || motion.PointByPoint());
    window_.Action("menStart")->setChecked(motion.Running() && motion.PointByPoint());
    ShowReveal();
    window_.Viewport()->update();
}

void PlaybackWiring::OpenButtonLink(int row) {
    FollowLinkButton(window_, window_.Doc(), row, window_.CurrentLanguage(),
                     [this](const PageJump& jump) { QueuePageLink(jump.Page, jump.PressId); });
}

// The panel that was clicked goes with the page: the switch waits until its click is over.
void PlaybackWiring::QueuePageLink(int page, int pressId) {
    QTimer::singleShot(0, this, [this, page, pressId] {
        window_.GoToPage(page);
        input_.RunInContext([&] { engine_->ArriveByLink(pressId); });
    });
}

}  // namespace varn3d
