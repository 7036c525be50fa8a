/*
 * Exercises the native file system on real files, links, pipes and locks inside temporary folders.
 * Its system calls come in a SystemCalls table, so a test swaps a single entry to imitate a kernel
 * without openat2 or a disk that refuses a lock. The door tests run once for each Road and mostly
 * work through the Files helpers, which a FileSystemOverride points at the door under test for as
 * long as the override lives. The lock tests open several doors on one folder and count on
 * destruction to give the locks back, so their scopes and order of declaration matter. The last
 * tests settle which failures of a read count as damage to the file and which may pass.
 */
#include "Engine/IO/NativeFileSystem.h"

#include "Engine/IO/FileStream.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/KeyStore.h"
#include "Engine/IO/Paths.h"
#include "Engine/IO/ReadFailure.h"
#include "Engine/IO/Stream.h"
#include "Support/EngineTest.h"
#include "Support/FailingOpenings.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <new>
#include <optional>

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Quill::Engine {
namespace {

using namespace Testing;
using testing::HasSubstr;

/// How the door reaches a file beneath the user folder.
enum class Road {
    OpenAt2,    ///< openat2, as every kernel since 5.6 has it.
    NameByName, ///< openat, one name at a time, where the kernel answers openat2 with ENOSYS.
};

// Keeps the convention of a system call wrapper, -1 with the reason in errno, so the door takes
// this answer for that of a kernel which lacks the call.
int WithoutOpenAt2(int, const char*, std::uint64_t, std::uint64_t, std::uint64_t) {
    errno = ENOSYS;
    return -1;
}

// Starts from the machine's real calls and replaces one entry, so both roads work on the real
// disk. OpenAt2 leaves the table as it is and therefore needs a kernel that has the call.
SystemCalls CallsFor(Road road) {
    SystemCalls calls = SystemCalls::Machine();
    if (road == Road::NameByName) {
        calls.openAt2 = WithoutOpenAt2;
    }
    return calls;
}

// GoogleTest appends this to the test's name, as in "/NameByName", and accepts only letters,
// digits and underscores there; the names must also differ from one another.
std::string NameOf(const testing::TestParamInfo<Road>& road) {
    return road.param == Road::OpenAt2 ? "OpenAt2" : "NameByName";
}

/// A door of its own, open on a user folder beside a folder outside it, and in place of the machine's.
class UserFolderDoorTest : public EngineTest, public testing::WithParamInterface<Road> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam may be called
    // here. By the time the body runs, the scratch folder, the door and the override all exist.
    // The expectation below is an EXPECT because an ASSERT returns from its function, which a
    // constructor does not allow.
    UserFolderDoorTest() : _disk(CallsFor(GetParam())) {
        std::filesystem::create_directories(User());
        std::filesystem::create_directories(Outside());
        EXPECT_TRUE(_disk.OpenUserFolder(User(), false).MayRun());
        Files::WriteText(Outside() + "/notes.txt", "outside");
    }

    // The two folders are siblings, so "/user/../outside" leads from one to the other. The paths
    // are made absolute because the tests compare them as strings with what Files::List returns.
    std::string User() const { return Paths::Absolute(_scratch.Path()) + "/user"; }
    std::string Outside() const { return Paths::Absolute(_scratch.Path()) + "/outside"; }
    std::string OutsideNotes() const { return Outside() + "/notes.txt"; }

    // The order of these three members matters. The override refers to the door, so it comes after
    // it and is destroyed before it; the scratch folder is destroyed last, when the door on it is
    // already closed.
    TemporaryFolder _scratch{"fizzwick-door"};
    NativeFileSystem _disk;
    FileSystemOverride _override{_disk};
};

INSTANTIATE_TEST_SUITE_P(Roads, UserFolderDoorTest, testing::Values(Road::OpenAt2, Road::NameByName), NameOf);

// Runs eight entries against two names, sixteen rounds. The name ending in ".partial" is the one
// Files::WriteText uses for its own unfinished file; the one ending in ".tmp" is made by the test
// through a stream and then moved into place.
TEST_P(UserFolderDoorTest, ATemporaryFileIsMadeAnewWhateverStoodAtItsName) {
    const std::string file = User() + "/Data/save.dat";
    // Most entries give only two members, which leaves kept null: nothing may remain beside the
    // finished file.
    const struct {
        const char* what;
        std::function<void(const std::string& at)> put;
        /// What is kept of it, beside the file.
        const char* kept;
    } cases[] = {
        {"a link out of the folder", [&](const std::string& at) { symlink(OutsideNotes().c_str(), at.c_str()); }},
        {"a link to nothing", [&](const std::string& at) { symlink((Outside() + "/none").c_str(), at.c_str()); }},
        {"a link to itself", [&](const std::string& at) { symlink(at.c_str(), at.c_str()); }},
        {"a hard link to a file outside", [&](const std::string& at) { link(OutsideNotes().c_str(), at.c_str()); }},
        {"a pipe", [&](const std::string& at) { mkfifo(at.c_str(), 0600); }},
        {"the leftover of a write that died", [&](const std::string& at) { Files::WriteText(at, "leftover"); }},
        {"an empty folder", [&](const std::string& at) { std::filesystem::create_directory(at); }},
        {"a folder with a file in it", [&](const std::string& at) { Files::WriteText(at + "/inside", "kept"); },
         ".damaged/inside"},
    };
    for (const char* suffix : {".partial", ".tmp"}) {
        for (const auto& [what, put, kept] : cases) {
            SCOPED_TRACE(testing::Message() << what << " at " << suffix);
            // Each round starts from an empty Data folder, as the listing at its end is compared
            // exactly and a leftover of the round before would fail it. remove_all deletes links
            // themselves and does not follow them.
            std::filesystem::remove_all(User() + "/Data");
            Files::CreateFolder(User() + "/Data");
            const std::string temporary = file + suffix;
            put(temporary);
            if (std::string(suffix) == ".partial") {
                Files::WriteText(file, "new");
            } else {
                // As a saver's stream makes its temporary file.
                Files::SetAsideFolderAt(temporary);
                // CreateNew has to succeed here whichever entry was put at the name. The stream is
                // closed before the move, so the finished bytes are what arrives at the final
                // name.
                FileStream written(temporary, FileMode::CreateNew);
                written.Write(AsBytes("new"));
                written.Close();
                Files::Move(temporary, file);
            }
            EXPECT_EQ(Files::ReadText(file), "new");
            EXPECT_EQ(Files::ReadText(OutsideNotes()), "outside") << "nothing was written through it";
            // The listing catches what the text of notes.txt cannot: writing through the link to
            // nothing would leave notes.txt alone but create "none" beside it.
            EXPECT_EQ(Files::List(Outside()), std::vector<std::string>{OutsideNotes()});
            std::vector<std::string> expected{file};
            if (kept != nullptr) {
                // For the folder that holds a file, the ".partial" round expects save.dat and then
                // save.dat.partial.damaged/inside: the folder was renamed whole, not emptied. The
                // order counts, as vectors are compared element by element.
                expected.push_back(temporary + kept);
            }
            EXPECT_EQ(Files::List(User() + "/Data"), expected);
        }
    }
}

// Tries two ways out, a link within the folder and a ".." in the path. Both name the same real
// file, so any call that got through would show in the outside folder's text or listing.
TEST_P(UserFolderDoorTest, NoLinkOrDotDotLeadsACallOutOfTheFolder) {
    ASSERT_EQ(symlink(Outside().c_str(), (User() + "/out").c_str()), 0);
    const std::string throughLink = User() + "/out/notes.txt";
    const std::string upAndOut = User() + "/../outside/notes.txt";
    for (const std::string& path : {throughLink, upAndOut}) {
        SCOPED_TRACE(path);
        EXPECT_THAT(Files::InTheWayOfWriting(path), testing::ElementsAre(path, path + ".partial"))
            << "seen, and not taken for nothing";
        EXPECT_THROW(Files::ReadText(path), IOError);
        EXPECT_THROW(Files::WriteText(path, "over"), IOError);
        EXPECT_THROW(FileStream(path, FileMode::Create), IOError);
        EXPECT_THROW(Files::Delete(path), IOError);
    }
    EXPECT_THROW(Files::CreateFolder(User() + "/out/made"), IOError);
    EXPECT_EQ(Files::ReadText(OutsideNotes()), "outside");
    EXPECT_EQ(Files::List(Outside()), std::vector<std::string>{OutsideNotes()});
    // The link is listed as an entry under its own name. Had the listing gone through it,
    // out/notes.txt would stand here instead.
    EXPECT_EQ(Files::List(User()), std::vector<std::string>{User() + "/out"}) << "a file, which cannot be opened";
    // No failure is needed after the call for the case that it does not throw, since the loop
    // above has already required an IOError for this path. Either wording is accepted, so the
    // check holds on both roads.
    try {
        Files::ReadText(throughLink);
    } catch (const IOError& error) {
        EXPECT_THAT(error.what(), testing::AnyOf(HasSubstr("leads out of the user folder"),
                                                 HasSubstr("It is a link, which the game does not follow there")));
    }
}

TEST_P(UserFolderDoorTest, AWriteReplacesALinkAtItsNameAndNeverWritesThroughIt) {
    const std::string settings = User() + "/settings.json";
    const std::string state = User() + "/state.dat";
    ASSERT_EQ(symlink(OutsideNotes().c_str(), settings.c_str()), 0);
    ASSERT_EQ(symlink(OutsideNotes().c_str(), state.c_str()), 0);
    // ReadWrite works on what already stands at the name, so a link there is refused. This has to
    // come before the WriteText below, which puts a regular file in the link's place; from then on
    // there would be nothing to refuse.
    EXPECT_THROW(FileStream(settings, FileMode::ReadWrite), IOError);
    Files::WriteText(settings, "{}");
    FileStream inPlace(state, FileMode::Create);
    inPlace.Write(AsBytes("state"));
    inPlace.Close();
    EXPECT_EQ(Files::ReadText(settings), "{}");
    EXPECT_EQ(Files::ReadText(state), "state");
    EXPECT_FALSE(std::filesystem::is_symlink(settings));
    EXPECT_FALSE(std::filesystem::is_symlink(state));
    EXPECT_EQ(Files::ReadText(OutsideNotes()), "outside");
}

TEST_P(UserFolderDoorTest, AFolderWrittenOutsideTheUserFolderIsWrittenOnlyWithinItAndNeverThroughWhatStandsThere) {
    // As the local cloud's: its folder, and one folder in it for each account, which other devices share.
    const std::string cloud = Paths::Absolute(_scratch.Path()) + "/cloud";
    const std::string account = cloud + "/alice";
    const std::string game = account + "/0.save";
    // The folder does not exist yet at this point, and each round below deletes it again. The
    // cover is set once and must hold through all of that.
    _disk.CoverFolder(cloud);
    const struct {
        const char* what;
        std::function<void()> put;
        /// What is kept of it beside the account's folder; none where it is removed.
        std::optional<EntryKind> kept;
    } cases[] = {
        {"nothing, not even the folder", [] {}},
        {"a link at the unfinished file to a file outside",
         [&] { ASSERT_EQ(symlink(OutsideNotes().c_str(), (game + ".partial").c_str()), 0); }},
        {"a hard link at the unfinished file to a file outside",
         [&] { ASSERT_EQ(link(OutsideNotes().c_str(), (game + ".partial").c_str()), 0); }},
        {"a pipe at the unfinished file", [&] { ASSERT_EQ(mkfifo((game + ".partial").c_str(), 0600), 0); }},
        {"a file in place of the account's folder",
         [&] {
             // std::filesystem::remove takes a folder only when it is empty. It is, because the
             // loop has just made the account's folder anew.
             std::filesystem::remove(account);
             std::ofstream(account) << "somebody's";
         },
         EntryKind::File},
        {"a pipe in place of the account's folder",
         [&] {
             std::filesystem::remove(account);
             ASSERT_EQ(mkfifo(account.c_str(), 0600), 0);
         },
         EntryKind::Other},
        {"a link in place of the account's folder to a folder outside",
         [&] {
             std::filesystem::remove(account);
             ASSERT_EQ(symlink(Outside().c_str(), account.c_str()), 0);
         },
         EntryKind::Link},
    };
    for (const auto& [what, put, kept] : cases) {
        SCOPED_TRACE(what);
        std::filesystem::remove_all(cloud);
        // The case is recognised by its text. Whoever rewords that entry in the table has to
        // change this line too, or the folder would be made and the case would no longer start
        // from nothing.
        if (std::string(what) != "nothing, not even the folder") {
            std::filesystem::create_directories(account);
        }
        put();
        Files::WriteText(game, "new");
        EXPECT_EQ(Files::ReadText(game), "new");
        EXPECT_EQ(Files::EntryAt(game + ".partial"), std::nullopt);
        // With a pipe in place of the account's folder, alice.damaged must be an entry of kind
        // Other; with a link, the link itself and not the folder it leads to. Where kept was left
        // out it is nullopt, so no ".damaged" entry may exist at all.
        EXPECT_EQ(Files::EntryAt(account + ".damaged"), kept);
        Files::WriteText(game, "again");
        EXPECT_EQ(Files::ReadText(game), "again") << "the writes go on";
        EXPECT_EQ(Files::ReadText(OutsideNotes()), "outside") << "nothing was written through it";
        EXPECT_EQ(Files::List(Outside()), std::vector<std::string>{OutsideNotes()});
    }
}

TEST_P(UserFolderDoorTest, AFileAnywhereElseIsNeverWrittenThroughALinkAtItsUnfinishedFile) {
    // As a play's screenshot, written where the play names it.
    const std::string picture = Paths::Absolute(_scratch.Path()) + "/pictures/hub.png";
    // This folder is neither the user folder nor a covered one. It must exist before the link can
    // be placed in it.
    Files::CreateFolder(Paths::Folder(picture));
    ASSERT_EQ(symlink(OutsideNotes().c_str(), (picture + ".partial").c_str()), 0);
    Files::WriteText(picture, "picture");
    EXPECT_EQ(Files::ReadText(picture), "picture");
    EXPECT_EQ(Files::ReadText(OutsideNotes()), "outside");
    EXPECT_EQ(Files::EntryAt(picture + ".partial"), std::nullopt);
}

TEST_P(UserFolderDoorTest, ALinkThatStaysInTheFolderIsFollowedOnlyWhereTheKernelCanKeepItThere) {
    Files::WriteText(User() + "/real.txt", "real");
    ASSERT_EQ(symlink("real.txt", (User() + "/alias.txt").c_str()), 0);
    // openat2 can have the kernel confine a whole lookup beneath a folder, so a link from
    // alias.txt to its neighbour real.txt may be followed. Opening one name at a time gives no
    // such guarantee, and there even a link that stays inside is refused.
    if (GetParam() == Road::OpenAt2) {
        EXPECT_EQ(Files::ReadText(User() + "/alias.txt"), "real");
    } else {
        EXPECT_THROW(Files::ReadText(User() + "/alias.txt"), IOError);
    }
}

TEST_P(UserFolderDoorTest, AFolderMovedAwayAndMadeAgainFromACopyIsNeverWritten) {
    const std::string file = User() + "/Data/save.dat";
    Files::WriteText(file, "before the move");
    // A rename moves the same folder to another name, so what the door holds open is now at
    // user.old. The copy made next stands at the old path with the same contents, yet is a
    // different folder.
    std::filesystem::rename(User(), User() + ".old");
    std::filesystem::copy(User() + ".old", User(), std::filesystem::copy_options::recursive);
    const std::function<void()> writes[] = {
        [&] { Files::WriteText(file, "over"); },        [&] { Files::Delete(file); },
        [&] { Files::Move(file, file + ".lss"); },      [&] { Files::CreateFolder(User() + "/Keys"); },
        [&] { FileStream(file, FileMode::ReadWrite); },
    };
    // Each kind of write must fail with UserFolderLostError in particular. Any other exception is
    // not caught here and fails the test by leaving it.
    for (const auto& write : writes) {
        try {
            write();
            ADD_FAILURE() << "a write went through";
        } catch (const UserFolderLostError& error) {
            EXPECT_THAT(error.what(), HasSubstr("The user folder was moved or replaced while the game ran"));
        }
    }
    // Reads the copy with a plain stream, past the door, which would answer from the folder it
    // opened at the start.
    std::ifstream copy(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), "before the move");
    EXPECT_EQ(Files::ReadText(file), "before the move") << "it still reads the folder that it opened";
    for (const std::string& folder : {User(), User() + ".old"}) {
        // Two entries are the Data folder and save.dat within it. A Keys folder, a moved save or
        // an unfinished file left in either tree would make three.
        EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder), {}), 2) << folder;
    }
}

