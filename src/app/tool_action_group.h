// The tool commands as one exclusive group of checkable actions that shows the running
// tool, and the tool bar's kind buttons, pressed while a tool of their menu runs.
#pragma once

#include <QObject>
#include <optional>
#include <vector>

#include "interact/tool_commands.h"

class QAction;
class QActionGroup;
class QMenu;

namespace varn3d {

class ToolActionGroup : public QObject {
    Q_OBJECT
  public:
    explicit ToolActionGroup(QObject* parent);

    // `action` starts the tool of `command`.
    void AddTool(QAction* action, ToolCommand command);
    // `button` drops `menu` down and starts the menu's first available tool.
    void AddKindButton(QAction* button, QMenu* menu);

    // Checks the action of the running tool (the one already checked when two items start
    // the same tool) and the kind button whose menu holds it; nothing when no tool runs.
    void Follow(std::optional<ToolCommand> active);

  private:
    QAction* ActionOf(ToolCommand command) const;

    QActionGroup* tools_;
    QActionGroup* kindButtons_;
    std::vector<std::pair<QAction*, ToolCommand>> commands_;
    std::optional<ToolCommand> active_;
};

}  // namespace varn3d
