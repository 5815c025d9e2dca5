// The shell's pieces that need no window: the command line, checked URLs, cursor names.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/checked_url.h"
#include "app/launch_options.h"
#include "app/tool_cursors.h"

namespace varn3d {
namespace {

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
    for (const Case& c : cases) {
        const LaunchOptions o = ParseLaunchOptions(c.Argument);
        EXPECT_EQ(o.Path, c.Path) << c.Argument;
        EXPECT_EQ(o.Embedded, c.Embedded) << c.Argument;
        EXPECT_EQ(o.ReadOnly, c.ReadOnly) << c.Argument;
        EXPECT_EQ(o.Borderless, c.Borderless) << c.Argument;
        EXPECT_EQ(o.MenuAtBottom, c.MenuAtBottom) << c.Argument;
    }
}

TEST(CheckedUrl, OnlyWebMailAndExistingFiles) {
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
        {"mailto:teacher@example.org", true},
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

TEST(ToolCursors, EveryCursorHasItsPicture) {
    for (const Language lang : {Language::Simplified, Language::English}) {
        for (int n = 1; n <= kToolCursorCount; ++n) {
            EXPECT_TRUE(QFile::exists(":/cursors/" + ToolCursorName(n, lang) + ".svg")) << n;
        }
    }
}

}  // namespace
}  // namespace varn3d
