/*
 * Plays the real game on a player's folder, damages the folder or makes the system refuse reads
 * and writes, plays again, and checks what the game says and which files it leaves. SetUp plays
 * two sittings and keeps the resulting files in memory as _won; tests with several rounds put that
 * state back before each one. Play scripts carry the checks on the screen, so a failed expectation
 * shows in the exit code or as a line that names the script. The tests then compare the folder
 * byte by byte with _won, or open a save in the test's own process with Loads. The fixtures for a
 * second win replace the set-up, so that the fame shown tells which copy was loaded.
 */
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"
#include "Support/ChildProcess.h"
#include "Support/EngineTest.h"
#include "Support/SourceTree.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/FileLoadUtility.h"
#include "Trellis/IO/DirectoryType.h"
#include "Trellis/Security/AESStreamEncryptor.h"
#include "Trellis/Security/HMACStreamHashValidator.h"
#include "Trellis/Serialization/MessagePack/MessagePackBinaryStreamSerializer.h"
#include "Trellis/Serialization/MessagePack/MessagePackSerializer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace Quill::Testing {

namespace {

using namespace Trellis;
using testing::HasSubstr;
using testing::Not;

// The two times are handed to the game as its clock. They are an hour apart on one day, so the
// sitting that is checked comes after the one that made the save without a new day beginning.
constexpr const char* FirstDay = "2030-03-04T09:00:00Z";
constexpr const char* LaterThatDay = "2030-03-04T10:00:00Z";
/// The first line of a new game's opening story.
constexpr const char* NewKeepersWelcome = "Welcome to the Tipsy Cauldron!";
/// A clock set three days ahead of the others.
constexpr const char* ThreeDaysAhead = "2030-03-07T09:00:00Z";

/// A player whose game could not be read is told so over the title, and starts afresh: the hub has none of the first
/// level's fame.
constexpr const char* ANewGame = R"(
    wait-for SaveTroublePopup(Clone)/Panel/Close 10
    expect-text SaveTroublePopup(Clone)/Panel/Title "Saved game unreadable"
    wait 0.5
    tap SaveTroublePopup(Clone)/Panel/Close
    wait-for Title/Play 10
    wait 0.5
    tap Title/Play
    wait-for Hub/View/Buttons/Play 15
    wait 1
    expect-text Hub/View/Fame/Heading/Fame "0"
)";

/// The game itself on a player's user folder that has been damaged, as a disk, a careless copy or a curious person
/// can damage it. The player has won the first level and left; the folder is damaged; the player comes back.
class DamagedUserFolderTest : public EngineTest {
protected:
    using Folder = std::map<std::string, Bytes>;

    struct Outcome {
        int exitCode = 0;
        std::string output;

        // Matches the level at the start of a line, followed by a colon and a space, so a message
        // that merely mentions the word "error" further on is not counted.
        std::vector<std::string> LinesOf(const std::string& level) const {
            return Where(SplitLines(output), [&](const std::string& line) { return line.starts_with(level + ": "); });
        }
    };

    // Needed by Loads alone, which reads saves in the test's own process. The games run as child
    // processes and see nothing of this registration.
    DamagedUserFolderTest() { Global<StaticCompositeResolver>().Register({New<StandardResolver>()}); }

    // A fatal failure in here keeps the test body from running, so the tests can rely on a won
    // game with its keys and backups.
    void SetUp() override {
        const Outcome won = Play({"--play", SourcePath("tests/plays/first_level.play")}, FirstDay);
        ASSERT_EQ(won.exitCode, 0) << won.output;
        // A second visit, so that the slot has both of its backups.
        const Outcome back = Play({"--play", SourcePath("tests/plays/continue.play")}, LaterThatDay);
        ASSERT_EQ(back.exitCode, 0) << back.output;
        // Taken after the second visit and before any damage; everything later is compared with
        // it.
        _won = ReadFolder();
        // The tests fetch these files from the map with at, which throws for a name that is not
        // there. Checking them here turns a renamed file into one clear failure.
        ASSERT_THAT(Names(_won), testing::IsSupersetOf(
                                     {"Data/save_0.dat", "Data/save_0.dat.lsl", "Data/save_0.dat.lss",
                                      "Keys/aes_vrdpweq_gjhleiqip_cwg.key", "Keys/hmac_emyofnh_topknovdd_nuce.key",
                                      "Keys.copy/aes_vrdpweq_gjhleiqip_cwg.key",
                                      "Keys.copy/hmac_emyofnh_topknovdd_nuce.key", "master.key", "master.key.copy"}));
    }

    std::string Player() const { return UserFolder() + "/player"; }
    std::string PathOf(const std::string& name) const { return Player() + "/" + name; }

