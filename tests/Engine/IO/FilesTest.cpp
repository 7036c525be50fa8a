/*
 * Tests reading, writing, moving aside and naming of files, mostly on the real disk in the test's
 * user folder. A write goes to a ".partial" file beside its target and takes the path once it is
 * whole, which is why so many tests look for leftovers. File jobs run beside the main thread,
 * whose calls wait for the jobs on the same path. Faults come from file systems that replace the
 * disk for as long as an object of theirs is in scope.
 */
#include "Engine/IO/Files.h"
#include "Engine/IO/FileJobs.h"
#include "Engine/IO/FileStream.h"
#include "Engine/IO/Paths.h"
#include "Support/EngineTest.h"
#include "Support/FaultyFileSystem.h"

#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <latch>
#include <mutex>
#include <stop_token>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Quill::Engine {
namespace {

using namespace Testing;

using FilesTest = EngineTest;

TEST_F(FilesTest, WritesCopiesListsAndDeletes) {
    const std::string root = UserFolder();
    Files::WriteText(root + "/b/deep/note.txt", "a long first version");
    // Shorter than the first version, so that a tail left over from it would show. The three bytes
    // in front are the UTF-8 byte order mark, which ReadText leaves out.
    Files::WriteText(root + "/b/deep/note.txt", "\xEF\xBB\xBFshort");
    Files::Copy(root + "/b/deep/note.txt", root + "/a/copy.txt");

    EXPECT_EQ(Files::ReadText(root + "/a/copy.txt"), "short");
    Files::WriteText(root + "/a/mark.txt", "\xEF\xBB\xBF");
    EXPECT_EQ(Files::ReadText(root + "/a/mark.txt"), "");
    Files::Delete(root + "/a/mark.txt");
    // Files from all depths, in order and without the folders; the slash at the end of the
    // argument is not doubled.
    EXPECT_THAT(Files::List(root + "/"), testing::ElementsAre(root + "/a/copy.txt", root + "/b/deep/note.txt"));
    EXPECT_TRUE(Files::List(root + "/none").empty());
    // Exists asks for a file, and this is a folder.
    EXPECT_FALSE(Files::Exists(root + "/a"));
    EXPECT_TRUE(Files::Delete(root + "/a/copy.txt"));
    EXPECT_FALSE(Files::Delete(root + "/a/copy.txt"));
}

TEST_F(FilesTest, TheMainThreadWaitsForTheFileJobsOnItsPathsAndForNoOthers) {
    const std::string written = UserFolder() + "/written";
    const std::string held = UserFolder() + "/held";
    Files::WriteText(written, "old");
    // A job names the paths it touches, and waiting goes by these names.
    const Task<bool> write = RunFileJob<bool>({written}, [written] {
        Files::WriteText(written, "new");
        return true;
    });
    // Keeps the second job running until the test opens it, so that waiting for the wrong job
    // would hang.
    std::latch gate(1);
    const Task<bool> hold = RunFileJob<bool>({held}, [&gate] {
        gate.wait();
        return true;
    });
    EXPECT_EQ(Files::ReadText(written), "new") << "A read waits for the job that writes the file.";
    EXPECT_FALSE(Files::Exists(UserFolder() + "/other")) << "It would wait for ever if it waited for the held job.";
    // Must come before the step, which waits for file jobs and would otherwise never return.
    gate.count_down();
    Step();
    EXPECT_TRUE(write.IsSucceeded());
    EXPECT_TRUE(hold.IsSucceeded());
}

/// Reads a file in a job, and then copies it in another that nobody waits for, as a slot read is copied to its backup.
Task<> ReadAndCopyBehind(std::string from, std::string to) {
    const std::string text = co_await RunFileJob<std::string>({from}, [from] { return Files::ReadText(from); });
    // Dropping the task does not cancel the job, which has copies of all it needs.
    static_cast<void>(RunFileJob<bool>({to}, [to, text] {
        // A disk slower than the frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        Files::WriteText(to, text);
        return true;
    }));
}

// What a test reads behind the game's back, with no call that waits for the jobs on the path, is never caught half
// written.
TEST_F(FilesTest, AStepReturnsWithTheFileJobsOfItsLastFrameDone) {
    const std::string from = UserFolder() + "/slot";
    const std::string to = UserFolder() + "/slot.backup";
    Files::WriteText(from, "read");
    const Task<> read = ReadAndCopyBehind(from, to);
    // One step has to finish the read, resume the coroutine, and then also wait for the copy which
    // that hands in.
    Step();
    ASSERT_TRUE(read.IsSucceeded()) << "the copy is given in the frame that hands the read back";
    EXPECT_TRUE(std::filesystem::exists(to)) << "the copy is made before the test goes on";
    EXPECT_FALSE(std::filesystem::exists(to + ".partial"));
}

TEST_F(FilesTest, WhatIsMissingIsAnIOErrorAndAFileWhereAFolderMustBeIsKeptAside) {
    const std::string file = UserFolder() + "/file";
    EXPECT_THROW(Files::ReadBytes(file), IOError);
    EXPECT_THROW(Files::ReadBytes(UserFolder()), IOError);
    Files::WriteText(file, "somebody's");
    // The write needs a folder where a file stands. The file is moved to ".damaged" and not
    // deleted, and the move is warned of.
    Files::WriteText(file + "/below", "below");
    EXPECT_EQ(Files::ReadText(file + "/below"), "below");
    EXPECT_EQ(Files::ReadText(file + ".damaged"), "somebody's");
    EXPECT_THAT(Warnings(), testing::ElementsAre(testing::HasSubstr("stood where the game makes a folder")));
}

TEST_F(FilesTest, AReadThatTheSystemRefusesForAMomentIsTriedAgain) {
    const std::string file = UserFolder() + "/file";
    Files::WriteText(file, "whole");
    const std::pair<const char*, std::function<std::string()>> reads[] = {
        {"bytes", [&] { return std::string(AsText(Files::ReadBytes(file))); }},
        {"text", [&] { return Files::ReadText(file); }},
    };
    for (const auto& [kind, read] : reads) {
        SCOPED_TRACE(kind);
        // Up to one refusal less than there are attempts, the last attempt still succeeds.
        for (int refusals = 1; refusals < Files::ReadAttempts; ++refusals) {
            const UnavailableFileSystem disk(file, refusals);
            EXPECT_EQ(read(), "whole") << refusals;
        }
        // As many refusals as attempts leave none to succeed, so the error comes through. The
        // count below shows that no further attempt was made.
        const UnavailableFileSystem disk(file, Files::ReadAttempts);
        try {
            read();
            ADD_FAILURE() << "a refusal that lasts is thrown";
        } catch (const FileUnavailableError& error) {
            EXPECT_EQ(error.Path(), file);
        }
        EXPECT_EQ(disk.Refused(), Files::ReadAttempts);
    }
}

TEST_F(FilesTest, AFilePastItsReadersBoundIsRefusedUnread) {
    // Sparse, so that the disk gives nothing for it; a read of it whole would take the two gigabytes in memory.
    const std::string path = UserFolder() + "/large.dat";
    Files::WriteText(path, "head");
    // Makes the file longer without writing to it. The shift is done in 64 bits, because 2 << 30
    // is 2147483648 and does not fit a 32-bit int.
    std::filesystem::resize_file(path, std::int64_t{2} << 30);
    const std::vector<std::pair<const char*, std::function<void(std::int64_t)>>> readers = {
        {"bytes", [&](std::int64_t bound) { Files::ReadBytes(path, bound); }},
        {"text", [&](std::int64_t bound) { Files::ReadText(path, bound); }},
        {"stream", [&](std::int64_t bound) { FileStream(path, FileMode::Read, 4096, bound).Close(); }},
    };
    for (const auto& [name, read] : readers) {
        SCOPED_TRACE(name);
        try {
            // One byte less than the file holds, the closest bound that must still refuse it.
            read((std::int64_t{2} << 30) - 1);
            ADD_FAILURE() << "read past its bound";
        } catch (const FileTooLargeError& error) {
            EXPECT_EQ(error.Path(), path);
            EXPECT_THAT(error.what(), testing::HasSubstr("holds 2147483648 bytes, more than the 2147483647"));
        }
    }
    std::filesystem::resize_file(path, 4);
    EXPECT_EQ(Files::ReadText(path, 4), "head") << "a file of the bound's length reads";
    EXPECT_EQ(FileStream(path, FileMode::Read, 4096, 4).ReadToEnd().size(), 4U);
}

TEST_F(FilesTest, WhatIsSetAsideKeepsANameOfItsOwnBesideItWhateverItIs) {
    const std::string path = UserFolder() + "/key";
    EXPECT_EQ(Files::EntryAt(path), std::nullopt);
    // A link that leads nowhere still holds its name, for the free name as for what is set aside.
    std::filesystem::create_symlink(UserFolder() + "/nowhere", path + ".damaged");
    EXPECT_EQ(Files::EntryAt(path + ".damaged"), EntryKind::Link);
    // The plain ".damaged" is held by the link, so numbering begins at 2.
    EXPECT_EQ(Files::FreeDamagedPath(path), path + ".2.damaged");

    std::filesystem::create_symlink(UserFolder() + "/nowhere", path);
    // Each move leaves the path free, so that the next kind of entry can be made there, and takes
    // the next number.
    EXPECT_EQ(Files::SetAside(path), path + ".2.damaged");
    Files::CreateFolder(path);
    EXPECT_EQ(Files::EntryAt(path), EntryKind::Folder);
    EXPECT_EQ(Files::SetAside(path), path + ".3.damaged");
    // A named pipe is neither file, folder nor link.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(Files::EntryAt(path), EntryKind::Other);
    EXPECT_EQ(Files::SetAside(path), path + ".4.damaged");
    EXPECT_EQ(Files::EntryAt(path), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_symlink(path + ".2.damaged")) << "a link is moved as it is, not what it leads to";
    EXPECT_TRUE(Files::FolderExists(path + ".3.damaged"));
}

/// A disk on which every name is taken, as a stand-in that answers a folder wherever it is asked.
class EveryNameTaken final : public IFileSystem {
public:
    // Whatever name is tried next, something stands there.
    std::optional<FileStatus> Status(const std::string&) override { return FileStatus{.isFolder = true}; }
    std::unique_ptr<IFile> Open(const std::string& path, FileMode) override { throw IOError("Cannot open " + path); }
    // Succeeds without doing anything, so a SetAside that went on past its bound would return
    // quietly and the test would notice the missing error.
    void Rename(const std::string&, const std::string&, IfExists) override {}
    void Remove(const std::string&) override {}
    void CreateFolder(const std::string&) override {}
    std::vector<FolderEntry> ReadFolder(const std::string&) override { return {}; }
    void SyncFolder(const std::string&) override {}
};

TEST_F(FilesTest, TheSearchForAFreeNameToSetAsideEndsAtItsBoundWithAClearError) {
    // Declared before the override, which uses it and so must end first.
    EveryNameTaken disk;
    const FileSystemOverride override(disk);
    const std::string path = UserFolder() + "/save";
    // The message names both the path that could not be moved and the last name tried, number
    // 1000.
    const auto thrown =
        testing::ThrowsMessage<IOError>(testing::AllOf(testing::HasSubstr("Cannot set \"" + path + "\" aside"),
                                                       testing::HasSubstr("save.1000.damaged\" are all taken")));
    EXPECT_THAT([&] { Files::FreeDamagedPath(path); }, thrown);
    EXPECT_THAT([&] { Files::SetAside(path); }, thrown) << "and nothing is moved over a copy kept before";
}

TEST_F(FilesTest, WhatStandsInTheWayOfAWriteIsNamed) {
    const std::string file = UserFolder() + "/file";
    EXPECT_THAT(Files::InTheWayOfWriting(file), testing::IsEmpty());
    Files::WriteText(file, "a file is no obstacle");
    // A write replaces a regular file, so that is not in the way.
    EXPECT_THAT(Files::InTheWayOfWriting(file), testing::IsEmpty());
    // The unfinished content has to go to this name, so a folder here blocks the write as much as
    // one at the path itself.
    Files::CreateFolder(file + ".partial");
    EXPECT_THAT(Files::InTheWayOfWriting(file), testing::ElementsAre(file + ".partial"));
    Files::Delete(file);
    Files::CreateFolder(file);
    EXPECT_THAT(Files::InTheWayOfWriting(file), testing::ElementsAre(file, file + ".partial"));
}

/// Opens the pipe's other end once the time is up, and again until it goes, so that an open of the pipe that blocks
/// comes back and the test fails in its own time rather than hanging.
class PipeWatchdog final {
public:
    PipeWatchdog(std::string pipe, std::chrono::milliseconds patience)
        : _thread([pipe = std::move(pipe), patience](std::stop_token stop) {
              std::mutex mutex;
              std::unique_lock lock(mutex);
              // Ends when the time is up or a stop is asked for, whichever comes first. The
              // predicate stays false so that a stray wake-up does not cut the wait short; the
              // mutex is there because the call needs a lock.
              std::condition_variable_any().wait_for(lock, stop, patience, [] { return false; });
              while (!stop.stop_requested()) {
                  // Opening for writing without blocking fails while nobody reads the pipe. Once a
                  // reader hangs in its open, this succeeds and lets it go. The loop goes on
                  // because a test may open the pipe more than once.
                  if (const int end = open(pipe.c_str(), O_WRONLY | O_NONBLOCK); end >= 0) {
                      close(end);
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              }
          }) {}

private:
    // Its destructor asks the thread to stop and joins it, so the watchdog ends with the test and
    // does not sit out its patience.
    std::jthread _thread;
};

TEST_F(FilesTest, WhatIsNoRegularFileIsRefusedWithItsNameAtOnce) {
    // A pipe with nobody at its other end holds a blocking open for good, and a device never ends.
    const std::string pipe = UserFolder() + "/settings.json";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Two seconds is longer than the one second allowed below, so an open that had to be rescued
    // still fails the test.
    const PipeWatchdog watchdog(pipe, std::chrono::seconds(2));
    for (const std::string& path : {pipe, std::string("/dev/zero")}) {
        const auto start = std::chrono::steady_clock::now();
        try {
            Files::ReadText(path);
            ADD_FAILURE() << path << " was read";
        } catch (const IOError& error) {
            EXPECT_EQ(std::string(error.what()), "Cannot open \"" + path + "\": It is not a regular file");
        }
        // On Linux a pipe opened for both reading and writing does not block, so this has to be
        // refused for what it is and not for a delay.
        EXPECT_THROW(FileStream(path, FileMode::ReadWrite), IOError) << path;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << path;
    }
    EXPECT_TRUE(Files::Exists(pipe)) << "it is in the way, and a write replaces it";
    // The new file takes the pipe's place; opening the pipe to write into it would wait for a
    // reader.
    Files::WriteText(pipe, "{}");
    EXPECT_EQ(Files::ReadText(pipe), "{}");
}

TEST_F(FilesTest, AnInterruptedWriteLeavesTheOldContentOrTheNew) {
    const std::string path = UserFolder() + "/save";
    for (const FileFault fault : AllFileFaults) {
        bool struck = true;
        // Strikes the first operation of the write, then the second, and so on. When the number
        // lies past the last operation nothing is struck, and that undisturbed run ends the loop.
        for (int operation = 0; struck; ++operation) {
            SCOPED_TRACE(testing::Message() << fault << " at " << operation);
            // Puts the old content back before each strike, and has to manage beside whatever the
            // strike before left behind.
            Files::WriteText(path, "old content");
            bool succeeded = false;
            struck = FaultyFileSystem::Run(fault, operation, [&] {
                Files::WriteText(path, "new content");
                // Reached only if the write returned without an error; from then on the old
                // content is no longer accepted.
                succeeded = true;
            });
            EXPECT_THAT(Files::ReadText(path), testing::AnyOf("new content", succeeded ? "" : "old content"));
            // After a simulated death nothing is left to tidy up, so a leftover may stay. Any
            // other fault must leave just the one file.
            EXPECT_TRUE(fault == FileFault::Death || Files::List(UserFolder()).size() == 1);
        }
    }
}

TEST_F(FilesTest, AFileWrittenInPiecesTakesThePathOnlyOnceFinished) {
    const std::string path = UserFolder() + "/entry";
    Files::WriteText(path, "old");
    {
        // Goes out of scope without Finish, which discards what was written.
        Files::PendingFile dropped(path);
        dropped.Append(AsBytes("never"));
    }
    EXPECT_EQ(Files::ReadText(path), "old") << "one dropped unfinished leaves the path as it was";
    Files::PendingFile file(path);
    file.Append(AsBytes("new "));
    // An empty piece is allowed and changes nothing.
    file.Append(AsBytes(""));
    file.Append(AsBytes("content"));
    EXPECT_EQ(Files::ReadText(path), "old");
    file.Finish();
    EXPECT_EQ(Files::ReadText(path), "new content");
    EXPECT_THAT(Files::List(UserFolder()), testing::ElementsAre(path)) << "nothing unfinished is left beside it";
    // After Finish the content has taken its path, and no more can be added to it.
    EXPECT_THROW(file.Append(AsBytes("more")), InvalidOperationError);
}

TEST_F(FilesTest, ASecretIsPrivateAndNeverReplaced) {
    using std::filesystem::perms;
    const std::string path = UserFolder() + "/secret";
    Files::CreateSecret(path, AsBytes("first"));
    // Creating fails if the name is taken, so an existing secret cannot be lost to a second call.
    EXPECT_THROW(Files::CreateSecret(path, AsBytes("second")), IOError);
    EXPECT_EQ(Files::ReadText(path), "first");
    // Read and write for the owner and nothing for anybody else, the same as mode 0600.
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(FilesTest, TheUserFolderHasOneSpelling) {
    const std::string expected = Paths::Absolute(UserFolder()) + "/saves";
    // The link leads back to the user folder itself, so "/link/saves" is the same folder as
    // "/saves".
    std::filesystem::create_directory_symlink(UserFolder(), UserFolder() + "/link");
    // A slash at the end, dots, a detour through "other", which the test never makes, and a link
    // all have to come down to the one path.
    for (const char* spelling : {"/saves", "/saves/", "/./other/../saves", "/link/saves"}) {
        ApplicationPaths paths;
        paths.SetUserFolder(UserFolder() + spelling);
        EXPECT_EQ(paths.PersistentData(), expected) << spelling;
    }
    // Without a user folder set there is no default to fall back on.
    EXPECT_THROW(ApplicationPaths().PersistentData(), InvalidOperationError);
}

TEST(PathsTest, JoinsAndSplits) {
    // Exactly one slash joins the parts, and a second part that starts with a slash does not
    // replace the first, as it would with std::filesystem::path.
    EXPECT_EQ(Paths::Join("keys/", "/home/a"), "keys/home/a");
    EXPECT_EQ(Paths::Join("/", "a"), "/a");
    EXPECT_EQ(Paths::Join("", "a"), "a");
    EXPECT_EQ(Paths::Folder("/a"), "/");
    EXPECT_EQ(Paths::Folder("a"), "");
    // Just the last extension is taken off, and a dot in a folder's name counts for neither stem
    // nor extension.
    EXPECT_EQ(Paths::Stem("a.b/save.dat.meta"), "save.dat");
    EXPECT_EQ(Paths::Extension("a.b/save"), "");
}

} // namespace
} // namespace Quill::Engine
