// Where a link button leads: a checked web address or local file for a hyperlink, or
// the page (and the button there) for a page link. Nothing here opens anything.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "document/pages.h"

namespace varn3d {

enum class LinkKind { Refused, Web, LocalFile };

struct LinkTarget {
    LinkKind Kind = LinkKind::Refused;
    std::string Address;  // the URL, or the file's absolute path
};

// A hyperlink text as something safe to hand to the desktop: http and https addresses
// with a host ("www." gains "http://"); otherwise a local file (a path, or a "file://"
// address), resolved against
// `folder` (the document's; empty when it has none), that is a regular file, not
// executable and not a desktop entry. Every other text is refused.
LinkTarget CheckHyperlink(std::string_view text, const std::string& folder);

struct PageJump {
    int Page = 0;     // 0-based slot of the page switched to
    int PressId = 0;  // the object number pressed there, 0 = none
};

// The page a page link at `row` of the working table switches to: none when no page has
// its number or that page is the current one.
std::optional<PageJump> PageLinkJump(const Document& document, int row);

}  // namespace varn3d
