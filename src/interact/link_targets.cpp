// Where a link button leads: a checked web address or local file for a hyperlink, or
// the page (and the button there) for a page link. Nothing here opens anything.
#include "interact/link_targets.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "io/fixed_fields.h"

namespace varn3d {

namespace {

namespace fs = std::filesystem;

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

bool HasControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

bool StartsWith(std::string_view text, std::string_view head) {
    return text.substr(0, head.size()) == head;
}

// "name:" with a name of two or more letters; one letter is a Windows drive.
bool HasScheme(std::string_view text) {
    const size_t colon = text.find(':');
    // A one-letter name such as "C:" is a drive, so it falls through to the file check; "mailto:x"
    // counts as a scheme.
    if (colon == std::string_view::npos || colon < 2) return false;
    return std::isalpha(static_cast<unsigned char>(text[0])) &&
           std::all_of(text.begin(), text.begin() + long(colon), [](unsigned char c) {
               return std::isalnum(c) || c == '+' || c == '-' || c == '.';
           });
}

std::optional<std::string> WebAddress(std::string_view text) {
    const std::string lower = Lower(text);
    std::string address(text);
    if (StartsWith(lower, "www.")) address = "http://" + address;
    // Only the head is lowered to test the scheme; the address is returned as typed.
    const std::string head = Lower(address.substr(0, 8));
    const size_t skip = StartsWith(head, "https://") ? 8 : StartsWith(head, "http://") ? 7 : 0;
    if (skip == 0) return std::nullopt;
    const std::string_view rest = std::string_view(address).substr(skip);
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    if (host.empty() || host.find_first_of(" \t@") != std::string_view::npos) return std::nullopt;
    return address;
}

bool IsDesktopEntry(const fs::path& path) { return Lower(path.extension().string()) == ".desktop"; }

std::optional<std::string> SafeFile(std::string_view text, const std::string& folder) {
    std::string name(text);
    // Backslashes become slashes before the path is parsed.
    std::replace(name.begin(), name.end(), '\\', '/');
    fs::path path(name);
    if (path.is_relative()) {
        // A relative name with no folder to resolve it against is refused.
        if (folder.empty()) return std::nullopt;
        path = fs::path(folder) / path;
    }
    std::error_code error;
    // Resolves links and fails when the file does not exist.
    const fs::path real = fs::canonical(path, error);
    if (error) return std::nullopt;
    const fs::file_status status = fs::status(real, error);
    if (error || !fs::is_regular_file(status)) return std::nullopt;
    constexpr fs::perms kRunnable =
        fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    // Any execute bit, for owner, group or others, refuses the file.
    if ((status.permissions() & kRunnable) != fs::perms::none) return std::nullopt;
    // Both the typed path and the resolved path are tested, so a differently named link to a
    // .desktop file is refused too.
    if (IsDesktopEntry(path) || IsDesktopEntry(real)) return std::nullopt;
    return real.string();
}

}  // namespace

LinkTarget CheckHyperlink(std::string_view text, const std::string& folder) {
    text = Trim(text);
    if (text.empty() || HasControl(text)) return {};
    if (auto web = WebAddress(text)) return {LinkKind::Web, std::move(*web)};
    if (StartsWith(Lower(text.substr(0, 7)), "file://")) {
        text.remove_prefix(7);
    } else if (HasScheme(text)) {
        return {};
    }
    if (auto file = SafeFile(text, folder)) return {LinkKind::LocalFile, std::move(*file)};
    return {};
}

std::optional<PageJump> PageLinkJump(const Document& document, int row) {
    if (!document.Table.IsObjectRow(row)) return std::nullopt;
    const TmyObject& o = document.Table[row];
    // Only link buttons whose Shadow is off lead anywhere.
    if (o.Kind != Kind::Button || o.SubKind != ButtonSub::Link || o.Shadow) return std::nullopt;
    const auto page = std::find_if(document.Pages.begin(), document.Pages.end(),
                                   [&](const PageSlot& p) { return p.Number == o.Style; });
    if (page == document.Pages.end()) return std::nullopt;
    const int slot = int(page - document.Pages.begin());
    // A link to the page already shown gives no jump.
    if (slot == document.CurrentPage) return std::nullopt;
    // A negative TraceLen becomes 0.
    return PageJump{slot, std::max(o.TraceLen, 0)};
}

}  // namespace varn3d
