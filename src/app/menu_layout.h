// The main menu as data: every menu and item by component name, in order, with the
// items that work today; the others are shown disabled until their feature arrives.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace varn3d {

struct MenuEntry {
    std::string_view Parent;     // "" for the menu bar
    std::string_view Component;  // "-" for a separator
    std::string_view Shortcut;   // as QKeySequence text, from the command table
    std::string_view Shortcut2;  // a second key for the same item
};

const std::vector<MenuEntry>& MenuLayout();

// Items that work in this build.
bool MenuItemAvailable(std::string_view component);

}  // namespace varn3d