/// A disk that will not lock a folder, as a network one answers flock there.
template <int Error>
int RefuseFolderLock(int, int) {
    // The error is a template argument because the table holds plain function pointers, which
    // cannot carry a captured value.
    errno = Error;
    return -1;
}

TEST(UserFolderLockTest, ASecondOpeningIsRefusedHoweverTheDiskLocksAndWhileTheLockHolds) {
    const TemporaryFolder scratch("fizzwick-lock");
    const std::string user = Paths::Absolute(scratch.Path());
    const std::string lockFile = user + "/" + NativeFileSystem::LockFileName;
    const struct {
        const char* disk;
        int (*lockFolder)(int, int);
    } disks[] = {
        {"a folder lock", SystemCalls::Machine().lockFolder},
        {"EBADF", RefuseFolderLock<EBADF>},
        {"ENOLCK", RefuseFolderLock<ENOLCK>},
        {"EOPNOTSUPP", RefuseFolderLock<EOPNOTSUPP>},
    };
    for (const auto& [disk, lockFolder] : disks) {
        SCOPED_TRACE(disk);
        SystemCalls calls = SystemCalls::Machine();
        calls.lockFolder = lockFolder;
        // Comparing the pointers tells the one disk that keeps the real folder lock from the three
        // that refuse it; what the second door may do further down depends on this.
        const bool locksTheFolder = lockFolder == SystemCalls::Machine().lockFolder;
        {
            NativeFileSystem first(calls);
            // Both doors live in one process, so the test needs locks that belong to an opening of
            // the file. Classic POSIX record locks belong to the process and would let this second
            // door in.
            NativeFileSystem second(calls);
            ASSERT_TRUE(first.OpenUserFolder(user, true).MayRun());
            EXPECT_EQ(first.UserFolder(), user);
            const UserFolderOpening refused = second.OpenUserFolder(user, true);
            EXPECT_TRUE(refused.isTakenByAnother);
            EXPECT_FALSE(refused.MayRun());
            EXPECT_EQ(second.UserFolder(), "") << "the door stays closed";
            EXPECT_TRUE(std::filesystem::is_regular_file(lockFile)) << "the record lock is taken on every disk";

            // The lock file deleted under the first copy lets a second in where only the record lock held it, and
            // the first then writes nothing on any disk: a copy refused the folder's lock could come in.
            std::filesystem::remove(lockFile);
            const UserFolderOpening next = second.OpenUserFolder(user, true);
            // Once the lock file is deleted, a new one under the same name is another file, on
            // which the first door's record lock does not count. So the second door gets in on the
            // three disks without a folder lock, and is still refused where the first holds that
            // lock.
            EXPECT_EQ(next.MayRun(), !locksTheFolder);
            const FileSystemOverride door(first);
            EXPECT_THROW(Files::WriteText(user + "/settings.json", "{}"), UserFolderLostError);
            EXPECT_FALSE(std::filesystem::exists(user + "/settings.json"));
        }
        NativeFileSystem after(calls);
        EXPECT_TRUE(after.OpenUserFolder(user, true).MayRun()) << "a lock ends with the one that held it";
        // The disks share one folder, so each round clears its files for the next. Removing a file
        // that is not there is no error.
        std::filesystem::remove(user + "/settings.json");
        std::filesystem::remove(lockFile);
    }
}

