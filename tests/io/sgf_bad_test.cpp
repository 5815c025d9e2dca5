// Hostile documents: each ends in a clear message; a file that cannot be read leaves the
// open document as it was, a damaged object is left out and said so.
#include <gtest/gtest.h>

#include "io/fixture_support.h"
#include "io/record_text.h"
#include "support/scratch_folder.h"

namespace varn3d {
namespace {

using testing::FixturePath;

// Builds the path of a fixture kept in the bad subfolder. The same string is searched for in each
// problem's detail, so the detail must carry the full path exactly as FixturePath gives it.
std::string BadPath(const char* name) { return FixturePath(std::string("bad/") + name); }

// A file the loader must refuse outright, paired with a phrase that its single problem detail must
// contain; the phrase is matched as a substring, not as the whole detail.
struct Unreadable {
    const char* File;
    const char* Reason;  // part of the message's particulars
};

// Each case starts from a fresh copy of three_objects.sgf with one history step recorded, then
// loads a bad file over it. The rows, the path and the history depth must all be what they were
// before the failed load.
TEST(SgfBadFiles, UnreadableFileLeavesTheOpenDocument) {
    const Unreadable cases[] = {
        {"truncated.sgf", "the file ends"},
        {"no_finish.sgf", "an object number was expected"},
        {"huge_page_count.sgf", "9999 pages"},
        {"bad_number.sgf", "no number in columns 7..15"},
        {"long_line.sgf", "a line of 1048582 characters"},
        {"empty.sgf", "the file ends where the header"},
        {"garbage.bin", "no Varn3D document"},
        {"missing.sgf", "No such file"},
    };
    for (const Unreadable& c : cases) {
        Document document = testing::LoadFixture(FixturePath("three_objects.sgf"));
        // Recording one creation step puts HistTop at 1, so the last check shows that the failed
        // load neither cleared the history nor added to it.
        RecordHistory(document.Table, document.History, HistCreate, 13);
        // Rows 0 through LastRow are rendered to text once, so a change the failed load makes to
        // any row, scene rows included, shows up as a text difference.
        const std::string before =
            testing::RowsText(document.Table.Rows, 0, document.Table.LastRow);
        const FileOutcome outcome =
            LoadDocument(document, BadPath(c.File), FactoryDefaults(), false);
        EXPECT_FALSE(outcome.Done) << c.File;
        // Exactly one problem is expected; because ASSERT returns from the test body, a wrong
        // count ends the whole test here and not only this case.
        ASSERT_EQ(outcome.Problems.size(), 1u) << c.File;
        EXPECT_EQ(outcome.Problems[0].Message, MessageId::CannotOpenFile);
        EXPECT_NE(outcome.Problems[0].Detail.find(BadPath(c.File)), std::string::npos);
        EXPECT_NE(outcome.Problems[0].Detail.find(c.Reason), std::string::npos)
            << c.File << ": " << outcome.Problems[0].Detail;
        EXPECT_EQ(testing::RowsText(document.Table.Rows, 0, document.Table.LastRow), before)
            << c.File;
        EXPECT_EQ(document.Path, FixturePath("three_objects.sgf"));
        EXPECT_EQ(document.History.HistTop, 1);
    }
}

// A file that still loads with objects left out. Row is the row expected to carry the suppressed
// tag, or 0 when no row is checked. LastRow is the table's last row after loading, and Reason is a
// substring of the first problem's detail.
struct Damaged {
    const char* File;
    int Row;  // the row whose object is left out, or 0
    int LastRow;
    const char* Reason;
};

// Each file loads into an empty document and counts as done despite the damage. Row 11 must stay
// alive in every case, and the cases name only rows 12 and 13 as left out.
TEST(SgfBadFiles, DamagedObjectIsLeftOutWithAMessage) {
    const Damaged cases[] = {
        {"huge_member_count.sgf", 13, 13, "member count out of range"},
        {"negative_id.sgf", 12, 12, "object -12 was left out: object number out of range"},
        {"id_over_limit.sgf", 12, 12, "object 1000 was left out"},
        {"old_id_over_limit.sgf", 12, 12, "object 1005 was left out"},
        {"kind_out_of_range.sgf", 12, 12, "kind 99/1 unknown"},
        {"too_many_parents.sgf", 12, 12, "more parents than an object has slots"},
        {"too_many_cutters.sgf", 12, 12, "more than six cutters"},
        {"parent_out_of_range.sgf", 12, 13, "parent number -3 out of range"},
        {"bad_hex.sgf", 0, 12, "not hexadecimal"},
    };
    for (const Damaged& c : cases) {
        Document document;
        const FileOutcome outcome =
            LoadDocument(document, BadPath(c.File), FactoryDefaults(), false);
        EXPECT_TRUE(outcome.Done) << c.File;
        ASSERT_FALSE(outcome.Problems.empty()) << c.File;
        EXPECT_EQ(outcome.Problems[0].Message, MessageId::FileDamaged);
        EXPECT_NE(outcome.Problems[0].Detail.find(c.Reason), std::string::npos)
            << c.File << ": " << outcome.Problems[0].Detail;
        EXPECT_TRUE(document.Table[11].Alive()) << c.File;
        EXPECT_EQ(document.Table.LastRow, c.LastRow) << c.File;
        // A Row of 0, as for bad_hex.sgf, skips the suppression check, although that table still
        // ends at row 12.
        if (c.Row > 0) {
            EXPECT_EQ(document.Table[c.Row].DelTag, kSuppressedTag) << c.File;
        }
    }
}

// The first case table checks only the first problem. Here a second problem must report that row
// 13 is left out because it is built on object 12, which was itself dropped for its bad parent
// number.
TEST(SgfBadFiles, DependantsOfALeftOutObjectGoToo) {
    Document document;
    const FileOutcome outcome =
        LoadDocument(document, BadPath("parent_out_of_range.sgf"), FactoryDefaults(), false);
    ASSERT_EQ(outcome.Problems.size(), 2u);
    EXPECT_NE(outcome.Problems[1].Detail.find("built on object 12"), std::string::npos);
    EXPECT_EQ(document.Table[13].DelTag, kSuppressedTag);
}

// Saving drops the suppressed row, so LastRow falls from 12 after loading to 11 in the open
// document itself. A reload of the saved file also ends at 11.
TEST(SgfBadFiles, LeftOutObjectsAreNotSavedAgain) {
    Document document;
    LoadDocument(document, BadPath("negative_id.sgf"), FactoryDefaults(), false);
    const std::string path = varn3d::testing::ScratchFolder() + "/left_out.sgf";
    ASSERT_TRUE(SaveDocument(document, path).Done);
    EXPECT_EQ(document.Table.LastRow, 11);
    Document again = testing::LoadFixture(path);
    EXPECT_EQ(again.Table.LastRow, 11);
}

}  // namespace
}  // namespace varn3d