    // Size, seed and clock are fixed, so that a script meets the same screens in each run. The
    // extra arguments go last, and an empty user folder stands for the player's own.
    std::vector<std::string> CommandLine(std::vector<std::string> extra, const char* now,
                                         const std::string& userFolder = {}) const {
        std::vector<std::string> arguments{ProgramPath(),
                                           "--content-dir",
                                           SourcePath("content"),
                                           "--user-dir",
                                           userFolder.empty() ? Player() : userFolder,
                                           "--size",
                                           "540x960",
                                           "--seed",
                                           "1",
                                           "--now",
                                           now,
                                           "--headless"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return arguments;
    }

    // All runs share one output file, so the text is read into the Outcome before another run can
    // replace it.
    Outcome Run(const std::vector<std::string>& arguments) const {
        ChildProcess process(arguments, UserFolder() + "/output");
        const int exitCode = process.Wait();
        return {exitCode, process.Output()};
    }

    Outcome Play(std::vector<std::string> extra, const char* now) const { return Run(CommandLine(extra, now)); }

    /// Plays while the system refuses the game's first `count` openings of the file for reading, with an input or
    /// output error, as a failing disk can; `refused` is how many it refused.
    Outcome PlayRefusingReadsOf(const std::string& name, int count, const std::string& play, int& refused) const {
        ChildProcess process(CommandLine({"--play", play}, LaterThatDay), UserFolder() + "/output",
                             ChildProcess::Watch::FileChanges);
        // Must come between the start of the process and Wait, because it acts on the openings of
        // the running game. A result below the count means that the game stopped trying earlier.
        refused = process.FailOpeningsForReading(PathOf(name), EIO, count);
        const int exitCode = process.Wait();
        return {exitCode, process.Output()};
    }

    Outcome PlayScript(const std::string& script) const { return Play({"--play", WriteScript(script)}, LaterThatDay); }

    // There is a single script file, so a second call replaces the first script, and a script has
    // to be played before the next one is written. Its name matters too: many tests look for
    // "script.play, line" in the output to learn whether a step failed where the exit code cannot
    // tell them.
    std::string WriteScript(const std::string& script) const {
        Files::WriteText(UserFolder() + "/script.play", script);
        return UserFolder() + "/script.play";
    }

    /// The player comes back and is told over the hub, once, why the progress cannot be saved: the popup is closed,
    /// and the level list opens with no second one in the way.
    std::string ComeBackToldThat(const std::string& why) const {
        // The reason is spliced into the expected description, so it must match the popup's text
        // to the last full stop and may hold no double quote.
        return WriteScript(R"(
            wait-for Title/Play 10
            wait 0.5
            tap Title/Play
            wait-for SaveTroublePopup(Clone)/Panel/Close 15
            expect-text SaveTroublePopup(Clone)/Panel/Title "Progress not saved"
            expect-text SaveTroublePopup(Clone)/Panel/Description "Your progress cannot be saved now: )" +
                           why + R"("
            wait 0.5
            tap SaveTroublePopup(Clone)/Panel/Close
            wait-for Hub/View/Buttons/Play 15
            wait 1
            tap Hub/View/Buttons/Play
            wait-for List/Frame/Panel/Stars/Play 15
        )");
    }

    /// Every regular file of the folder; what is kept aside as no file, such as a pipe or a link, is left out.
    Folder ReadFolder(const std::string& root = {}) const {
        // With no root given, the player's folder is read. Names are kept relative to the root, so
        // "/tmp/t/player/Data/save_0.dat" becomes "Data/save_0.dat" and folders at different
        // places can be compared with each other.
        const std::string from = root.empty() ? Player() : root;
        Folder folder;
        for (const std::string& path : Files::List(from)) {
            // Asked before reading, since opening a pipe would block and a link could lead out of
            // the folder.
            if (Files::EntryAt(path) == EntryKind::File) {
                folder[path.substr(from.size() + 1)] = Files::ReadBytes(path);
            }
        }
        return folder;
    }

    // Removes the whole folder first, so that files set aside in an earlier round are gone too. If
    // a link stands inside, remove_all takes the link and not what it leads to. Contents alone
    // come back: file times are new, and folders that were empty are not made again.
    void PutBack(const Folder& folder) const {
        std::filesystem::remove_all(Player());
        for (const auto& [name, bytes] : folder) {
            Files::WriteBytes(PathOf(name), bytes);
        }
    }

    /// Puts in place of the file or folder what a disk that is not mounted, a careless copy or a curious person leaves.
    void Damage(const std::string& name, const std::string& damage) const {
        const std::string path = PathOf(name);
        // The name has to be free, as mkfifo, bind and create_symlink all fail on one that is
        // taken.
        std::filesystem::remove_all(path);
        // Folders such as "Keys" are not in the map and give no bytes. "cut" and "flipped" are
        // therefore meant for files that were saved in _won, and flipping needs at least one byte.
        Bytes bytes = _won.contains(name) ? _won.at(name) : Bytes();
        if (damage == "cut") {
            bytes.resize(bytes.size() / 2);
        } else if (damage == "flipped") {
            // One bit in the middle changes and the length stays, so the size of the file gives
            // nothing away.
            bytes[bytes.size() / 2] ^= 0x08;
        }
        if (damage == "a folder") {
            Files::CreateFolder(path);
        } else if (damage == "a plain file") {
            Files::WriteText(path, "not a folder");
        } else if (damage == "a pipe") {
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        } else if (damage == "a socket") {
            // Binding is what makes the entry in the folder, and the entry stays when the socket
            // is closed.
            const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
            // The path must be shorter than the field and not just fit: the address starts out as
            // zeros, and one of them has to remain as the end of the text.
            ASSERT_LT(path.size(), sizeof(address.sun_path));
            std::ranges::copy(path, address.sun_path);
            ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
            close(socket);
        } else if (damage == "a dangling link") {
            std::filesystem::create_symlink("/media/unmounted/" + name, path);
        } else if (damage == "a link to itself") {
            // A link to its own name is never resolved; the system gives up with ELOOP when it is
            // followed.
            std::filesystem::create_symlink(path, path);
        } else if (damage == "a link to /dev/zero") {
            std::filesystem::create_symlink("/dev/zero", path);
        } else if (damage != "deleted") {
            // Writes the cut or flipped bytes. Any word not handled above ends up here as well,
            // and would put the whole file back unharmed, so a new kind of damage needs its own
            // branch.
            Files::WriteBytes(path, bytes);
        }
    }

    /// Where the copy of a key file lies.
    static std::string CopyOf(const std::string& keyFile) {
        // Five is the length of "Keys/". So "Keys/a.key" has its copy at "Keys.copy/a.key", while
        // "master.key" has it beside itself as "master.key.copy".
        return keyFile.starts_with("Keys/") ? "Keys.copy/" + keyFile.substr(5) : keyFile + ".copy";
    }

    // The map is ordered by name, so two lists of names can be compared directly.
    static std::vector<std::string> Names(const Folder& folder) {
        return Select(folder, [](const auto& file) { return file.first; });
    }

    /// Whether the game could read this file of the slot with the keys of the folder.
    bool Loads(const std::string& name) const {
        // The user folder is a setting of the whole process, so it is pointed at the player's for
        // this one read and put back below, with the directories initialised again after each
        // change. Leaving in between would have later tests in this process work on the wrong
        // folder.
        Global<ApplicationPaths>().SetUserFolder(Player());
        DirectoryTypeExtensions::InitializeOnLoad();
        // The same kinds of encryption and hash check that the game's saves need, with the keys
        // found in the folder, so a damaged key makes this fail just as a damaged save does.
        const FileStages stages{nullptr, New<AESStreamEncryptor>(AESStreamEncryptor::AESKeyStrategy::EncryptorId),
                                New<HMACStreamHashValidator>(HMACStreamHashValidator::HMACKeyStrategy::ValidatorId)};
        const bool loads =
            FileLoadUtility::LoadObjectFromFile<Json>(PathOf(name), New<MessagePackBinaryStreamSerializer>(), stages)
                .Success();
        Global<ApplicationPaths>().SetUserFolder(UserFolder());
        DirectoryTypeExtensions::InitializeOnLoad();
        return loads;
    }

    // The files as the set-up left them. Tests copy from it and do not change it, except where a
    // derived fixture plays other sittings and reads the folder anew.
    Folder _won;
};

TEST_F(DamagedUserFolderTest, AMissingSaveLoadsTheNewestBackupWithAWarningAndKeepsEveryBackup) {
    Files::Delete(PathOf("Data/save_0.dat"));
    const Outcome outcome = Play({"--play", SourcePath("tests/plays/continue.play")}, LaterThatDay);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.LinesOf("warning"),
                testing::Contains("warning: \"" + PathOf("Data/save_0.dat") +
                                  "\" is missing, so \"save_0.dat.lsl\" was loaded in its place."));
    EXPECT_THAT(outcome.LinesOf("error"), testing::IsEmpty());
    const Folder after = ReadFolder();
    // Loading from a backup must not spend it: the load backup still has the bytes it had before
    // the save was lost.
    EXPECT_EQ(after.at("Data/save_0.dat.lsl"), _won.at("Data/save_0.dat.lsl"));
    EXPECT_TRUE(Loads("Data/save_0.dat.lss")) << "the backup that the next save rotates is whole";
    EXPECT_TRUE(Loads("Data/save_0.dat"));
}

TEST_F(DamagedUserFolderTest, AFolderInPlaceOfTheSaveOrItsSummaryIsKeptAsideACopyServesAndTheNextSaveLands) {
    for (const std::string name : {"Data/save_0.dat", "Data/save_0.dat.meta"}) {
        SCOPED_TRACE(name);
        PutBack(_won);
        // Once the file is deleted, writing a note below its name makes a folder there. The note
        // makes the folder worth keeping, and shows later that it was moved and not emptied.
        Files::Delete(PathOf(name));
        Files::WriteText(PathOf(name + "/notes.txt"), "a person's notes");
        const Outcome outcome = Play({"--play", SourcePath("tests/plays/continue.play")}, LaterThatDay);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
        EXPECT_THAT(outcome.LinesOf("error"), testing::IsEmpty());
        EXPECT_THAT(outcome.LinesOf("warning"),
                    testing::Contains(testing::AllOf(HasSubstr("\"" + PathOf(name) + "\" is a folder, so \""),
                                                     HasSubstr("was loaded in its place, and the folder is kept as \"" +
                                                               Paths::FileName(name) + ".damaged\"."))));
        EXPECT_EQ(Files::ReadText(PathOf(name + ".damaged/notes.txt")), "a person's notes") << "kept as it was";
        EXPECT_TRUE(Loads(name)) << "the hub's save has written it again";
        // A folder at the target could leave the new save stranded under its unfinished name, so
        // that name must be gone as well.
        EXPECT_FALSE(Files::Exists(PathOf(name + ".tmp")));
    }
}

