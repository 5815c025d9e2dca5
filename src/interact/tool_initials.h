// What a new object starts with besides the document's default appearance: the values its
// tag gives, and the sizes, lengths and ratios that make it visible before it is edited.
#pragma once

#include "document/object.h"
#include "interact/tool_table.h"
#include "interact/tool_tags.h"

namespace varn3d {

// Sets the starting values of the object the decoded tool builds.
void ApplyToolInitials(TmyObject& object, const DecodedTool& decoded);

// The rule of the tool `decoded` starts, read off an object with its starting values
// (they choose between the variants); null when no tool builds it yet.
const ToolRule* RuleOfTool(const DecodedTool& decoded);

}  // namespace varn3d