/// A disk that will not take a record lock, as a network disk whose lock service is not running answers.
int RefuseRecordLock(int, int, struct flock*) {
    errno = ENOLCK;
    return -1;
}

TEST(UserFolderLockTest, OneCopyRunsOnAFolderWhicheverLockTheDiskRefusesToEitherCopy) {
    const TemporaryFolder scratch("fizzwick-lock");
    const std::string user = Paths::Absolute(scratch.Path());
    SystemCalls withoutFolderLock = SystemCalls::Machine();
    withoutFolderLock.lockFolder = RefuseFolderLock<ENOLCK>;
    SystemCalls withoutRecordLock = SystemCalls::Machine();
    withoutRecordLock.lockRecord = RefuseRecordLock;
    const struct {
        const char* refused;
        SystemCalls calls;
    } refusals[] = {{"the folder's lock", withoutFolderLock}, {"the record lock", withoutRecordLock}};
    // Four rounds: two locks, each refused to one side or the other. If the first door is refused
    // the folder's lock, it holds the record lock alone. The second then can take the folder's
    // lock but not the record lock, and must count that as taken. Winning one lock is therefore
    // not enough to run.
    for (const auto& [refused, calls] : refusals) {
        for (const bool isRefusedToTheFirst : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << refused << " refused to the " << (isRefusedToTheFirst ? "first" : "second") << " copy");
            {
                NativeFileSystem first(isRefusedToTheFirst ? calls : SystemCalls::Machine());
                NativeFileSystem second(isRefusedToTheFirst ? SystemCalls::Machine() : calls);
                ASSERT_TRUE(first.OpenUserFolder(user, true).MayRun());
                const UserFolderOpening opening = second.OpenUserFolder(user, true);
                EXPECT_TRUE(opening.isTakenByAnother) << "the two would overwrite each other's purchases";
                EXPECT_EQ(second.UserFolder(), "");
            }
            // Uses the same calls as the second door, so it needs every lock that door could get.
            // A lock that the refused door had kept after its end would show here.
            NativeFileSystem after(isRefusedToTheFirst ? SystemCalls::Machine() : calls);
            EXPECT_TRUE(after.OpenUserFolder(user, true).MayRun()) << "each lock ends with the copy that held it";
        }
    }
}