TEST_F(DamagedUserFolderTest, ASaveCutShortOrWithAByteFlippedLoadsABackupAndIsKeptAside) {
    const Bytes whole = _won.at("Data/save_0.dat");
    Bytes flipped = whole;
    // A single bit differs and the length is the same, so the size cannot reveal this damage,
    // unlike the half file beside it.
    flipped[whole.size() / 3] ^= 0x04;
    const std::pair<std::string, Bytes> damages[] = {
        {"cut short", Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2))},
        {"one byte flipped", flipped},
    };
    for (const auto& [damage, bytes] : damages) {
        SCOPED_TRACE(damage);
        PutBack(_won);
        Files::WriteBytes(PathOf("Data/save_0.dat"), bytes);
        const Outcome outcome = Play({"--play", SourcePath("tests/plays/continue.play")}, LaterThatDay);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
        // Matched in two pieces because the reason in the brackets depends on the kind of damage.
        EXPECT_THAT(outcome.output, HasSubstr("\" could not be read ("));
        EXPECT_THAT(outcome.output, HasSubstr("), so \"save_0.dat.lsl\" was loaded in its place, and the damaged file "
                                              "is kept as \"save_0.dat.damaged\"."));
        EXPECT_THAT(outcome.LinesOf("error"), testing::IsEmpty());
        // What is kept aside must be the damaged bytes exactly, not a repaired or a shortened
        // copy.
        EXPECT_EQ(ReadFolder().at("Data/save_0.dat.damaged"), bytes);
        EXPECT_TRUE(Loads("Data/save_0.dat.lss")) << "no damaged file was rotated into the backup";
    }
}

TEST_F(DamagedUserFolderTest, AFileGrownPastItsBoundIsRefusedUnreadAsItsDamageAndTheGameComesBackInLittleMemory) {
    // Sparse, so that the disk gives nothing for them: read whole, each took two gigabytes or more, and the save 21 s.
    const std::string past = "holds 2147483648 bytes, more than the ";
    // The texts begin in the middle of the game's sentence, right after the path. Key files are
    // told of as missing or damaged without their size, since their copy restores them; the others
    // must name the size and the bound.
    const std::pair<std::string, std::string> files[] = {
        {"Data/save_0.dat", past + "4194304 that such a file ever holds, and is not read), so \"save_0.dat.lsl\" was "
                                   "loaded in its place, and the damaged file is kept as \"save_0.dat.damaged\"."},
        {"Data/save_0.dat.meta", past + "4194304 that such a file ever holds, and is not read), so "
                                        "\"save_0.dat.meta.lsl\" was loaded in its place"},
        {"Keys/aes_vrdpweq_gjhleiqip_cwg.key", "\" was missing or damaged, so it is made again from \""},
        {"master.key", "\" was missing or damaged, so it is made again from \""},
        {"State/application.dat", past + "65536 that such a file ever holds, and is not read), so its settings start "
                                         "anew"},
        {"Store/transactions.json", past + "1048576 that such a file ever holds, and is not read); the file was kept "
                                           "as \""},
    };
    for (const auto& [name, told] : files) {
        SCOPED_TRACE(name);
        PutBack(_won);
        // The store writes its file with the first purchase.
        if (name.starts_with("Store/") && !Files::Exists(PathOf(name))) {
            Files::WriteText(PathOf(name), "{}");
        }
        ASSERT_TRUE(Files::Exists(PathOf(name)));
        // Two shifted by 30 is 2147483648, the size in the expected message. The wide type is
        // needed, as the value does not fit a 32-bit int.
        std::filesystem::resize_file(PathOf(name), std::uintmax_t{2} << 30);
        // The store's file may have held a purchase still to be granted, and the player hears that it was kept aside.
        const std::string play =
            name.starts_with("Store/")
                ? WriteScript("wait-for SaveTroublePopup(Clone)/Panel/Close 10\n"
                              "expect-text SaveTroublePopup(Clone)/Panel/Title \"Files kept aside\"\n"
                              "wait 0.5\ntap SaveTroublePopup(Clone)/Panel/Close\nwait 1\nplay " +
                              SourcePath("tests/plays/continue.play") + "\n")
                : SourcePath("tests/plays/continue.play");
        ChildProcess process(CommandLine({"--play", play}, LaterThatDay), UserFolder() + "/output");
        EXPECT_EQ(process.Wait(), 0) << process.Output();
        EXPECT_THAT(process.Output(), HasSubstr(told));
        // The peak is checked only where the figure is really that of the game's process.
        if (ChildProcess::IsPeakMemoryTheGames()) {
            // 150 shifted by 20 is 157286400 bytes, less than a tenth of the file, so a game that
            // read the file whole would go far past it.
            EXPECT_LT(process.PeakMemory(), std::size_t{150} << 20) << "nothing was made for the file";
        }
    }
}

// Damages one entry per round while its twin stays whole, and expects the twin to restore it
// without the save being touched. The lists below add up to 39 rounds: 24 for three keys and their
// copies in four ways, 9 for stranger things at single names and 6 for the two key folders.
TEST_F(DamagedUserFolderTest, OneKeyEntryDamagedOrWhateverStandsInItsPlaceIsMadeAgainAndTheGameComesBack) {
    std::vector<std::pair<std::string, std::string>> damages;
    for (const std::string key :
         {"master.key", "Keys/aes_vrdpweq_gjhleiqip_cwg.key", "Keys/hmac_emyofnh_topknovdd_nuce.key"}) {
        for (const std::string damage : {"deleted", "cut", "flipped", "a folder"}) {
            damages.emplace_back(key, damage);
            damages.emplace_back(CopyOf(key), damage);
        }
    }
    for (const std::string damage : {"a pipe", "a dangling link", "a socket", "a link to itself"}) {
        damages.emplace_back("master.key", damage);
    }
    for (const std::string damage : {"a dangling link", "a pipe"}) {
        damages.emplace_back("master.key.copy", damage);
    }
    for (const std::string damage : {"a pipe", "a link to /dev/zero"}) {
        damages.emplace_back("Keys/aes_vrdpweq_gjhleiqip_cwg.key", damage);
    }
    damages.emplace_back("Keys.copy/aes_vrdpweq_gjhleiqip_cwg.key", "a pipe");
    for (const std::string folder : {"Keys", "Keys.copy"}) {
        for (const std::string damage : {"deleted", "a plain file", "a dangling link"}) {
            damages.emplace_back(folder, damage);
        }
    }
    for (const auto& [file, damage] : damages) {
        SCOPED_TRACE(file + " " + damage);
        PutBack(_won);
        Damage(file, damage);
        const Outcome outcome = Play({"--play", SourcePath("tests/plays/continue.play")}, LaterThatDay);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
        EXPECT_THAT(outcome.LinesOf("error"), testing::IsEmpty());
        EXPECT_THAT(outcome.output, HasSubstr("\" was missing or damaged, so it is made again from \""));
        const Folder after = ReadFolder();
        for (const auto& [name, content] : _won) {
            // The keys must come back byte for byte. A fresh key in the same place would look just
            // as healthy and leave the saves unreadable.
            if (name.ends_with(".key") || name.ends_with(".key.copy")) {
                EXPECT_EQ(after.at(name), content) << name << " is there again as it was";
            }
        }
        // After a deletion nothing stood at the name, so there is nothing to keep aside or to warn
        // of.
        if (damage != "deleted") {
            EXPECT_TRUE(Files::EntryAt(PathOf(file + ".damaged"))) << "what stood there is kept aside";
            EXPECT_THAT(outcome.LinesOf("warning"),
                        testing::Contains(HasSubstr("\"" + PathOf(file) + "\" stood where ")))
                << "named in a warning";
        }
        // A save set aside here would mean that the game tried it with a wrong key and blamed the
        // save.
        EXPECT_THAT(Names(after), Not(testing::Contains(testing::StartsWith("Data/save_0.dat.damaged"))));
    }
}

