// The shell's pieces that need no window: the command line, checked URLs, cursor names,
// the window's place at start-up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "app/action_tips.h"
#include "app/checked_url.h"
#include "app/launch_options.h"
#include "app/tool_cursors.h"
#include "app/window_placement.h"
#include "document/reserved_rows.h"

namespace varn3d {
namespace {

// Each case pairs one raw argument with the path and the four flags ParseLaunchOptions must
// return. Spaces around the path are trimmed, and letters after "||" set options: c gives
// Embedded, r gives ReadOnly and f gives Borderless. The letter b gives MenuAtBottom only together
// with c, so "||fb" leaves it off. An argument with no path, as in "||r", still sets its options
// and gives an empty path.
TEST(LaunchOptions, PathAndOptionLetters) {
    struct Case {
        const char* Argument;
        const char* Path;
        bool Embedded, ReadOnly, Borderless, MenuAtBottom;
    };
    const Case cases[] = {
        {"", "", false, false, false, false},
        {"  /home/a/Lesson.sgf  ", "/home/a/Lesson.sgf", false, false, false, false},
        {"/a b/c.sgf||cr", "/a b/c.sgf", true, true, false, false},
        {"c.sgf ||fb", "c.sgf", false, false, true, false},  // b only counts embedded
        {"c.sgf||cb", "c.sgf", true, false, false, true},
        {"||r", "", false, true, false, false},
    };
    // Each flag is compared on its own, and the argument is streamed with every check so that a
    // failure names the input that caused it.
    for (const Case& c : cases) {
        const LaunchOptions o = ParseLaunchOptions(c.Argument);
        EXPECT_EQ(o.Path, c.Path) << c.Argument;
        EXPECT_EQ(o.Embedded, c.Embedded) << c.Argument;
        EXPECT_EQ(o.ReadOnly, c.ReadOnly) << c.Argument;
        EXPECT_EQ(o.Borderless, c.Borderless) << c.Argument;
        EXPECT_EQ(o.MenuAtBottom, c.MenuAtBottom) << c.Argument;
    }
}

// A plain path counts only when it names an existing file, so an empty help file is made first.
// The temporary directory deletes it, and itself, when the test ends.
TEST(CheckedUrl, OnlyWebAddressesAndPlainFiles) {
    QTemporaryDir dir;
    const QString help = dir.filePath("Varn3D Help.chm");
    QFile file(help);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    struct Case {
        QString Target;
        bool Accepted;
    };
    const Case cases[] = {
        {"https://example.org/lesson", true},
        {"www.example.org", true},
        {"mailto:teacher@example.org", false},
        {help, true},
        {"file://" + help, true},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"/no/such/file.chm", false},
        {"rm -rf ~; echo", false},
        {"", false},
        {dir.path(), false},  // a folder is no file to open
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckedUrl(c.Target).isValid(), c.Accepted) << c.Target.toStdString();
    }
}

