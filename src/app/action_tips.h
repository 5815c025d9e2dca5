// Tool tips and status-bar texts of the window's actions from the caption table: a hint
// gives both, a caption alone gives the tool tip.
#pragma once

#include <string>

namespace varn3d {

struct ActionTips {
    std::string ToolTip, StatusTip;
};

// The tool tip is the hint before "|" and the status text what follows it; a hint
// without "|" is both.
ActionTips TipsOfHint(const std::string& hint);

// A caption as a tool tip: without its accelerator ("&", "(&N)"), the dots that promise a
// dialog and the spaces around it.
std::string TipOfCaption(const std::string& caption);

}  // namespace varn3d