// Here the keys are all whole and fit each other, so no check of a key file by itself finds
// anything wrong. What decides is which set opens the saved game, and that is the set in this
// folder's copies.
TEST_F(DamagedUserFolderTest, AWholeSetOfKeysFromAnotherUserFolderGivesWayToThisFoldersCopiesThatOpenItsGame) {
    const std::string other = UserFolder() + "/other";
    // Played in a folder of its own, to get real keys that belong to another game.
    const Outcome theirs = Run(CommandLine({"--play", SourcePath("tests/plays/first_level.play")}, FirstDay, other));
    ASSERT_EQ(theirs.exitCode, 0) << theirs.output;
    // The master key and the key files of the other folder, beside this folder's own whole copies.
    std::filesystem::remove(PathOf("master.key"));
    std::filesystem::copy_file(other + "/master.key", PathOf("master.key"));
    std::filesystem::remove_all(PathOf("Keys"));
    std::filesystem::copy(other + "/Keys", PathOf("Keys"), std::filesystem::copy_options::recursive);
    const Outcome outcome = Play({"--play", SourcePath("tests/plays/continue.play")}, LaterThatDay);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.LinesOf("error"), testing::IsEmpty());
    EXPECT_THAT(outcome.output, HasSubstr("held another value than its copy, which opens the saved game, so it is "
                                          "made again from \"" +
                                          PathOf("Keys.copy/aes_vrdpweq_gjhleiqip_cwg.key") + "\"."));
    const Folder after = ReadFolder();
    for (const auto& [name, content] : _won) {
        if (name.ends_with(".key") || name.ends_with(".key.copy")) {
            EXPECT_EQ(after.at(name), content) << name << " is this folder's own again";
        }
    }
    // The foreign key is moved and not overwritten, since it may be the sole one that opens
    // somebody's other game.
    EXPECT_EQ(after.at("master.key.damaged"), Files::ReadBytes(other + "/master.key")) << "the other's is kept aside";
    EXPECT_THAT(Names(after), Not(testing::Contains(testing::StartsWith("Data/save_0.dat.damaged"))));
}

TEST_F(DamagedUserFolderTest, AKeyFolderThatLeadsIntoAnotherUserFolderIsKeptAsideAndNeverWrittenThrough) {
    const std::string other = UserFolder() + "/other";
    for (const std::vector<std::string> linked :
         {std::vector<std::string>{"Keys"}, {"Keys.copy"}, {"Keys", "Keys.copy"}}) {
        SCOPED_TRACE(Join(" and ", linked));
        PutBack(_won);
        std::filesystem::remove_all(other);
        // The other folder is a copy of the player's, so the keys behind a link are the very keys
        // that would open this game. A game that followed the link would come back without
        // trouble, and the checks below would show it.
        std::filesystem::copy(Player(), other, std::filesystem::copy_options::recursive);
        const Folder others = ReadFolder(other);
        for (const std::string& folder : linked) {
            std::filesystem::remove_all(PathOf(folder));
            std::filesystem::create_directory_symlink(other + "/" + folder, PathOf(folder));
        }
        // With one folder linked, the other still holds the keys. With both linked, the game has
        // no keys of its own left and must start afresh, though good ones lie behind the links.
        const bool keepsItsGame = linked.size() == 1;
        const Outcome outcome = keepsItsGame ? Play({"--play", SourcePath("tests/plays/continue.play")}, LaterThatDay)
                                             : PlayScript(ANewGame);
        if (keepsItsGame) {
            EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
            EXPECT_THAT(outcome.LinesOf("error"), testing::IsEmpty());
        }
        EXPECT_THAT(outcome.output, Not(HasSubstr("script.play, line"))) << outcome.output;
        for (const std::string& folder : linked) {
            // Asks about the link itself and not its target, so it shows that the link was moved
            // as it was and not turned into a copy.
            EXPECT_TRUE(std::filesystem::is_symlink(PathOf(folder + ".damaged"))) << folder << " is kept aside";
            EXPECT_TRUE(Files::FolderExists(PathOf(folder))) << "and a folder of its own made in its place";
        }
        // Compares names and bytes, so a key file added there through a link would be noticed as
        // well as a changed one.
        EXPECT_EQ(ReadFolder(other), others) << "the other user folder is as it was";
    }
}

TEST_F(DamagedUserFolderTest, AKeyLostOrDamagedKeepsTheUnreadableFilesAsideAndStartsAfreshSayingSoOnce) {
    const std::pair<std::string, std::string> damages[] = {
        {"Keys/hmac_emyofnh_topknovdd_nuce.key", "deleted"},
        {"Keys/hmac_emyofnh_topknovdd_nuce.key", "damaged"},
        {"Keys/aes_vrdpweq_gjhleiqip_cwg.key", "deleted"},
        {"Keys/aes_vrdpweq_gjhleiqip_cwg.key", "damaged"},
        {"master.key", "deleted"},
        {"master.key", "damaged"},
    };
    for (const auto& [key, damage] : damages) {
        SCOPED_TRACE(key + " " + damage);
        PutBack(_won);
        // Both of its files, since either alone is made again from the other.
        for (const std::string& file : {key, CopyOf(key)}) {
            if (damage == "deleted") {
                Files::Delete(PathOf(file));
            } else {
                Bytes bytes = _won.at(file);
                // One byte short is enough for a key file to count as damaged, and with its copy
                // cut in the same way there is nothing to make it from.
                bytes.resize(bytes.size() - 1);
                Files::WriteBytes(PathOf(file), bytes);
            }
        }
        const Outcome outcome = PlayScript(ANewGame);
        const std::vector<std::string> errors = outcome.LinesOf("error");
        // The exit code is not checked, because an error is expected here and a play fails on the
        // errors that are logged. The count must be exact: a second error would be the same loss
        // told twice.
        ASSERT_EQ(errors.size(), 1u) << outcome.output;
        EXPECT_THAT(errors.front(), HasSubstr("couldn't load the save data. Creating a new one. "));
        EXPECT_THAT(errors.front(), HasSubstr("the files of the slot are kept as save_0.dat.damaged, "));
        EXPECT_THAT(outcome.output, Not(HasSubstr("\" was loaded in its place")));
        const Folder after = ReadFolder();
        for (const std::string name : {"Data/save_0.dat", "Data/save_0.dat.lsl", "Data/save_0.dat.lss"}) {
            // Moved with their bytes unchanged, so the saves can be opened again if the lost key
            // ever turns up.
            EXPECT_EQ(after.at(name + ".damaged"), _won.at(name)) << name << " is kept as it was";
        }
    }
}

TEST_F(DamagedUserFolderTest, AFolderInPlaceOfABackupIsKeptAsideAndTheBackupIsWrittenAgain) {
    // The overwrite backup is not needed for loading while the save is whole, so this damage comes
    // to light only when the next save wants to write there.
    Files::Delete(PathOf("Data/save_0.dat.lss"));
    Files::WriteText(PathOf("Data/save_0.dat.lss/notes.txt"), "a person's notes");
    const Outcome outcome = Play({"--play", SourcePath("tests/plays/continue.play")}, LaterThatDay);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.LinesOf("error"), testing::IsEmpty());
    EXPECT_THAT(
        outcome.LinesOf("warning"),
        testing::Contains("warning: \"" + PathOf("Data/save_0.dat.lss") +
                          "\" stood where a copy of the save goes, and is kept as \"save_0.dat.lss.damaged\"."));
    EXPECT_EQ(Files::ReadText(PathOf("Data/save_0.dat.lss.damaged/notes.txt")), "a person's notes");
    EXPECT_TRUE(Loads("Data/save_0.dat.lss")) << "the save's backup is there again";
}

