// Saving through a temporary file, and adding the pages of a file to an open document.
#include "io/document_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "document/reserved_rows.h"
#include "io/fixture_support.h"
#include "support/scratch_folder.h"
#include "support/table_fixture.h"

namespace varn3d {
namespace {

namespace fs = std::filesystem;
using testing::FixturePath;
using testing::LoadFixture;

// Removes and recreates the named folder under the scratch folder, so later entry counts see only
// what the test made.
fs::path FreshFolder(const std::string& name) {
    const fs::path folder = fs::path(varn3d::testing::ScratchFolder()) / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Reads the whole file in binary, so line ends are compared as written.
std::string Contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Three saves that cannot succeed: the parent folder is missing, the target is a folder, or the
// path is empty. Each must report one CannotSaveFile problem and leave the document as it was: its
// history top, modified flag, path, and 14 rows (the fixture's 13 plus one added).
TEST(DocumentFile, FailedSaveKeepsFileHistoryAndModifiedState) {
    const fs::path folder = FreshFolder("failed_save");
    const fs::path target = folder / "taken";
    fs::create_directory(target);  // a folder where the file should go: the rename fails
    const struct {
        std::string Path;
    } cases[] = {{(folder / "missing" / "x.sgf").string()}, {target.string()}, {""}};
    for (const auto& c : cases) {
        Document document = LoadFixture(FixturePath("three_objects.sgf"));
        testing::AddObject(document.Table, 1, 1);
        RecordHistory(document.Table, document.History, HistCreate, document.Table.LastRow);
        MarkModified(document);
        const FileOutcome outcome = SaveDocument(document, c.Path);
        EXPECT_FALSE(outcome.Done) << c.Path;
        ASSERT_EQ(outcome.Problems.size(), 1u);
        EXPECT_EQ(outcome.Problems[0].Message, MessageId::CannotSaveFile);
        // rfind from position 0 checks that Detail begins with the path.
        EXPECT_EQ(outcome.Problems[0].Detail.rfind(c.Path, 0), 0u);
        EXPECT_EQ(document.History.HistTop, 1);
        EXPECT_TRUE(document.ModifiedFlag);
        EXPECT_EQ(document.Path, FixturePath("three_objects.sgf"));
        EXPECT_EQ(document.Table.LastRow, 14);
    }
    EXPECT_TRUE(fs::is_directory(target));
    // The folder holds only the directory named taken, so a failed save leaves no other file
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// Only a regular file is read: a folder named like a document says that it is a folder,
// a pipe is refused without waiting for a writer; the open document stays as it was.
TEST(DocumentFile, OnlyAFileIsRead) {
    // A folder, a named pipe, a missing file and an empty file each yield exactly one problem. For
    // open failures, the detail carries the path and a reason in parentheses. The open document
    // keeps its path and its 13 rows.
    const fs::path folder = FreshFolder("not_files");
    const fs::path empty = folder / "empty.sgf", inner = folder / "lesson.sgf",
                   pipe = folder / "pipe.sgf", missing = folder / "missing.sgf";
    std::ofstream(empty).close();
    fs::create_directory(inner);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const struct {
        fs::path Path;
        MessageId Message;
        std::string Detail;
    } cases[] = {
        {inner, MessageId::IsFolder, inner.string()},
        {pipe, MessageId::CannotOpenFile, pipe.string() + " (not a file)"},
        {missing, MessageId::CannotOpenFile, missing.string() + " (No such file or directory)"},
        {empty, MessageId::CannotOpenFile,
         empty.string() + " (line 0: the file ends where the header was expected)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        Document document = LoadFixture(FixturePath("three_objects.sgf"));
        const FileOutcome outcome =
            LoadDocument(document, c.Path.string(), FactoryDefaults(), false);
        EXPECT_FALSE(outcome.Done);
        EXPECT_EQ(outcome.Problems, (std::vector<FileProblem>{{c.Message, c.Detail}}));
        EXPECT_EQ(document.Path, FixturePath("three_objects.sgf"));
        EXPECT_EQ(document.Table.LastRow, 13);
    }
}

// The path after the message is set apart: by a space after an English full stop, by
// nothing more after a space or a full-width colon.
TEST(ProblemText, KeepsTheParticularsApart) {
    // An empty detail gives the message alone, with no trailing separator.
    const struct {
        MessageId Message;
        Language Lang;
        std::string Detail, Text;
    } cases[] = {
        {MessageId::CannotSaveFile, Language::English, "/x.sgf", "Can not save file. /x.sgf"},
        {MessageId::CannotOpenFile, Language::English, "/x.sgf", "Can't open file /x.sgf"},
        {MessageId::CannotOpenFile, Language::Simplified, "/x.sgf", "无法打开文件：/x.sgf"},
        {MessageId::IsFolder, Language::Traditional, "/x", "這是一個資料夾，不是檔案：/x"},
        {MessageId::CannotSaveFile, Language::English, "", "Can not save file."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProblemText({c.Message, c.Detail}, c.Lang), c.Text);
    }
}

// A file with other contents is replaced, and the result starts with the header line. The document
// takes the new path, and the folder holds one entry, so no temporary file remains.
TEST(DocumentFile, SaveReplacesTheFileWhole) {
    const fs::path folder = FreshFolder("replace");
    const fs::path path = folder / "doc.sgf";
    std::ofstream(path) << "old contents";
    Document document = LoadFixture(FixturePath("three_objects.sgf"));
    ASSERT_TRUE(SaveDocument(document, path.string()).Done);
    EXPECT_EQ(Contents(path).rfind("Varn3D v2.864 \r\n", 0), 0u);
    EXPECT_EQ(document.Path, path.string());
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// Appending a one-page file to a two-page document adds a third page named after the file and
// makes it current, with its row 11 tagged A. The document keeps its path and counts as modified,
// and page 1 keeps its own row 11, tagged P.
TEST(DocumentFile, AppendedPagesFollowTheOpenOnes) {
    Document document = LoadFixture(FixturePath("two_pages.sgf"));
    const FileOutcome outcome =
        LoadDocument(document, FixturePath("old_2810.sgf"), FactoryDefaults(), true);
    ASSERT_TRUE(outcome.Done);
    ASSERT_EQ(document.Pages.size(), 3u);
    EXPECT_EQ(document.Pages[2].Name, "old_2810");
    EXPECT_EQ(document.Pages[2].Number, 2);  // after the highest number in use
    EXPECT_EQ(document.CurrentPage, 2);
    EXPECT_EQ(document.Table[11].Tag, "A");
    EXPECT_EQ(document.Path, FixturePath("two_pages.sgf"));
    EXPECT_TRUE(IsModified(document));
    EXPECT_EQ(document.Pages[0].Name, "First page");
    EXPECT_EQ(testing::PageRows(document, 1)[11].Tag, "P");  // the page current before
}

// Twenty-three open pages plus the file's two would pass the limit of 24. The load is refused with
// one PageLimit problem, and the page count and current page stay at 23 and 22.
TEST(DocumentFile, AppendingPastTwentyFourPagesChangesNothing) {
    Document document;
    while (document.Pages.size() < 23) NewPage(document);
    const FileOutcome outcome =
        LoadDocument(document, FixturePath("two_pages.sgf"), FactoryDefaults(), true);
    EXPECT_FALSE(outcome.Done);
    ASSERT_EQ(outcome.Problems.size(), 1u);
    EXPECT_EQ(outcome.Problems[0].Message, MessageId::PageLimit);
    EXPECT_EQ(document.Pages.size(), 23u);
    EXPECT_EQ(document.CurrentPage, 22);
}

}  // namespace
}  // namespace varn3d