/// A disk that fails the look at a folder once it is open, as a stale or failing network disk may.
template <int Error>
int FailLookAtFolder(int, struct stat*) {
    errno = Error;
    return -1;
}

TEST(UserFolderLockTest, ALookAtTheOpenedFolderThatTheSystemFailsIsAFailedLookAndNoLockRefused) {
    const TemporaryFolder scratch("fizzwick-lock");
    const std::string user = Paths::Absolute(scratch.Path());
    const struct {
        int error;
        int (*lookAtFolder)(int, struct stat*);
    } cases[] = {{EIO, FailLookAtFolder<EIO>}, {ESTALE, FailLookAtFolder<ESTALE>}, {ENOMEM, FailLookAtFolder<ENOMEM>}};
    for (const auto& [error, lookAtFolder] : cases) {
        SCOPED_TRACE(std::strerror(error));
        SystemCalls calls = SystemCalls::Machine();
        calls.lookAtFolder = lookAtFolder;
        NativeFileSystem door(calls);
        // The expected text ends the quoted path and goes straight on to the system's own message,
        // so the error names both the folder and the reason.
        EXPECT_THAT([&] { door.OpenUserFolder(user, true); },
                    testing::ThrowsMessage<FileUnavailableError>(HasSubstr(user + "\": " + std::strerror(error))));
        EXPECT_EQ(door.UserFolder(), "") << "the door stays closed";
        // Opened while the failed door is still alive. Success therefore shows that the failed
        // opening gave up whatever locks it had taken, and did not leave them to its destructor.
        NativeFileSystem next;
        EXPECT_TRUE(next.OpenUserFolder(user, true).MayRun()) << "and holds no lock";
    }
}