TEST_F(DamagedUserFolderTest, AReadThatTheSystemRefusesLosesNothingAndOneThatLastsIsToldOfAndSavesNothing) {
    for (const std::string name : {"Data/save_0.dat", "Keys/aes_vrdpweq_gjhleiqip_cwg.key", "master.key"}) {
        // One or two refusals stand for a disk that stumbles and recovers. The game must ask again
        // and then go on as if nothing had happened, with no message and nothing set aside.
        for (const int count : {1, 2}) {
            SCOPED_TRACE(name + " refused " + std::to_string(count) + " times");
            PutBack(_won);
            int refused = 0;
            const Outcome outcome = PlayRefusingReadsOf(name, count, SourcePath("tests/plays/continue.play"), refused);
            // Shows that the refusals really took place; without it the round could pass because
            // the file was never opened.
            EXPECT_EQ(refused, count);
            EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
            EXPECT_THAT(outcome.output, Not(HasSubstr("could not be read")));
            EXPECT_THAT(Names(ReadFolder()), Not(testing::Contains(HasSubstr(".damaged"))));
        }
        SCOPED_TRACE(name + " refused for good");
        PutBack(_won);
        int refused = 0;
        // The keys and the save part ways here. A key has a copy to play on with, while for the
        // save the game must not turn to a backup, which could later be written over the better
        // file.
        if (name != "Data/save_0.dat") {
            // Each key is kept twice: the game plays on with the copy and never writes over the key it could not read.
            const Outcome outcome = PlayRefusingReadsOf(name, 1000, SourcePath("tests/plays/continue.play"), refused);
            // More than two, so the game has gone beyond the number of refusals that it got over
            // quietly above.
            EXPECT_GT(refused, 2);
            EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
            EXPECT_EQ(ReadFolder().at(name), _won.at(name)) << "the key it could not read is as it was";
            EXPECT_THAT(Names(ReadFolder()), Not(testing::Contains(HasSubstr(".damaged"))));
            continue;
        }
        const Outcome outcome = PlayRefusingReadsOf(
            name, 1000,
            WriteScript(R"(
            wait-for SaveTroublePopup(Clone)/Panel/Close 10
            expect-text SaveTroublePopup(Clone)/Panel/Title "Saved game not read"
            expect-text SaveTroublePopup(Clone)/Panel/Description "The game cannot read its files now ()" +
                        PathOf(name) +
                        R"(), so it leaves your saved game as it is and saves nothing until it is started again."
            wait 0.5
            tap SaveTroublePopup(Clone)/Panel/Close
            wait-for Title/Play 10
            wait 0.5
            tap Title/Play
            wait-for Hub/View/Buttons/Play 15
            wait 1
        )"),
            refused);
        EXPECT_GT(refused, 2);
        EXPECT_THAT(outcome.output, Not(HasSubstr("script.play, line"))) << outcome.output;
        // The whole folder is compared, backups and settings included, since a game that could not
        // read the save must not write anything in its place.
        EXPECT_EQ(ReadFolder(), _won) << "every file is as it was";
        // Once the file can be read again, the old game is there, which is the point of having
        // left it alone.
        const Outcome back = Play({"--play", SourcePath("tests/plays/continue.play")}, LaterThatDay);
        EXPECT_EQ(back.exitCode, 0) << back.output;
    }
}

TEST_F(DamagedUserFolderTest, ALinkErrorOfTheSystemAtAWholeFileIsAReadThatMayPassAndSetsNothingAside) {
    // The system answers these of a link, but a disk may answer them of a file, as a network file system can; only what
    // stands at the name tells damage.
    for (const int error : {ELOOP, EXDEV}) {
        for (const std::string name : {"Data/save_0.dat", "settings.json", "Keys/aes_vrdpweq_gjhleiqip_cwg.key",
                                       "master.key", "State/application.dat"}) {
            SCOPED_TRACE(name + " refused with " + std::strerror(error));
            PutBack(_won);
            ChildProcess process(CommandLine({"--play", SourcePath("tests/plays/continue.play")}, LaterThatDay),
                                 UserFolder() + "/output", ChildProcess::Watch::FileChanges);
            // One refusal and then a whole file. The game has to try again instead of taking the
            // error for a link that somebody put there.
            EXPECT_EQ(process.FailOpeningsForReading(PathOf(name), error, 1), 1);
            EXPECT_EQ(process.Wait(), 0) << process.Output();
            EXPECT_THAT(Names(ReadFolder()), Not(testing::Contains(HasSubstr(".damaged"))));
        }
    }
    // The start's looks at the opened save, each failing in turn: as an input or output error there goes, so goes each
    // of these, which the system gives only of what stands at a name and never of a file that is open.
    const std::string title = WriteScript("wait-for Title/Play 10\nwait 0.5\n");
    for (int look = 0;; ++look) {
        // Plays one start up to the title on a fresh folder, with one numbered look at the save
        // failing, and gives back how it ended and what the folder then held.
        const auto start = [&](int error, int& looks) {
            PutBack(_won);
            ChildProcess process(CommandLine({"--play", title}, LaterThatDay), UserFolder() + "/output",
                                 ChildProcess::Watch::FileChanges);
            looks = process.FailLookAt(PathOf("Data/save_0.dat"), error, look);
            // The braces fix the order: the values are taken from left to right, so the process
            // has ended before its output is read.
            const Outcome outcome{process.Wait(), process.Output()};
            return std::pair(outcome, ReadFolder());
        };
        int looks = 0;
        // The run with EIO is the yardstick for this look. The test does not say how each look
        // ought to end, just that the two link errors end like this one.
        const auto [failed, folder] = start(EIO, looks);
        for (const int error : {ELOOP, EXDEV}) {
            SCOPED_TRACE(Format("look {0} at the save refused with {1}", look, std::strerror(error)));
            int ignored = 0;
            const auto [outcome, after] = start(error, ignored);
            EXPECT_EQ(outcome.exitCode, failed.exitCode) << outcome.output << "\nwhere an input or output error gave\n"
                                                         << failed.output;
            EXPECT_THAT(outcome.output, Not(HasSubstr("Unhandled failure")));
            // Names are compared and not bytes, because what matters is that no file was moved
            // aside or added.
            EXPECT_EQ(Names(after), Names(folder)) << "nothing is set aside";
        }
        if (look >= looks) {
            break;
        }
    }
}

TEST_F(DamagedUserFolderTest, ASaveThatCannotBeReadNowSaysSoOnTheSlotsAndItsThrowAwayGameWritesNothing) {
    int refused = 0;
    // The count is far higher than in the other tests, as the save must stay unreadable through
    // the title, the slots and the hub. The tree and texts steps put what is on the screen into
    // the output, where the checks below look for it.
    const Outcome outcome = PlayRefusingReadsOf("Data/save_0.dat", 100000, WriteScript(R"(
            wait-for SaveTroublePopup(Clone)/Panel/Close 10
            expect-text SaveTroublePopup(Clone)/Panel/Title "Saved game not read"
            wait 0.5
            tap SaveTroublePopup(Clone)/Panel/Close
            wait-for Title/Saves 10
            wait 0.5
            tap Title/Saves
            wait-for Slots/Panel/List/Slot0/Corrupted/Unreadable 5
            expect-text Slots/Panel/List/Slot0/Corrupted/Unreadable "This save cannot be read now, so the game leaves it as it is"
            wait 1
            tap Slots/Panel/List/Slot0
            wait 1
            screenshot screenshots/unreadable-save-slots.png
            tree
            tap Slots/Panel/Back
            wait-for Title/Play 5
            wait 0.5
            tap Title/Play
            wait-for DailyLoginPopup(Clone)/Holder/Panel/Claim 15
            wait 0.5
            tap DailyLoginPopup(Clone)/Holder/Panel/Claim
            wait-for DailyLoginPopup(Clone)/Close 5
            wait 1
            tap DailyLoginPopup(Clone)/Close
            wait 1
            texts
        )"),
                                                refused);
    EXPECT_THAT(outcome.output, Not(HasSubstr("script.play, line"))) << outcome.output;
    // Shows that the tree really listed the slot. Without it, the checks that no Delete or Restore
    // button is there would pass on an empty listing.
    EXPECT_THAT(outcome.output, HasSubstr("Slots/Panel/List/Slot0/Corrupted/Unreadable"));
    EXPECT_THAT(outcome.output, Not(HasSubstr("Slots/Panel/List/Slot0/Corrupted/Delete")))
        << "no button that does nothing";
    EXPECT_THAT(outcome.output, Not(HasSubstr("Slots/Panel/List/Slot0/Corrupted/Restore")));
    EXPECT_THAT(outcome.output, Not(HasSubstr("This save is damaged")));
    EXPECT_THAT(outcome.output, Not(HasSubstr(NewKeepersWelcome)))
        << "the game that stands in for the save is no new game of the player's, and tells no story of one";
    Folder after = ReadFolder();
    // A good load of the summary, which the hub makes, renews its load backup from the summary itself.
    const std::string summaryBackup = "Data/save_0.dat.meta.lsl";
    // Just this one change is forgiven: the backup may have become equal to the summary of the won
    // game. With any other content it stays as found and fails the comparison below.
    if (after.at(summaryBackup) == _won.at("Data/save_0.dat.meta")) {
        after[summaryBackup] = _won.at(summaryBackup);
    }
    for (const auto& [name, content] : _won) {
        EXPECT_TRUE(after.contains(name) && after.at(name) == content)
            << name << ": nothing of the throw-away game is written, the settings included";
    }
    // The loop above finds files that changed or went missing; this finds files that were added.
    EXPECT_EQ(Names(after), Names(_won));
}

