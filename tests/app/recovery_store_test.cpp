// The recovery folder without a window: own files under locks, files of windows that are
// gone (child processes that died holding their locks), damaged files, Discard and Later.
#include "app/recovery_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "document/reserved_rows.h"
#include "io/file_access.h"

namespace varn3d {
namespace {

// Builds a recovery file whose header holds the document path and save time over a fixed body; the
// tests read these two values back to tell files apart and to check their order.
std::string Bytes(const std::string& path, std::int64_t savedAt) {
    return RecoveryBytes({path, savedAt},
                         "Varn3D v2.864 \r\nPage     1   1\r\nPageNm   0  Page1\r\n"
                         "End\r\nFinish\r\nTermination\r\n");
}

// Claims first, and && skips the write if the claim fails; encodeName gives the path in the local
// 8-bit form the std::string writer takes, and the error text is dropped.
bool WriteTo(RecoverySlot& slot, const std::string& bytes) {
    std::string error;
    return slot.Claim(error) &&
           WriteFileAtomically(QFile::encodeName(slot.File()).toStdString(), bytes, error);
}

// Files only, hidden ones included, sorted by name, so every entry is counted and the list
// compared at the end of the unreadable-files test has a fixed order.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Another process writes there: up to ten seconds for `count` files.
bool WaitForEntries(const QString& folder, int count) {
    // 1000 tries of 10 ms make the ten seconds. The loop stops as soon as the count matches, and
    // the last check decides, so a child that failed to write ends in false rather than a hang.
    for (int tries = 0; tries < 1000 && Entries(folder).size() != count; ++tries) usleep(10000);
    return Entries(folder).size() == count;
}

// Each test gets a fresh temporary folder; the recovery folder inside it is not made here.
class RecoveryFolderTest : public ::testing::Test {
  protected:
    QString Folder() const { return dir_.filePath("recovery"); }
    // A new store on each call, as a starting window would make; while the returned orphans live
    // they stay claimed, so a second call made meanwhile finds none.
    std::vector<OrphanRecovery> Orphans() const {
        return RecoveryStore(Folder()).ClaimOrphans(FactoryDefaults());
    }
    // A window in another process that autosaved and then stays alive or dies at once
    // without letting go of anything: returns its process id.
    pid_t Window(const std::string& documentPath, std::int64_t savedAt, bool staysAlive) {
        // The child keeps a copy of this fixture and so the same folder; exit status 1 on a failed
        // write leaves the parent's wait for entries to time out.
        const pid_t child = fork();
        if (child == 0) {
            RecoverySlot slot(Folder());
            if (!WriteTo(slot, Bytes(documentPath, savedAt))) _exit(1);
            // pause() returns only on a signal, so this child lives until Reap kills it.
            if (staysAlive) pause();
            _exit(0);  // no destructor runs: the lock stays behind as after a crash
        }
        return child;
    }
    void Reap(pid_t child, bool kill) {
        if (kill) ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
    }