TEST(UserFolderLockTest, WhatStandsAtTheLockFileAndIsNoFileIsNeverLockedThroughNorFollowed) {
    // The open that makes the lock file follows no link; a pipe it opens all the same, and takes no lock there.
    const struct {
        const char* entry;
        std::function<void(const std::string&, const std::string&)> make;
    } entries[] = {
        {"a link out of the folder",
         [](const std::string& lockFile, const std::string& outside) {
             ASSERT_EQ(symlink(outside.c_str(), lockFile.c_str()), 0);
         }},
        {"a pipe",
         [](const std::string& lockFile, const std::string&) { ASSERT_EQ(mkfifo(lockFile.c_str(), 0600), 0); }},
    };
    for (const auto& [entry, make] : entries) {
        SCOPED_TRACE(entry);
        const TemporaryFolder scratch("fizzwick-lock");
        const std::string user = Paths::Absolute(scratch.Path()) + "/user";
        const std::string outside = Paths::Absolute(scratch.Path()) + "/outside";
        const std::string lockFile = user + "/" + NativeFileSystem::LockFileName;
        std::filesystem::create_directory(user);
        make(lockFile, outside);
        SystemCalls calls = SystemCalls::Machine();
        // With the folder's lock refused, the lock file is the only guard left. As what stands
        // there cannot serve as one, the opening has to fail rather than run without any lock.
        calls.lockFolder = RefuseFolderLock<EOPNOTSUPP>;
        NativeFileSystem disk(calls);
        const UserFolderOpening opening = disk.OpenUserFolder(user, true);
        EXPECT_FALSE(opening.MayRun()) << "no copy could be kept off the folder";
        EXPECT_FALSE(opening.failure.empty());
        NativeFileSystem lockingTheFolder;
        EXPECT_TRUE(lockingTheFolder.OpenUserFolder(user, true).MayRun()) << "the folder's own lock keeps copies off";
        // Nothing was ever made at this path, so the link points to nothing. An open that creates
        // files and follows links would have made a file here.
        EXPECT_FALSE(std::filesystem::exists(outside));
        EXPECT_FALSE(std::filesystem::is_regular_file(lockFile)) << "left as it stands";
    }
}