TEST_F(DamagedUserFolderTest, TheSettingsOrTheStateThatTheSystemWillNotReadAreToldOfAndNeverWrittenOver) {
    // These files have no backup to fall back on in this play, and the game can do without them,
    // so it goes on and tells the player. Writing its defaults over them would lose what they
    // hold.
    for (const std::string name : {"settings.json", "State/application.dat"}) {
        SCOPED_TRACE(name);
        PutBack(_won);
        int refused = 0;
        const Outcome outcome = PlayRefusingReadsOf(
            name, 1000,
            WriteScript(R"(
            wait-for SaveTroublePopup(Clone)/Panel/Close 10
            expect-text SaveTroublePopup(Clone)/Panel/Title "Files not read"
            expect-text SaveTroublePopup(Clone)/Panel/Description "The game cannot read its files now ()" +
                        PathOf(name) + R"(), so it leaves them as they are and goes on without them."
            wait 0.5
            tap SaveTroublePopup(Clone)/Panel/Close
            wait-for Title/Play 10
            wait 0.5
            tap Title/Play
            wait-for Hub/View/Buttons/Play 15
            wait 1
        )"),
            refused);
        EXPECT_GT(refused, 2);
        EXPECT_THAT(outcome.output, Not(HasSubstr("script.play, line"))) << outcome.output;
        EXPECT_EQ(ReadFolder().at(name), _won.at(name)) << "left as it was";
        // The next start finds the files readable and plays through, so nothing of the troubled
        // sitting was left behind.
        const Outcome back = Play({"--play", SourcePath("tests/plays/continue.play")}, LaterThatDay);
        EXPECT_EQ(back.exitCode, 0) << back.output;
    }
}

TEST_F(DamagedUserFolderTest, ADataFolderThatLeadsOutOfTheUserFolderIsToldAsSuchAndNothingIsWrittenThere) {
    // The game's own saves under a link that it does not follow were told of as a game that could not be read, a new
    // game begun over it, whose every save then failed on the link.
    const std::string data = PathOf("Data");
    const std::string elsewhere = UserFolder() + "/elsewhere";
    // A folder with the whole save, a target that does not exist and a link that cannot be
    // resolved: the player must get the same message for all three, as it depends on the link and
    // not on what lies behind it.
    const std::pair<std::string, std::string> links[] = {
        {"a link to a folder elsewhere", elsewhere + "/Data"},
        {"a link to nowhere", "/media/unmounted/Data"},
        {"a link to itself", data},
    };
    for (const auto& [link, target] : links) {
        SCOPED_TRACE(link);
        PutBack(_won);
        // Cleared in every round, because the saves moved there by the round before would block
        // the rename. PutBack comes first and takes away the old link, never its target.
        std::filesystem::remove_all(elsewhere);
        Files::CreateFolder(elsewhere);
        // The real saves are moved and not copied, so in the first round they lie exactly where
        // the link leads. A rename works because both places are under the test's own folder.
        std::filesystem::rename(data, elsewhere + "/Data");
        std::filesystem::create_symlink(target, data);
        const Outcome outcome = PlayScript(
            R"(
            wait-for SaveTroublePopup(Clone)/Panel/Close 10
            expect-text SaveTroublePopup(Clone)/Panel/Title "Saved game not read"
            expect-text SaveTroublePopup(Clone)/Panel/Description "The folder )" +
            data +
            R"( leads out of the game's own folder, which the game does not follow, so your saved game there is left as it is and nothing is saved."
            wait 0.5
            tap SaveTroublePopup(Clone)/Panel/Close
            wait-for Title/Play 10
            wait 0.5
            tap Title/Play
            wait-for DailyLoginPopup(Clone)/Holder/Panel/Claim 15
            wait 1
            texts
        )");
        EXPECT_THAT(outcome.output, Not(HasSubstr("script.play, line"))) << outcome.output;
        EXPECT_THAT(outcome.output, Not(HasSubstr("new game")));
        EXPECT_THAT(outcome.output, Not(HasSubstr(NewKeepersWelcome)))
            << "Play opens the hub, with no story of a new game";
        EXPECT_THAT(outcome.output, Not(HasSubstr("Cannot create the folder"))) << "nothing is written there";
        EXPECT_EQ(Files::EntryAt(data), EntryKind::Link) << "left as it stands";
        EXPECT_FALSE(Files::EntryAt(data + ".damaged"));
        // Read from one level above the moved folder, so its names begin with "Data/" as those of
        // _won do.
        const Folder kept = ReadFolder(elsewhere);
        for (const auto& [name, bytes] : _won) {
            if (name.starts_with("Data/")) {
                EXPECT_TRUE(kept.contains(name) && kept.at(name) == bytes) << name << " is as it was";
            }
        }
    }

    // The folder itself back in place, the game is there again.
    std::filesystem::remove(data);
    std::filesystem::rename(elsewhere + "/Data", data);
    const Outcome back = Play({"--play", SourcePath("tests/plays/continue.play")}, LaterThatDay);
    EXPECT_EQ(back.exitCode, 0) << back.output;
}

TEST_F(DamagedUserFolderTest, AFolderThatCannotBeWrittenKeepsEveryFileAndSaysWhySavingFailed) {
    // Nobody but its owner can write there, and the owner is another user than the game's.
    std::vector<std::string> asAnotherUser;
    // Permission bits do not hold root back, so a test that runs as root would see the game write
    // everywhere. The game is then started as another user, who also has to own the folder and be
    // able to pass through the one above it.
    if (geteuid() == 0) {
        asAnotherUser = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
        std::filesystem::permissions(UserFolder(), std::filesystem::perms::others_exec,
                                     std::filesystem::perm_options::add);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Player())) {
            ASSERT_EQ(chown(entry.path().c_str(), 65534, 65534), 0);
        }
        // The recursive walk lists what is inside a folder and not the folder itself, so that one
        // is done separately, here and for the permissions below.
        ASSERT_EQ(chown(Player().c_str(), 65534, 65534), 0);
    }
    // Just the write bits are taken. Reading and entering folders still work, so the game loads
    // the save and fails only when it wants to store something.
    constexpr auto anyWrite = std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                              std::filesystem::perms::others_write;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Player())) {
        std::filesystem::permissions(entry.path(), anyWrite, std::filesystem::perm_options::remove);
    }
    std::filesystem::permissions(Player(), anyWrite, std::filesystem::perm_options::remove);

    std::vector<std::string> arguments = CommandLine(
        {"--play", ComeBackToldThat("the game may not write in its folder, " + PathOf("Data") + ".")}, LaterThatDay);
    // Put in front of the program's path, so that setpriv becomes the program and the game its
    // command. The list is empty when the test does not run as root.
    arguments.insert(arguments.begin(), asAnotherUser.begin(), asAnotherUser.end());
    const Outcome outcome = Run(arguments);
    EXPECT_THAT(outcome.output, Not(HasSubstr("script.play, line"))) << "the play went through";
    EXPECT_THAT(outcome.output, HasSubstr("couldn't save slot 0. SerializationException: Cannot open \"" +
                                          PathOf("Data/save_0.dat.tmp") + "\": Permission denied."));
    EXPECT_EQ(ReadFolder(), _won) << "every file is as it was";
    EXPECT_THAT(outcome.output, Not(HasSubstr("was loaded in its place")));
}

