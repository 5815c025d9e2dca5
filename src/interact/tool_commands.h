// The menu items that start construction tools, with the tag and value each starts, and
// the command of the tool that is running.
#pragma once

#include <optional>
#include <string_view>

#include "interact/tool_machine.h"

namespace varn3d {

struct ToolCommand {
    int Tag = 0, Value = 0;
    friend bool operator==(const ToolCommand&, const ToolCommand&) = default;
};

// The command of menu item or tool button `component`: "men" + tag for the plain tools, a
// table for the items that carry a value (vector modes, polygons, a tool shown in two
// menus) and for the buttons of tools no menu holds (texts); none for any other item. Whether the
// tag builds anything yet is for the caller to ask.
std::optional<ToolCommand> ToolCommandOf(std::string_view component);

// The kind (function surface or curve) whose dialog the command opens instead of a
// picking tool; 0 for every other command.
int FunctionToolKind(const ToolCommand& command);

// The command of the tool in progress; none while no tool runs.
std::optional<ToolCommand> ActiveToolCommand(const ToolState& state);

}  // namespace varn3d
