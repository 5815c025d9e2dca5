// Where link buttons lead: which hyperlink texts reach the desktop and as what, and which
// page a page link switches to.
#include "interact/link_targets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/scratch_folder.h"

namespace varn3d {
namespace {

namespace fs = std::filesystem;

// A folder holding a worksheet, a program, a desktop entry, a link to the entry and a
// subfolder.
struct LinkFolder {
    // create_directories does not fail on an existing folder, so each fixture reuses the same
    // folder.
    fs::path root = fs::path(testing::ScratchFolder()) / "links";
    LinkFolder() {
        fs::create_directories(root / "sub");
        // Each file gets one byte, so none of them is empty.
        for (const char* name : {"sheet.pdf", "run.sh", "evil.desktop"}) {
            std::ofstream(root / name) << "x";
        }
        // Only run.sh gains the owner execute bit, added to the permissions it already has.
        fs::permissions(root / "run.sh", fs::perms::owner_exec, fs::perm_options::add);
        std::error_code ignored;
        // The error_code overload keeps a failed creation, such as a link left by an earlier
        // fixture, from throwing; innocent.txt points at evil.desktop.
        fs::create_symlink(root / "evil.desktop", root / "innocent.txt", ignored);
    }
    // canonical resolves links and "..", giving the absolute real path that LocalFile addresses
    // are compared with.
    std::string File(const char* name) const { return fs::canonical(root / name).string(); }
};

TEST(LinkTargets, OnlyWebAddressesAndPlainLocalFilesPass) {
    const LinkFolder f;
    const std::string folder = f.root.string();
    struct Case {
        std::string text;
        LinkKind kind;
        std::string address;
    };
    const Case cases[] = {
        {"https://example.org/lesson?a=1", LinkKind::Web, "https://example.org/lesson?a=1"},
        {"  HTTP://Example.org  ", LinkKind::Web, "HTTP://Example.org"},
        {"www.example.org/x", LinkKind::Web, "http://www.example.org/x"},
        {"WWW.example.org", LinkKind::Web, "http://WWW.example.org"},
        {"http://", LinkKind::Refused, ""},
        {"http:///etc/passwd", LinkKind::Refused, ""},
        {"http://user@evil.example", LinkKind::Refused, ""},
        {"httpx://example.org", LinkKind::Refused, ""},
        {"mailto:teacher@example.org", LinkKind::Refused, ""},
        {"javascript:alert(1)", LinkKind::Refused, ""},
        {"ftp://example.org/f", LinkKind::Refused, ""},
        {"sheet.pdf", LinkKind::LocalFile, f.File("sheet.pdf")},
        {"sub\\..\\sheet.pdf", LinkKind::LocalFile, f.File("sheet.pdf")},
        {f.File("sheet.pdf"), LinkKind::LocalFile, f.File("sheet.pdf")},
        {"file://" + f.File("sheet.pdf"), LinkKind::LocalFile, f.File("sheet.pdf")},
        {"run.sh", LinkKind::Refused, ""},
        {"evil.desktop", LinkKind::Refused, ""},
        {"innocent.txt", LinkKind::Refused, ""},  // a link to a desktop entry
        {"sub", LinkKind::Refused, ""},
        {"missing.pdf", LinkKind::Refused, ""},
        {"sheet.pdf; rm -rf ~", LinkKind::Refused, ""},
        {"sheet.pdf\n", LinkKind::LocalFile, f.File("sheet.pdf")},
        {"sheet\n.pdf", LinkKind::Refused, ""},
        {"", LinkKind::Refused, ""},
    };
    for (const Case& c : cases) {
        const LinkTarget target = CheckHyperlink(c.text, folder);
        EXPECT_EQ(target.Kind, c.kind) << c.text;
        EXPECT_EQ(target.Address, c.address) << c.text;
    }
}

TEST(LinkTargets, ARelativeFileNeedsTheDocumentsFolder) {
    const LinkFolder f;
    // With no document folder a relative name cannot resolve, though an absolute path still
    // passes.
    EXPECT_EQ(CheckHyperlink("sheet.pdf", "").Kind, LinkKind::Refused);
    EXPECT_EQ(CheckHyperlink(f.File("sheet.pdf"), "").Kind, LinkKind::LocalFile);
}

// Three pages, the first current; the link at row 11 names a page by its number.
struct LinkPages3 {
    Document doc;
    int link = kFirstObjectRow;
    // All three pages are copies of the first, numbered 10, 11 and 12, with page 0 current;
    // LastRow ends at the link row, whose Id equals its row.
    LinkPages3() {
        const PageSlot first = doc.Pages[0];
        doc.Pages.resize(3, first);
        for (int p = 0; p < 3; ++p) doc.Pages[size_t(p)].Number = 10 + p;
        doc.Table.LastRow = link;
        TmyObject& o = doc.Table[link];
        o.Id = link;
        o.Kind = Kind::Button;
        o.SubKind = ButtonSub::Link;
    }
};

// Style carries the target page number, TraceLen the press id handed back, and Shadow marks a
// hyperlink. Number 12 is index 2 with press 5; 10 is the current page, 13 names no page, and a
// hyperlink never jumps.
TEST(LinkTargets, APageLinkSwitchesOnlyToAnotherExistingPage) {
    struct Case {
        const char* what;
        int style, press;
        bool hyperlink;
        std::optional<int> page;
    };
    const Case cases[] = {
        {"the third page", 12, 5, false, 2},
        {"the current page", 10, 0, false, std::nullopt},
        {"a page deleted since", 13, 0, false, std::nullopt},
        {"a hyperlink", 12, 0, true, std::nullopt},
    };
    for (const Case& c : cases) {
        LinkPages3 t;
        TmyObject& o = t.doc.Table[t.link];
        o.Style = c.style;
        o.TraceLen = c.press;
        o.Shadow = c.hyperlink;
        const auto jump = PageLinkJump(t.doc, t.link);
        ASSERT_EQ(jump.has_value(), c.page.has_value()) << c.what;
        if (!jump) continue;
        EXPECT_EQ(jump->Page, *c.page) << c.what;
        EXPECT_EQ(jump->PressId, c.press) << c.what;
    }
    LinkPages3 t;
    // A row past LastRow yields no jump.
    EXPECT_FALSE(PageLinkJump(t.doc, 999));
}

}  // namespace
}  // namespace varn3d