TEST_F(DamagedUserFolderTest, ANewPlayerOnAFullDiskIsToldAsAReturningOneIsAndTheStoryGoesOn) {
    // A disk filled to its last block. The stand-in backend cannot store the device's new account there, and answers
    // for it all the same, as the service would: the first Play, tapped as soon as the title shows, opens the story,
    // where a refused login put the question of a previous game over the title and took the tap.
    const std::string disk = UserFolder() + "/disk";
    Files::CreateFolder(disk);
    const std::string script = WriteScript(R"(
        wait-for Title/Play 10
        tap Title/Play
        wait-for SaveTroublePopup(Clone)/Panel/Close 15
        expect-text SaveTroublePopup(Clone)/Panel/Title "Progress not saved"
        expect-text SaveTroublePopup(Clone)/Panel/Description "Your progress cannot be saved now: the device's storage is full. Free some space, and the game saves again."
        wait 0.5
        tap SaveTroublePopup(Clone)/Panel/Close
        wait 1
        tap Frame
        wait 1
        wait-for Frame/Caret 30
        tap Frame
        wait-for Panel/OK 5
        wait 0.5
        tap Panel/OK
        wait 3
        expect-text Frame/MessageSkipped "Keeper! A fine name for a potion shop. Tell me, Keeper, have you ever brewed a tonic?"
    )");
    // The disk has 65536 bytes, which is 16 blocks of 4096, and dd writes until none is left. It
    // then ends with an error, and the "true" after it keeps that from breaking the chain before
    // the game is started.
    std::string command = "mount -t tmpfs -o size=65536 tmpfs '" + disk + "' && (dd if=/dev/zero of='" + disk +
                          "/fill' bs=4096 2>/dev/null; true) && ";
    for (const std::string& argument : CommandLine({"--play", script}, FirstDay, disk + "/player")) {
        // Single quotes keep the shell from reading anything into the arguments, as long as none
        // of them holds a single quote itself.
        command += "'" + argument + "' ";
    }
    command += "; echo exit $?";
    // The -r makes the caller root in a user namespace of its own and the -m gives it its own
    // mounts, so the disk can be mounted without real root rights and is gone when the shell ends.
    const Outcome outcome = Run({"unshare", "-rm", "sh", "-c", command});
    // The shell prints this line at its end whatever the game returned. Without it the shell never
    // ran, as on a system that forbids such namespaces, and the test is skipped instead of failed.
    if (outcome.output.find("exit ") == std::string::npos) {
        GTEST_SKIP() << "no disk of a given size can be made here: " << outcome.output;
    }
    EXPECT_THAT(outcome.output, Not(HasSubstr("script.play, line"))) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr("The stand-in backend cannot store the new account"));
    EXPECT_THAT(outcome.output, HasSubstr("couldn't save slot 0. IOException: Cannot write \"" + disk + "/player/"));
    // The store's start finishes nothing, and so writes nothing, where it failed with an error of its own.
    EXPECT_THAT(outcome.output, Not(HasSubstr("error: IOError: Cannot write"))) << outcome.output;
}

TEST_F(DamagedUserFolderTest, ANewPlayersFirstPlayOpensTheStoryAtOnceWhateverStandsAtTheBackendsLogins) {
    // The stand-in backend's own file is no part of the game: a folder in its place held the first Play for seconds.
    const std::string player = UserFolder() + "/new";
    const Outcome first =
        Run(CommandLine({"--play", WriteScript("wait-for Title/Play 10\nwait 0.5\n")}, FirstDay, player));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // The name of the folder under "backend" is not assumed: the path is taken from the listing,
    // and the check after it makes sure that it is the right file.
    std::string logins;
    for (const std::string& path : Files::List(player + "/backend")) {
        logins = path;
    }
    ASSERT_THAT(logins, testing::EndsWith("/logins.json"));
    // Takes away all that the game itself has stored and leaves the backend's part, so the next
    // start is that of a new player.
    for (const std::string& path : Files::List(player)) {
        if (!path.starts_with(player + "/backend/")) {
            Files::Delete(path);
        }
    }
    Files::Delete(logins);
    // The inner folder keeps the one in the file's place from being empty, so it cannot simply be
    // removed, and it shows afterwards that the folder was moved whole.
    Files::CreateFolder(logins + "/inside");

    const Outcome outcome = Run(CommandLine({"--play", WriteScript(R"(
        wait-for Title/Play 10
        tap Title/Play
        wait-for Frame/Caret 10
        expect-text Frame/MessageSkipped "Welcome to the Tipsy Cauldron! The fire is lit and the sign is almost straight. And you must be the new keeper. What do they call you?"
    )")},
                                            FirstDay, player));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr(logins + ".damaged"));
    EXPECT_TRUE(Files::FolderExists(logins + ".damaged/inside")) << "kept as it was";
    EXPECT_EQ(Files::EntryAt(logins), EntryKind::File) << "and the account is stored anew";
}

TEST_F(DamagedUserFolderTest, AFullDiskKeepsTheSaveAndItsBackupsAndSaysWhySavingFailed) {
    // One block of the disk is left free, the size of the new save. An empty file, such as the folder's lock, takes
    // none.
    const std::string disk = UserFolder() + "/disk";
    const std::string after = UserFolder() + "/after";
    Files::CreateFolder(disk);
    // Counts one block for each file that holds anything, so 12 such files give a disk of 13 times
    // 4096, or 53248 bytes. This holds while each file fits in one block; a bigger one would leave
    // no room even for the copy of the folder.
    const auto blocks = std::ranges::count_if(_won, [](const auto& file) { return !file.second.empty(); });
    std::string command = "mount -t tmpfs -o size=" + std::to_string((blocks + 1) * 4096) + " tmpfs '" + disk +
                          "' && cp -a '" + Player() + "/.' '" + disk + "' && ";
    std::vector<std::string> game = CommandLine(
        {"--play", ComeBackToldThat("the device's storage is full. Free some space, and the game saves again.")},
        LaterThatDay, disk);
    for (const std::string& argument : game) {
        command += "'" + argument + "' ";
    }
    // The disk vanishes with the shell, so its files are copied out to be looked at. The semicolon
    // lets that happen although the game may end with an error, as it does when a save fails.
    command += "; mkdir -p '" + after + "' && cp -a '" + disk + "/.' '" + after + "'";
    const Outcome outcome = Run({"unshare", "-rm", "sh", "-c", command});
    if (!Files::FolderExists(after)) {
        GTEST_SKIP() << "no disk of a given size can be made here: " << outcome.output;
    }
    EXPECT_THAT(outcome.output, Not(HasSubstr("script.play, line"))) << "the play went through";
    // The one free block goes to the unfinished save. Putting it in place needs a second block,
    // and that step fails before the old save is touched.
    EXPECT_THAT(outcome.output, HasSubstr("couldn't save slot 0. IOException: \"save_0.dat.tmp\" could not be copied "
                                          "over it: Cannot write \"" +
                                          disk + "/Data/save_0.dat.partial\": No space left on device."));
    for (const std::string name : {"Data/save_0.dat", "Data/save_0.dat.meta"}) {
        EXPECT_EQ(Files::ReadBytes(after + "/" + name), _won.at(name)) << name << " is as it was";
    }
    // The good load renewed one backup and the save began by rotating the other, both from the save itself.
    for (const std::string name : {"Data/save_0.dat.lsl", "Data/save_0.dat.lss"}) {
        // Neither backup is compared with its own old bytes, since both have become copies of the
        // save that was whole at the start.
        EXPECT_EQ(Files::ReadBytes(after + "/" + name), _won.at("Data/save_0.dat")) << name;
    }
}