/// What a failure of the system at the opening of a file to read it becomes.
enum class ReadKind { Unavailable, Damage, NothingThere };

ReadKind KindOfOpening(const std::string& path) {
    try {
        // Opens once, directly. Files::ReadText tries again after a failure that may pass and
        // would hide the single failure being classified. The plain IOError clause stands last, so
        // the two narrower errors are told apart before it.
        FileSystem().Open(path, FileMode::Read);
    } catch (const FileUnavailableError& error) {
        EXPECT_EQ(error.Path(), path);
        return ReadKind::Unavailable;
    } catch (const FileDamagedError& error) {
        EXPECT_EQ(error.Path(), path);
        return ReadKind::Damage;
    } catch (const IOError&) {
        return ReadKind::NothingThere;
    }
    ADD_FAILURE() << "the read did not fail";
    return ReadKind::NothingThere;
}

TEST(ReadFailureTest, OnlyWhatStandsAtThePathIsItsDamageAndEveryOtherFailureOfTheSystemMayPass) {
    const TemporaryFolder scratch("fizzwick-read-failure");
    const std::string user = Paths::Absolute(scratch.Path());
    const std::string file = user + "/settings.json";
    Files::WriteText(file, "{}");
    const struct {
        int error;
        ReadKind kind;
    } cases[] = {
        {ESTALE, ReadKind::Unavailable},
        {ETIMEDOUT, ReadKind::Unavailable},
        {ENOTCONN, ReadKind::Unavailable},
        {EHOSTDOWN, ReadKind::Unavailable},
        {ENOSPC, ReadKind::Unavailable},
        {EIO, ReadKind::Unavailable},
        {EMFILE, ReadKind::Unavailable},
        {ENOMEM, ReadKind::Unavailable},
        {EACCES, ReadKind::Unavailable},
        {EPERM, ReadKind::Unavailable},
        {EINVAL, ReadKind::Unavailable},
        // What the system gives of a link or a socket, a disk may give of a whole file, which is no damage.
        {ELOOP, ReadKind::Unavailable},
        {EXDEV, ReadKind::Unavailable},
        {ENXIO, ReadKind::Unavailable},
        {ENOENT, ReadKind::NothingThere},
        {ENOTDIR, ReadKind::NothingThere},
    };
    for (const auto& [error, kind] : cases) {
        SCOPED_TRACE(std::strerror(error));
        {
            // Each check makes its own FailingOpenings, because the failure strikes one opening
            // and is then spent. The next opening succeeds and finds the two bytes of "{}".
            FailingOpenings disk(user, error, 0);
            EXPECT_EQ(KindOfOpening(file), kind) << "at the opening of the file itself";
            EXPECT_EQ(FileSystem().Open(file, FileMode::Read)->Length(), 2) << "the next opening opens the file";
        }
        {
            // A look at what stands there is tried again as an opening is.
            FailingOpenings disk(user, error, 0);
            // With EIO the first look fails, the second finds the file and the answer is true.
            // With ENOENT the failure is itself an answer, so there is no second look and the
            // result is false although the file exists.
            EXPECT_EQ(Files::Exists(file), kind == ReadKind::Unavailable) << "the next look sees the file";
            EXPECT_TRUE(disk.HasStruck());
        }
        {
            // And where the system goes on failing it, no answer of "nothing" where the system only failed.
            FailingOpenings disk(user, error, 0);
            // Now the retry fails as well. Exists must throw rather than return false, since a
            // caller told that no file is there might start a new one over a good file.
            disk.FailItsNameFromThenOn();
            if (kind == ReadKind::Unavailable) {
                EXPECT_THROW(Files::Exists(file), FileUnavailableError);
                EXPECT_THROW(Files::FolderExists(file), FileUnavailableError);
            } else {
                EXPECT_FALSE(Files::Exists(file)) << "nothing stands there";
            }
        }
        FailingOpenings disk(user, error, 0);
        if (kind == ReadKind::Unavailable) {
            EXPECT_EQ(Files::ReadText(file), "{}") << "the port reads it again";
        }
    }
    // The same errors of what does stand at the path and is no file, or lies behind a link, are its damage.
    const std::string outside = user + ".outside";
    Files::WriteText(outside, "{}");
    // The third entry links to the folder that holds the outside file, and its path names
    // something beyond the link. The door stops at the link, so it does not matter whether that
    // file exists.
    const struct {
        const char* entry;
        std::string link;
        std::string target;
        std::string path;
    } entries[] = {
        {"a link out of the folder", user + "/out.json", outside, user + "/out.json"},
        {"a link to itself", user + "/loop.json", user + "/loop.json", user + "/loop.json"},
        {"a file behind a link out of the folder", user + "/Out", Paths::Folder(outside), user + "/Out/settings.json"},
    };
    NativeFileSystem door;
    ASSERT_TRUE(door.OpenUserFolder(user, false).MayRun());
    const FileSystemOverride override(door);
    for (const auto& [entry, link, target, path] : entries) {
        SCOPED_TRACE(entry);
        ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
        // The error number alone does not decide the kind. ELOOP and EXDEV on a whole
        // settings.json were Unavailable above; here a link really stands in the path, and that
        // makes it damage.
        EXPECT_EQ(KindOfOpening(path), ReadKind::Damage);
        EXPECT_TRUE(Files::Exists(path)) << "something stands there";
    }
    // This file lies beside the scratch folder and not in it, so it has to be removed by hand.
    std::filesystem::remove(outside);
}