// Number 1 has a different name in each language, while 19 and 24 give a name with no English
// suffix. Numbers 0 and 27 give an empty name.
TEST(ToolCursors, ChineseAndEnglishSets) {
    struct Case {
        int Number;
        Language Lang;
        const char* Name;
    };
    const Case cases[] = {{1, Language::Simplified, "hDot"},  {1, Language::English, "hDot_E"},
                          {19, Language::English, "hPen"},    {24, Language::English, "hDefault"},
                          {26, Language::English, "hView_E"}, {0, Language::English, ""},
                          {27, Language::Simplified, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(ToolCursorName(c.Number, c.Lang), c.Name) << c.Number;
    }
}

// Every cursor number from 1 to kToolCursorCount, in both languages, must have an SVG under
// ":/cursors/" in the resource tree. A new name added without its picture fails here.
TEST(ToolCursors, EveryCursorHasItsPicture) {
    for (const Language lang : {Language::Simplified, Language::English}) {
        for (int n = 1; n <= kToolCursorCount; ++n) {
            EXPECT_TRUE(QFile::exists(":/cursors/" + ToolCursorName(n, lang) + ".svg")) << n;
        }
    }
}

// In a hint, the text before the first "|" becomes the tool tip and the rest becomes the status
// tip. With no bar, both tips get the whole text. "Show|" gives an empty status tip, and "a|b|c"
// is split at the first bar only.
TEST(ActionTips, HintsSplitAndCaptionsLoseTheirAccelerators) {
    struct Hint {
        const char* Text;
        const char* ToolTip;
        const char* StatusTip;
    };
    const Hint hints[] = {{"Point|Construct Points", "Point", "Construct Points"},
                          {"Measure", "Measure", "Measure"},
                          {"Show|", "Show", ""},
                          {"a|b|c", "a", "b|c"}};
    for (const Hint& h : hints) {
        const ActionTips tips = TipsOfHint(h.Text);
        EXPECT_EQ(tips.ToolTip, h.ToolTip) << h.Text;
        EXPECT_EQ(tips.StatusTip, h.StatusTip) << h.Text;
    }
    struct Caption {
        const char* Text;
        const char* Tip;
    };
    // A caption loses its "(&X)" accelerator together with any spaces around it, a lone "&", its
    // trailing "..." and its outer spaces, while "&&" becomes "&". "Order...(&z)" shows that the
    // ellipsis before an accelerator goes as well, and the brackets in the Chinese caption, which
    // hold no "&", stay.
    const Caption captions[] = {
        {"新建 (&N) ", "新建"},
        {"打开 (&O)... ", "打开"},
        {"Save(&S)", "Save"},
        {"S&ave as...", "Save as"},
        {"Order...(&z)", "Order"},
        {"Menu On Bottom&", "Menu On Bottom"},
        {"中文(繁)/&English ", "中文(繁)/English"},
        {"Copy && Paste", "Copy & Paste"},
        {" Calculator...", "Calculator"},
        {"", ""},
    };
    for (const Caption& c : captions) {
        EXPECT_EQ(TipOfCaption(c.Text), c.Tip) << c.Text;
    }
}

// StartupGeometry reads the kept rectangle from slots 20 to 23 of the defaults row. With 0, 0,
// 800, 600 nothing counts as kept, and the window gets 80% of the screen, truncated, and centred:
// 1280×0.8 = 1024, 1024×0.8 = 819.2 → 819, giving x = (1280−1024)/2 = 128 and y = (1024−819)/2 =
// 102.5 → 102. A size of 900×700 at 0, 0 is kept but centred: x = (1280−900)/2 = 190 and y = 162.
TEST(WindowPlacement, KeptRectangleStaysOnTheScreen) {
    struct Case {
        const char* Name;
        int Left, Top, Width, Height;  // as kept with the defaults
        QRect Expected;
    };
    const QRect screen(0, 0, 1280, 1024);
    const Case cases[] = {
        {"none kept: most of the screen", 0, 0, 800, 600, QRect(128, 102, 1024, 819)},
        {"kept size: centred", 0, 0, 900, 700, QRect(190, 162, 900, 700)},
        {"kept", 100, 50, 900, 700, QRect(100, 50, 900, 700)},
        {"off the right and bottom", 5000, 3000, 800, 600, QRect(480, 424, 800, 600)},
        {"off the left and top", -999, -999, 800, 600, QRect(0, 0, 800, 600)},
        {"larger than the screen", 10, 10, 9999, 9999, QRect(0, 0, 1280, 1024)},
        {"too small to use", 10, 10, 5, -3, QRect(10, 10, 320, 240)},
    };
    for (const Case& c : cases) {
        // A fresh defaults row for each case, so the slots set in one case cannot carry into the
        // next.
        TmyObject defaults = FactoryDefaults();
        defaults.Parents[20] = c.Left;
        defaults.Parents[21] = c.Top;
        defaults.Parents[22] = c.Width;
        defaults.Parents[23] = c.Height;
        EXPECT_EQ(StartupGeometry(defaults, screen), c.Expected) << c.Name;
    }
    // The same 80% rule, offset by the screen's origin: 1024×744 at (1280, 24) gives 819×595, at x
    // = 1280 + (1024−819)/2 = 1382.5 → 1382 and y = 24 + (744−595)/2 = 98.5 → 98.
    EXPECT_EQ(StartupGeometry(FactoryDefaults(), QRect(0, 0, 1400, 1000)),
              QRect(140, 100, 1120, 800));
    EXPECT_EQ(StartupGeometry(FactoryDefaults(), QRect(1280, 24, 1024, 744)),
              QRect(1382, 98, 819, 595));
    // A screen placed beside another keeps the window on itself.
    TmyObject defaults = FactoryDefaults();
    // The kept left edge of 10 lies left of this screen, which starts at x = 1280, so it is moved
    // to 1280. The top of 10 is inside the screen and stays.
    defaults.Parents[20] = 10;
    defaults.Parents[21] = 10;
    EXPECT_EQ(StartupGeometry(defaults, QRect(1280, 0, 1024, 768)), QRect(1280, 10, 800, 600));
}

}  // namespace
}  // namespace varn3d