TEST_F(DamagedUserFolderTest, AKeyThatAFullDiskWillNotLetBeMadeAgainCostsNoGameAndIsMadeAtTheNextStartWithRoom) {
    // A user folder from before the master key was kept twice, on a disk that is full to its last block.
    const std::string disk = UserFolder() + "/disk";
    const std::string after = UserFolder() + "/after";
    Files::CreateFolder(disk);
    // Fame 5 is what the first level brought. Seeing it on the full disk shows that the player's
    // own game was loaded and not a new one with 0.
    const std::vector<std::string> full = CommandLine({"--play", WriteScript(R"(
            wait-for Title/Play 10
            wait 0.5
            tap Title/Play
            wait-for SaveTroublePopup(Clone)/Panel/Close 15
            expect-text SaveTroublePopup(Clone)/Panel/Title "Progress not saved"
            wait 0.5
            tap SaveTroublePopup(Clone)/Panel/Close
            wait-for Hub/View/Buttons/Play 15
            wait 1
            expect-text Hub/View/Fame/Heading/Fame "5"
        )")},
                                                      LaterThatDay, disk);
    const std::vector<std::string> withRoom =
        CommandLine({"--play", SourcePath("tests/plays/continue.play")}, LaterThatDay, disk);
    const auto quoted = [](const std::vector<std::string>& arguments) {
        std::string line;
        for (const std::string& argument : arguments) {
            line += "'" + argument + "' ";
        }
        return line;
    };
    // Both runs happen in one shell, because the disk lasts no longer than that. The braces hang
    // the whole rest on the mount and the copy: if one of them fails, dd never runs and the folder
    // for the results is never made, which is how the test below knows to skip.
    const std::string command = "mount -t tmpfs -o size=16m tmpfs '" + disk + "' && cp -a '" + Player() + "/.' '" +
                                disk + "' && rm '" + disk + "/master.key.copy' && { dd if=/dev/zero of='" + disk +
                                "/fill' bs=64k 2>/dev/null; " + quoted(full) + "; echo '--- with room'; rm '" + disk +
                                "/fill'; " + quoted(withRoom) + "; mkdir -p '" + after + "' && cp -a '" + disk +
                                "/.' '" + after + "'; }";
    const Outcome outcome = Run({"unshare", "-rm", "sh", "-c", command});
    if (!Files::FolderExists(after)) {
        GTEST_SKIP() << "no disk of a given size can be made here: " << outcome.output;
    }
    EXPECT_THAT(outcome.output, Not(HasSubstr("script.play, line"))) << outcome.output;
    // Cuts off the output at the marker that the shell prints between the runs, so the message is
    // looked for in the run on the full disk alone.
    const std::string fullRun = outcome.output.substr(0, outcome.output.find("--- with room"));
    EXPECT_THAT(fullRun, HasSubstr("The master key \"" + disk +
                                   "/master.key.copy\" was missing or damaged and could "
                                   "not be made again from \"" +
                                   disk +
                                   "/master.key\", so it is tried again at the "
                                   "next start."));
    EXPECT_THAT(outcome.output, Not(HasSubstr("couldn't load the save data"))) << "no game is set aside";
    EXPECT_THAT(outcome.output, Not(HasSubstr("continue.play, line"))) << "the game comes back with room, as it was";
    // The new copy is compared with the key itself, as the two files of a key hold the same bytes.
    EXPECT_EQ(Files::ReadBytes(after + "/master.key.copy"), _won.at("master.key")) << "made at the start with room";
    EXPECT_FALSE(Files::Exists(after + "/Data/save_0.dat.damaged"));
}

/// A player who comes back wins the second level, and the game saves at the level's end and again in the hub: the
/// load backup holds the start of that sitting, and the overwrite backup the win.
class SecondWinTest : public DamagedUserFolderTest {
protected:
    // Replaces the base fixture's set-up and does not call it, so these tests start from two wins
    // and not from a win and a visit.
    void SetUp() override { PlaySittings(FirstDay, LaterThatDay); }

    // The clocks are parameters, so that the fixture below can play the same two sittings with the
    // first one stamped later than the second.
    void PlaySittings(const char* firstWin, const char* secondWin) {
        const Outcome first = Play({"--play", SourcePath("tests/plays/first_level.play")}, firstWin);
        ASSERT_EQ(first.exitCode, 0) << first.output;
        const Outcome second = Play({"--play", SourcePath("tests/plays/sittings/2-second-level.play")}, secondWin);
        ASSERT_EQ(second.exitCode, 0) << second.output;
        // Five of the level's six patrons served, the one who asks for an elixir among them, as Veska's lesson shows,
        // and the thief's line read before the cauldron's tap ends it.
        ASSERT_THAT(second.output, HasSubstr("Hub/View/Fame/Heading/Fame \"13\"")) << "the second win brings 8 fame";
        // Read after both wins, so the tests damage and compare the files of the second one.
        _won = ReadFolder();
    }

    /// The fame that the hub shows when the player comes back.
    Outcome ComeBack() const {
        // The number tells which copy was loaded: 13 is the first win's 5 and the second's 8,
        // while a copy from the start of the second sitting would show 5 and a new game 0. A wrong
        // copy therefore fails the play and its exit code.
        return PlayScript(R"(
            wait-for Title/Play 10
            wait 0.5
            tap Title/Play
            wait-for Hub/View/Buttons/Play 15
            wait 1
            expect-text Hub/View/Fame/Heading/Fame "13"
        )");
    }
};

// The overwrite backup must be chosen here, while after a plain visit the load backup is. The
// order of the backups is thus not fixed but follows from which one is newer.
TEST_F(SecondWinTest, AMissingSaveComesBackWithTheNewestGoodBackup) {
    Files::Delete(PathOf("Data/save_0.dat"));
    const Outcome outcome = ComeBack();
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.LinesOf("warning"),
                testing::Contains("warning: \"" + PathOf("Data/save_0.dat") +
                                  "\" is missing, so \"save_0.dat.lss\" was loaded in its place."));
}

TEST_F(SecondWinTest, AWholeSaveLeftOnlyInItsUnfinishedFileComesBack) {
    // Leaves the folder as it would be if the game had stopped between writing the new save and
    // putting it in place, and then removes both backups, so that the unfinished file is the last
    // copy of the game.
    std::filesystem::rename(PathOf("Data/save_0.dat"), PathOf("Data/save_0.dat.tmp"));
    Files::Delete(PathOf("Data/save_0.dat.lss"));
    Files::Delete(PathOf("Data/save_0.dat.lsl"));
    const Outcome outcome = ComeBack();
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.LinesOf("warning"),
                testing::Contains("warning: \"" + PathOf("Data/save_0.dat") +
                                  "\" is missing, so \"save_0.dat.tmp\" was loaded in its place."));
    EXPECT_TRUE(Loads("Data/save_0.dat")) << "the first save writes it back in its place";
}

/// The first win came with the clock three days ahead; the player put it right and won the second level.
class SecondWinAfterTheClockWasAheadTest : public SecondWinTest {
protected:
    void SetUp() override { PlaySittings(ThreeDaysAhead, LaterThatDay); }
};

// The load backup comes from the sitting whose clock was three days ahead. Choosing by time stamp
// alone would take it and lose the second win, so the choice has to follow the order in which the
// copies were made.
TEST_F(SecondWinAfterTheClockWasAheadTest, ADamagedSaveComesBackWithTheLatestCopyNotTheOneStampedAhead) {
    Bytes flipped = _won.at("Data/save_0.dat");
    flipped[flipped.size() / 3] ^= 0x04;
    Files::WriteBytes(PathOf("Data/save_0.dat"), flipped);
    const Outcome outcome = ComeBack();
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr("), so \"save_0.dat.lss\" was loaded in its place"))
        << "the load backup holds the start of the second sitting, before the win";
}

} // namespace

} // namespace Quill::Testing
