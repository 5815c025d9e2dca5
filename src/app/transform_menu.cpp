// The Transform menu in the window: the mark items, ticked while they hold objects, and
// the image items, over the interaction layer's marks and image commands.
#include "app/transform_menu.h"

#include <QAction>

#include "app/main_window.h"
#include "app/viewport_input.h"
#include "interact/transform_commands.h"

namespace varn3d {

namespace {

constexpr int kMarkTags[] = {83, 84, 85, 86, 87, 88};
constexpr int kImageTags[] = {121, 122, 123, 124, 125, 126, 128, 129};

std::string MarkItem(int tag) { return "menMark" + std::to_string(tag % 10); }

}  // namespace

TransformMenu::TransformMenu(MainWindow& window, ViewportInput& input)
    : QObject(&window), window_(window), input_(input) {
    for (const int tag : kMarkTags) {
        QAction* action = window_.Action(MarkItem(tag));
        if (!action) continue;
        action->setCheckable(true);
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, [this, tag] { Mark(tag); });
    }
    for (const int tag : kImageTags) {
        QAction* action = window_.Action("men" + std::to_string(tag));
        if (!action) continue;
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, [this, tag] { Transform(tag); });
    }
}

void TransformMenu::ClearMarks() {
    varn3d::ClearMarks(marks_);
    for (const int tag : kMarkTags) {
        if (QAction* action = window_.Action(MarkItem(tag))) action->setChecked(false);
    }
}

void TransformMenu::Mark(int tag) {
    const auto slot = MarkSlotOfTag(tag);
    if (!slot) return;
    bool held = false;
    input_.RunCommand([&](InteractContext& context, Selection& selection) {
        held = ChooseMark(marks_, *slot, context.Table, selection);
    });
    window_.Action(MarkItem(tag))->setChecked(held);
}

void TransformMenu::Transform(int tag) {
    input_.RunCommand([&](InteractContext& context, Selection& selection) {
        CreateImages(context, marks_, selection, tag);
    });
}

}  // namespace varn3d
