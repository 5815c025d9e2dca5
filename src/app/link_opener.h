// Following a link button: a hyperlink opens on the desktop after the user agrees, a page
// link switches pages once the press that asked for it has returned.
#pragma once

#include <QWidget>
#include <functional>

#include "document/language.h"
#include "interact/link_targets.h"

namespace varn3d {

// Switches to the jump's page, stopping what runs first and pressing its button there.
using PageSwitcher = std::function<void(const PageJump&)>;

// Follows the link button at `row` of the document's working table. A hyperlink is
// checked (link_targets.h), shown to the user and opened only when the user agrees; a
// page link calls `switchPage` from the event loop, never inside the caller. False when
// the link leads nowhere or the user declines.
bool FollowLinkButton(QWidget& window, const Document& document, int row, Language language,
                      const PageSwitcher& switchPage);

}  // namespace varn3d
