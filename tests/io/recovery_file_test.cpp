// Recovery files: what they keep, how damage and newer versions are told apart from good
// files, the pages of an object still being built, and the autosave interval.
#include "io/recovery_file.h"

#include <gtest/gtest.h>

#include "io/fixture_support.h"
#include "io/settings_file.h"
#include "io/sgf_writer.h"
#include "support/scratch_folder.h"
#include "support/table_fixture.h"

namespace varn3d {
namespace {

using testing::FixturePath;
using testing::LoadFixture;

// A document with unsaved work: two pages, a point added on the second.
Document EditedDocument() {
    // The point is added after switching to the second page, so the snapshot has to keep that page
    // current.
    Document document = LoadFixture(FixturePath("two_pages.sgf"));
    SwitchPage(document, 1);
    const int row = testing::AddObject(document.Table, Kind::Point, PointSub::Free);
    document.Table[row].Tag = "Q";
    document.Table[row].Pos = {4, 5, 6, 0, 0};
    // Recording the creation gives the point a history entry, as a user's edit would.
    RecordHistory(document.Table, document.History, HistCreate, row);
    return document;
}

std::string BytesOf(Document& document, const std::string& path, std::int64_t savedAt = 1700) {
    // A snapshot with no pending rows, written as SGF and wrapped with a header that holds the
    // path and the save time.
    return RecoveryBytes({path, savedAt}, WriteSgf(ContentSnapshot(document, 0)));
}

// The last path mixes '%', CR LF, a control byte and non-ASCII text, and each must come back
// unchanged from the header; the empty path must give the "New File" title.
TEST(RecoveryFile, RestoredWorkKeepsPathPagesAndIsModified) {
    const struct {
        const char* Name;
        std::string Path;
        const char* Title;
    } cases[] = {
        {"saved before", "/home/t/Lessons/cube.sgf", "Varn3D v2.864 [ cube.sgf ]"},
        {"never saved", "", "Varn3D v2.864 [ New File ]"},
        {"odd bytes in the path", "/t/100%\r\n\x01 立体.sgf",
         "Varn3D v2.864 [ 100%\r\n\x01 立体.sgf ]"},
    };
    for (const auto& c : cases) {
        Document edited = EditedDocument();
        const std::string bytes = BytesOf(edited, c.Path);
        RecoveryRead read = ReadRecovery(bytes, "f.recovery", FactoryDefaults());
        // The streamed Detail is evaluated only when the assertion fails, which is when Problem
        // holds a value.
        ASSERT_FALSE(read.Problem) << c.Name << ": " << read.Problem->Detail;
        EXPECT_EQ(read.Header, (RecoveryHeader{c.Path, 1700})) << c.Name;

        Document restored;
        // The read result is moved in, so it must not be used after this call.
        const FileOutcome outcome = RestoreRecovered(restored, std::move(read), FactoryDefaults());
        ASSERT_TRUE(outcome.Done) << c.Name;
        EXPECT_TRUE(outcome.Problems.empty()) << c.Name;
        EXPECT_EQ(restored.Path, c.Path) << c.Name;
        EXPECT_EQ(WindowTitle(restored), c.Title) << c.Name;
        // Restored work counts as modified even though it came from a file.
        EXPECT_TRUE(IsModified(restored)) << c.Name;
        ASSERT_EQ(restored.Pages.size(), 2u) << c.Name;
        EXPECT_EQ(restored.CurrentPage, 1) << c.Name;
        // The added point is the table's last row after restoring.
        const TmyObject& q = restored.Table[restored.Table.LastRow];
        EXPECT_EQ(q.Tag, "Q") << c.Name;
        EXPECT_EQ(q.Pos, (TPos{4, 5, 6, 0, 0})) << c.Name;
        // The same document as saving the work and opening it again would give.
        const std::string saved = varn3d::testing::ScratchFolder() + "/saved.sgf";
        ASSERT_TRUE(SaveDocument(edited, saved).Done);
        Document reopened = LoadFixture(saved);
        // Comparing the SGF of SavedContent for both documents checks that restoring equals saving
        // the work and opening it again, byte for byte.
        EXPECT_EQ(WriteSgf(SavedContent(restored)), WriteSgf(SavedContent(reopened))) << c.Name;
    }
}

// The body of good recovery bytes with a new checksum, as a newer program would write it.
std::string WithBody(const std::string& good, const std::string& body) {
    RecoveryRead read = ReadRecovery(good, "f", FactoryDefaults());
    // RecoveryBytes computes the checksum over the new body, so it passes and only the body
    // decides the outcome.
    return RecoveryBytes(read.Header, body);
}

TEST(RecoveryFile, DamageAndNewerVersionsAreToldApart) {
    Document edited = EditedDocument();
    const std::string good = BytesOf(edited, "/home/t/cube.sgf");
    // The body starts with the program's "Varn3D v" version text; the changes below are made
    // relative to that offset.
    const size_t bodyAt = good.find("Varn3D v");
    std::string flipped = good;
    // Flipping one bit 200 bytes into the body leaves the length as it was, so only the checksum
    // can find it.
    flipped[bodyAt + 200] ^= 0x20;
    std::string newerBody = good.substr(bodyAt);
    // The five characters after "Varn3D v" are the version, replaced by one above this program's
    // 2.864.
    newerBody.replace(8, 5, "2.990");
    std::string relative = good;
    // Removing the leading '/' makes the stored path relative, which the header must refuse.
    relative.replace(relative.find("/home"), 1, "");
    const struct {
        const char* Name;
        std::string Bytes;
        MessageId Expected;
        const char* Reason;
    } cases[] = {
        {"cut short", good.substr(0, good.size() - 40), MessageId::RecoveryDamaged, "cut short"},
        {"a byte changed", flipped, MessageId::RecoveryDamaged, "checksum"},
        {"a document, no recovery file", good.substr(bodyAt), MessageId::RecoveryDamaged,
         "no recovery header"},
        {"empty", "", MessageId::RecoveryDamaged, "no recovery header"},
        {"header only", good.substr(0, bodyAt - 2), MessageId::RecoveryDamaged,
         "no recovery header"},
        {"relative path", relative, MessageId::RecoveryDamaged, "bad header"},
        {"bad time", "Varn3D recovery 1\r\nPath  \r\nSaved -5\r\nBody  0 0\r\n",
         MessageId::RecoveryDamaged, "bad header"},
        {"bad escape", "Varn3D recovery 1\r\nPath  /a%G1\r\nSaved 5\r\nBody  0 0\r\n",
         MessageId::RecoveryDamaged, "bad header"},
        {"good checksum, no pages", WithBody(good, "garbage"), MessageId::RecoveryDamaged,
         "unreadable pages"},
        {"newer recovery format", "Varn3D recovery 2\r\nwhatever follows\r\n\r\n\r\n",
         MessageId::RecoveryNewer, "format 2"},
        {"pages of a newer version", WithBody(good, newerBody), MessageId::RecoveryNewer,
         "version 2.990"},
    };
    for (const auto& c : cases) {
        const RecoveryRead read = ReadRecovery(c.Bytes, "/s/f.recovery", FactoryDefaults());
        EXPECT_FALSE(read.Content) << c.Name;
        ASSERT_TRUE(read.Problem) << c.Name;
        EXPECT_EQ(read.Problem->Message, c.Expected) << c.Name;
        // Detail is always the given file name followed by the reason in parentheses.
        EXPECT_EQ(read.Problem->Detail, std::string("/s/f.recovery (") + c.Reason + ")") << c.Name;

        Document untouched = LoadFixture(FixturePath("three_objects.sgf"));
        // A failed read must leave the open document alone: it keeps its path and does not become
        // modified.
        const FileOutcome outcome = RestoreRecovered(untouched, read, FactoryDefaults());
        EXPECT_FALSE(outcome.Done) << c.Name;
        EXPECT_EQ(untouched.Path, FixturePath("three_objects.sgf")) << c.Name;
        EXPECT_FALSE(IsModified(untouched)) << c.Name;
    }
}

// The autosave takes the document as the user sees it while a tool runs, and leaves the
// document itself alone.
TEST(RecoveryFile, SnapshotLeavesOutTheObjectBeingBuilt) {
    Document document = LoadFixture(FixturePath("three_objects.sgf"));
    const int last = document.Table.LastRow;
    const std::string saved = WriteSgf(SavedContent(document));
    // The added rows stand for an object still being built; a snapshot with that many pending rows
    // leaves them out and so equals the saved document.
    for (int pending : {1, 2}) {
        for (int k = 0; k < pending; ++k) {
            testing::AddObject(document.Table, Kind::Point, PointSub::Free);
        }
        const TObjType slotBefore = document.Pages[0].Rows;
        EXPECT_EQ(WriteSgf(ContentSnapshot(document, pending)), saved) << pending;
        EXPECT_EQ(document.Table.LastRow, last + pending);
        // The snapshot changes neither the table's LastRow nor the rows stored for the page.
        EXPECT_EQ(document.Pages[0].Rows.size(), slotBefore.size());
        // Resetting LastRow drops the added rows before the next round.
        document.Table.LastRow = last;
    }
    // More pending rows than there are objects stops at kFirstObjectRow, keeping only the rows
    // before it.
    EXPECT_EQ(ContentSnapshot(document, 99).Pages[0].Rows.size(), size_t(kFirstObjectRow));
}

TEST(RecoveryFile, FolderAndIntervalFromTheEnvironment) {
    // An absolute environment path is used as given; a relative or missing one falls back to the
    // home folder, and with neither there is no folder.
    EXPECT_EQ(RecoveryFolder("/s", "/home/t"), "/s/varn3d/recovery");
    EXPECT_EQ(RecoveryFolder("relative", "/home/t"), "/home/t/.local/state/varn3d/recovery");
    EXPECT_EQ(RecoveryFolder(nullptr, "/home/t"), "/home/t/.local/state/varn3d/recovery");
    EXPECT_EQ(RecoveryFolder(nullptr, ""), "");

    const struct {
        const char* Environment;
        int Setting, Expected;
    } cases[] = {
        {nullptr, 60, 60}, {"1", 60, 1},           {"3600", 60, 3600}, {"0", 60, 60},
        {"3601", 60, 60},  {"5s", 60, 60},         {" 5", 60, 60},     {"", 60, 60},
        {nullptr, 0, 1},   {nullptr, 99999, 3600},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AutosaveSeconds(c.Environment, c.Setting), c.Expected)
            << (c.Environment ? c.Environment : "unset") << " " << c.Setting;
    }
}

}  // namespace
}  // namespace varn3d
