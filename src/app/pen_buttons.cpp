// The marker tool's drawing buttons in the window.
#include "app/pen_buttons.h"

#include <QAction>
#include <QActionGroup>
#include <QToolBar>

#include "app/main_window.h"
#include "app/viewport_input.h"

namespace varn3d {
namespace {

// One drawing button. Its name serves as the action's text and object name, and Choose matches on
// it.
struct PenButton {
    const char* Name;
    PenShape Shape;
    bool Eraser;
};

constexpr PenButton kButtons[] = {
    {"butPaintCircle", PenShape::Ellipse, false},
    {"butPaintRect", PenShape::Rectangle, false},
    {"butPaintDel", PenShape::Free, true},
};

}  // namespace

// ExclusiveOptional keeps at most one button checked, and clicking the checked one unchecks it.
// Each action is also handed to the window through AddAction, so its texts change with the
// language. The bar starts hidden until Follow finds the pen in use.
PenButtons::PenButtons(MainWindow& window, ViewportInput& input)
    : QObject(&window),
      window_(window),
      input_(input),
      bar_(window.addToolBar("tlbPaint")),
      group_(new QActionGroup(this)) {
    bar_->setObjectName("tlbPaint");
    group_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const PenButton& b : kButtons) {
        auto* action = new QAction(b.Name, &window);
        action->setObjectName(b.Name);
        action->setCheckable(true);
        group_->addAction(action);
        bar_->addAction(action);
        window.AddAction(action);
        connect(action, &QAction::triggered, this, &PenButtons::Choose);
    }
    bar_->hide();
    // Clearing every pin runs inside the input's context, like the other pen calls here.
    if (QAction* clear = window.Action("menPaintDel")) {
        connect(clear, &QAction::triggered, this,
                [this] { input_.RunInContext([&] { input_.Pen().Clear(); }); });
    }
    connect(&input, &ViewportInput::Changed, this, &PenButtons::Follow);
}

// Maps the checked action back to its kButtons entry by object name. When a click leaves nothing
// checked, the pen falls back to free drawing without the eraser.
void PenButtons::Choose() {
    const QAction* checked = group_->checkedAction();
    PenButton chosen{"", PenShape::Free, false};
    for (const PenButton& b : kButtons) {
        if (checked != nullptr && checked->objectName() == b.Name) chosen = b;
    }
    input_.RunInContext([&] { input_.Controller().ChoosePen(chosen.Shape, chosen.Eraser); });
}

void PenButtons::Follow() {
    if (QAction* clear = window_.Action("menPaintDel"))
        clear->setEnabled(input_.Pen().HasStrokes());
    const bool shown = input_.Controller().PenInUse();
    // Nothing more is done when the bar's visibility already matches the pen, so the release below
    // happens once, when the pen goes away.
    if (shown != bar_->isHidden()) return;
    bar_->setVisible(shown);
    if (shown) return;
    // The pen went: a stroke drawn last is closed into a pin, and the next pen draws freely.
    if (QAction* checked = group_->checkedAction()) checked->setChecked(false);
    input_.RunInContext([&] { input_.Controller().ChoosePen(PenShape::Free, false); });
}

}  // namespace varn3d
