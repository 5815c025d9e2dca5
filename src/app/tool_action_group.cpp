// Checking the tool actions and kind buttons the way the tool machine stands.
#include "app/tool_action_group.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace varn3d {
namespace {

// Keeps two action groups in step with the tool machine: tools_ holds the tool actions, paired
// with their ToolCommands in commands_, and kindButtons_ holds the tool bar buttons that each own
// a drop-down menu. Follow does all the checking. It picks the tool action for the active command,
// then the kind button whose menu holds that action, searching submenus through MenuHolds. A kind
// button click triggers its menu's first usable item and then calls Follow again with the last
// known command.
bool MenuHolds(const QMenu* menu, const QAction* item) {
    for (const QAction* a : menu->actions()) {
        if (a == item || (a->menu() != nullptr && MenuHolds(a->menu(), item))) return true;
    }
    return false;
}

QActionGroup* OptionalExclusive(QObject* parent) {
    auto* group = new QActionGroup(parent);
    // ExclusiveOptional lets a group have nothing checked, as when no tool runs.
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    return group;
}

// Checks `wanted` in its group, or leaves the group with nothing checked.
void CheckOnly(QActionGroup* group, QAction* wanted) {
    // In an exclusive group, checking one action unchecks the one checked before.
    if (wanted != nullptr) {
        wanted->setChecked(true);
    } else if (QAction* checked = group->checkedAction()) {
        checked->setChecked(false);
    }
}

}  // namespace

ToolActionGroup::ToolActionGroup(QObject* parent)
    : QObject(parent), tools_(OptionalExclusive(this)), kindButtons_(OptionalExclusive(this)) {}

void ToolActionGroup::AddTool(QAction* action, ToolCommand command) {
    action->setCheckable(true);
    tools_->addAction(action);
    commands_.emplace_back(action, command);
}

void ToolActionGroup::AddKindButton(QAction* button, QMenu* menu) {
    button->setMenu(menu);
    button->setCheckable(true);
    button->setEnabled(true);
    kindButtons_->addAction(button);
    connect(button, &QAction::triggered, this, [this, menu] {
        for (QAction* item : menu->actions()) {
            // The first enabled plain item is taken; submenus and separators are skipped.
            if (item->isEnabled() && item->menu() == nullptr && !item->isSeparator()) {
                item->trigger();
                break;
            }
        }
        Follow(active_);  // the click toggled the button by itself
    });
}

QAction* ToolActionGroup::ActionOf(ToolCommand command) const {
    // The checked action is preferred, so when two actions share a command the tick does not jump
    // between them.
    QAction* checked = tools_->checkedAction();
    for (const auto& [action, c] : commands_) {
        if (c == command && action == checked) return action;
    }
    // Otherwise the first action registered for the command is used.
    for (const auto& [action, c] : commands_) {
        if (c == command) return action;
    }
    return nullptr;
}

void ToolActionGroup::Follow(std::optional<ToolCommand> active) {
    active_ = active;
    QAction* tool = active ? ActionOf(*active) : nullptr;
    CheckOnly(tools_, tool);
    QAction* button = nullptr;
    for (QAction* b : kindButtons_->actions()) {
        // When several buttons' menus hold the tool, the last one wins.
        if (tool != nullptr && MenuHolds(b->menu(), tool)) button = b;
    }
    CheckOnly(kindButtons_, button);
}

}  // namespace varn3d