    // Children leave by _exit, which runs no destructors, so their copies never delete this folder
    // from under the parent.
    QTemporaryDir dir_;
};

TEST_F(RecoveryFolderTest, WindowsOfTheSameProcessKeepTheirOwnFiles) {
    RecoverySlot first(Folder()), second(Folder());
    ASSERT_TRUE(WriteTo(first, Bytes("/a.sgf", 1)));
    ASSERT_TRUE(WriteTo(second, Bytes("", 2)));
    EXPECT_NE(first.File(), second.File());
    EXPECT_TRUE(Orphans().empty());  // both windows run

    first.Remove();
    EXPECT_FALSE(QFile::exists(first.File()));
    EXPECT_TRUE(QFile::exists(second.File()));
    EXPECT_TRUE(QFile::exists(LockFileOf(second.File())));
    EXPECT_EQ(Entries(Folder()).size(), 2u);  // the second's file and lock
}

TEST_F(RecoveryFolderTest, OnlyFilesOfWindowsThatAreGoneAreOffered) {
    const pid_t running = Window("/home/t/running.sgf", 100, true);
    const pid_t crashed = Window("/home/t/crashed.sgf", 200, false);
    Reap(crashed, false);
    // The running child may not have written yet: wait for both files and both locks.
    ASSERT_TRUE(WaitForEntries(Folder(), 4));  // two files, two locks
    std::vector<OrphanRecovery> orphans = Orphans();
    ASSERT_EQ(orphans.size(), 1u);
    EXPECT_EQ(orphans[0].Read().Header.DocumentPath, "/home/t/crashed.sgf");
    EXPECT_TRUE(orphans[0].Readable());
    // While this window decides, another one starting offers it no more.
    EXPECT_TRUE(Orphans().empty());

    Reap(running, true);
    orphans.clear();  // Later
    // Dropping the vector let go of the claims without deleting anything, so the crashed file is
    // offered again beside the killed window's file.
    orphans = Orphans();
    ASSERT_EQ(orphans.size(), 2u);
    EXPECT_EQ(orphans[0].Read().Header.SavedAt, 200);  // most recent first
    EXPECT_EQ(orphans[1].Read().Header.DocumentPath, "/home/t/running.sgf");
}

TEST_F(RecoveryFolderTest, DiscardLaterAndRestore) {
    // The windows are saved at 1, 2 and 3; newest first, orphans[0] is /d3.sgf and orphans[2] is
    // /d1.sgf.
    for (std::int64_t t : {1, 2, 3})
        Reap(Window("/d" + std::to_string(t) + ".sgf", t, false), false);
    std::vector<OrphanRecovery> orphans = Orphans();
    ASSERT_EQ(orphans.size(), 3u);
    const QString discarded = orphans[0].File(), kept = orphans[1].File();
    const QString restored = orphans[2].File();
    orphans[0].Discard();
    RecoverySlot window(Folder());
    // The window's slot takes over the orphan's claim, so its File() becomes the orphan's path.
    window.Adopt(std::move(orphans[2]));
    EXPECT_EQ(window.File(), restored);
    orphans.clear();

    EXPECT_FALSE(QFile::exists(discarded));
    EXPECT_FALSE(QFile::exists(LockFileOf(discarded)));
    EXPECT_TRUE(QFile::exists(kept));
    std::vector<OrphanRecovery> again = Orphans();
    ASSERT_EQ(again.size(), 1u);  // the restored file belongs to a running window now
    EXPECT_EQ(again[0].File(), kept);

    window.Remove();  // saved
    EXPECT_FALSE(QFile::exists(restored));
    EXPECT_FALSE(QFile::exists(LockFileOf(restored)));
}

// Written straight into the folder with no slot or lock: one cut to 90 bytes, one whose header the
// store reports as newer.
TEST_F(RecoveryFolderTest, UnreadableFilesAreReportedAndKept) {
    ASSERT_TRUE(QDir().mkpath(Folder()));
    const struct {
        const char* Name;
        std::string Bytes;
        MessageId Expected;
    } cases[] = {
        {"damaged.recovery", Bytes("/x.sgf", 5).substr(0, 90), MessageId::RecoveryDamaged},
        {"newer.recovery", "Varn3D recovery 7\r\n\r\n\r\n\r\n", MessageId::RecoveryNewer},
    };
    for (const auto& c : cases) {
        std::string error;
        const QString file = QDir(Folder()).filePath(c.Name);
        ASSERT_TRUE(WriteFileAtomically(file.toStdString(), c.Bytes, error));
    }
    // Two starts in a row: a reported file is neither removed nor kept from being offered again.
    for (int start = 0; start < 2; ++start) {
        std::vector<OrphanRecovery> orphans = Orphans();
        ASSERT_EQ(orphans.size(), 2u);
        for (const OrphanRecovery& orphan : orphans) {
            // Picked by file name, since the order of the orphans is not relied on.
            const auto& c = cases[orphan.File().endsWith("newer.recovery") ? 1 : 0];
            EXPECT_FALSE(orphan.Readable()) << c.Name;
            ASSERT_TRUE(orphan.Read().Problem) << c.Name;
            EXPECT_EQ(orphan.Read().Problem->Message, c.Expected) << c.Name;
        }
    }
    EXPECT_EQ(Entries(Folder()), (QStringList{"damaged.recovery", "newer.recovery"}));
}

TEST_F(RecoveryFolderTest, LocksLeftWithoutAFileAreCleared) {
    // The child claims and exits before writing, leaving a lock with no file.
    const pid_t child = fork();
    if (child == 0) {
        RecoverySlot slot(Folder());
        std::string error;
        _exit(slot.Claim(error) ? 0 : 1);  // gone before the first write
    }
    Reap(child, false);
    ASSERT_EQ(Entries(Folder()).size(), 1u);
    // Looking for orphans offers nothing and removes that lone lock.
    EXPECT_TRUE(Orphans().empty());
    EXPECT_TRUE(Entries(Folder()).empty());
}

TEST_F(RecoveryFolderTest, NoFolderToWriteIn) {
    // A plain file, so no folder can be made beneath it.
    QFile blocker(dir_.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    const struct {
        const char* Name;
        QString Folder;
    } cases[] = {{"under a file", dir_.filePath("file/recovery")}, {"no home", QString()}};
    for (const auto& c : cases) {
        RecoverySlot slot(c.Folder);
        std::string error;
        EXPECT_FALSE(slot.Claim(error)) << c.Name;
        EXPECT_FALSE(error.empty()) << c.Name;
        // With no usable folder the list of orphans is empty, not an error.
        EXPECT_TRUE(RecoveryStore(c.Folder).ClaimOrphans(FactoryDefaults()).empty()) << c.Name;
    }
}

}  // namespace
}  // namespace varn3d