TEST(ReadFailureTest, AReaderCountsOnlyItsOwnFilesDamageAsDamage) {
    const std::string save = "/user/Data/save_0.dat";
    const std::string key = "/user/master.key.copy";
    // The parameter is taken by value with its own type, so the exception pointer keeps the exact
    // class, which is what the reader's verdict depends on.
    const auto of = [&](auto error) { return ReadFailure::Of(std::make_exception_ptr(error), save); };
    // An empty unavailable path means that the save itself is damaged. Otherwise it names the file
    // to wait for: a damaged key gives the key's path, because the save may still be whole.
    // Failures that carry no path, such as a wait given up or too little memory, are put down to
    // the save.
    const struct {
        const char* failure;
        ReadFailure read;
        std::string unavailable;
    } cases[] = {
        {"its own entry is no file", of(FileDamagedError("a pipe", save)), ""},
        {"longer than its bound", of(FileTooLargeError(save, 9, 4)), ""},
        {"it does not decode", of(FormatError("not MessagePack")), ""},
        {"it does not verify", of(CryptographicError("Validation failed.")), ""},
        {"its key is no file", of(FileDamagedError("a pipe", key)), key},
        {"its key cannot be read now", of(FileUnavailableError("Stale file handle", key)), key},
        {"it cannot be read now", of(FileUnavailableError("Stale file handle", save)), save},
        {"cut shorter than its seal", of(BeforeStreamStartError("Cannot seek before the start of the stream.")), ""},
        {"held by another opener", of(FileInUseError("The file is in use")), save},
        {"any other failure of the disk", of(IOError("Input/output error")), save},
        {"a wait given up", of(CanceledError()), save},
        {"too little memory", of(std::bad_alloc()), save},
    };
    // The two answers exclude each other: a failure is damage exactly when no unavailable path is
    // given. A reason must be there in either case.
    for (const auto& [failure, read, unavailable] : cases) {
        EXPECT_EQ(read.IsDamage(), unavailable.empty()) << failure;
        EXPECT_EQ(read.UnavailablePath(), unavailable) << failure;
        EXPECT_FALSE(read.Reason().empty()) << failure;
    }
}

} // namespace
} // namespace Quill::Engine
