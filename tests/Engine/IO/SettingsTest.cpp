/*
 * Tests the settings store from outside, by way of the settings.json it keeps in the user folder.
 * A test puts a text or another kind of entry at that path, restarts the engine, and asks
 * Global<Settings>() what it made of it. Restart() quits as well as starts, so it writes pending
 * changes, and values checked after it have come back through the file. Flush() hands its write to
 * a file job, so tests that look at the file itself first wait with WaitForFileJobsOn, and those
 * that expect a failure step some frames. Errors that a test provokes are taken with TookError.
 */
#include "Engine/IO/Settings.h"
#include "Engine/IO/FileJobs.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/KeptAsideFiles.h"
#include "Engine/IO/UnavailableFiles.h"
#include "Support/EngineTest.h"
#include "Support/FaultyFileSystem.h"

#include <gmock/gmock.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace Quill::Engine {
namespace {

using namespace Testing;

class SettingsTest : public EngineTest {
protected:
    const std::string _path = UserFolder() + "/settings.json";
};

/// The processor time of the calling thread, which other programs on a busy machine do not lengthen.
double ThreadSeconds() {
    timespec now{};
    // Waiting does not count on this clock, nor does work done on another thread, so two readings
    // bracket what the caller itself computes.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

TEST_F(SettingsTest, SurviveQuitting) {
    Global<Settings>().SetInt("slot", -2);
    Global<Settings>().SetString("locale", "");
    Global<Settings>().SetInt("gone", 1);
    Global<Settings>().Flush();
    // The deletion comes after the flush, so the file still holds "gone" until the quit inside
    // Restart() writes once more.
    Global<Settings>().DeleteKey("gone");
    Restart();

    const Settings& settings = Global<Settings>();
    EXPECT_EQ(settings.GetInt("slot"), -2);
    // A value of the other type is answered with the fallback and is not converted: -2 does not
    // become "-2", and the empty text does not become 0. The key still counts as present.
    EXPECT_EQ(settings.GetString("slot", "no text"), "no text");
    EXPECT_TRUE(settings.HasKey("locale"));
    EXPECT_EQ(settings.GetInt("locale", 7), 7);
    EXPECT_FALSE(settings.HasKey("gone"));
}

TEST_F(SettingsTest, ADamagedFileIsSetAsideUnderANameOfItsOwn) {
    // In order: nothing at all, an object cut short, a root that is no object, a value that is
    // neither number nor text, and 2^32, which does not fit in 32 bits. Three of them hold a
    // readable "slot": 1 or something close to it, yet no key may survive: a file is taken whole
    // or not at all.
    const char* texts[] = {"", R"({"slot": 1)", "[1]", R"({"slot": 1, "b": []})", R"({"slot": 4294967296})"};
    for (int index = 0; index < std::ssize(texts); ++index) {
        Restart();
        // Written after the restart and still found, because the settings are read at their first
        // use, on the next line.
        Files::WriteText(_path, texts[index]);
        EXPECT_FALSE(Global<Settings>().HasKey("slot")) << texts[index];
        // The first file becomes settings.json.damaged, the second settings.json.2.damaged, and
        // the fifth settings.json.5.damaged.
        const std::string aside = index == 0 ? ".damaged" : "." + std::to_string(index + 1) + ".damaged";
        EXPECT_TRUE(TookError("settings.json" + aside));
        EXPECT_EQ(Files::ReadText(_path + aside), texts[index]) << "an earlier damaged file is not written over";
        EXPECT_FALSE(Files::Exists(_path));
    }
}

TEST_F(SettingsTest, AFlushTakesTimeInProportionToItsKeys) {
    // A flush follows every change of a setting. Looking for each key among those before it made one of 10,000 keys
    // take seconds, and one of a million held the start for good.
    constexpr int keyCount = 10'000;
    for (int key = 0; key < keyCount; ++key) {
        Global<Settings>().SetInt("key_" + std::to_string(key), key);
    }
    // The clock starts after the keys are set, so the limit holds for the flush alone.
    const double start = ThreadSeconds();
    Global<Settings>().Flush();
    EXPECT_LT(ThreadSeconds() - start, 0.5) << "a flush of 10,000 keys takes some milliseconds";
    Restart();
    EXPECT_EQ(Global<Settings>().GetInt("key_9999"), 9'999);
}

TEST_F(SettingsTest, AFilePastItsBoundIsSetAsideUnread) {
    Files::WriteText(_path, R"({"slot": 1})");
    // Growing the file pads it with zero bytes to exactly one byte past the bound, the smallest
    // length that must be refused.
    std::filesystem::resize_file(_path, Settings::MaxFileLength + 1);
    Restart();
    EXPECT_FALSE(Global<Settings>().HasKey("slot"));
    EXPECT_TRUE(TookError("settings.json.damaged"));
    EXPECT_EQ(std::filesystem::file_size(_path + ".damaged"), Settings::MaxFileLength + 1) << "kept as it was";

    // Within the bound it reads.
    std::filesystem::rename(_path + ".damaged", _path);
    // The object is 11 characters long, so the spaces fill the file to exactly MaxFileLength. JSON
    // allows white space after the value, so length is the one thing under test here.
    Files::WriteText(_path, R"({"slot": 1})" + std::string(Settings::MaxFileLength - 11, ' '));
    Restart();
    EXPECT_EQ(Global<Settings>().GetInt("slot"), 1);
}

TEST_F(SettingsTest, WhatAFlushWritesIsReadAgainAtTheNextStart) {
    // Compact within the bound, laid out it would pass it: the flush writes the compact text, never what the next start
    // would set aside as damaged.
    std::string compact = "{";
    int keyCount = 0;
    // Stops at most 40,000 bytes short of the bound, which leaves room for "music" and the closing
    // brace. With entries as short as ,"k1":1 the line breaks and indents of a laid out text weigh
    // heavily.
    for (; std::ssize(compact) < Settings::MaxFileLength - 40'000; ++keyCount) {
        compact += (keyCount == 0 ? "\"k" : ",\"k") + std::to_string(keyCount) + "\":1";
    }
    Files::WriteText(_path, compact + "}");
    Restart();
    Global<Settings>().SetInt("music", 3);
    Global<Settings>().Flush();
    WaitForFileJobsOn(_path);
    EXPECT_LE(std::ssize(Files::ReadText(_path)), Settings::MaxFileLength);
    Restart();
    EXPECT_EQ(Global<Settings>().GetInt("music"), 3) << "no setting is lost";
    // The count was raised after the last key was added, so the last one is keyCount - 1. Finding
    // it shows that the end of the file came through too.
    EXPECT_EQ(Global<Settings>().GetInt("k" + std::to_string(keyCount - 1)), 1);

    // Past the bound even compact, the file keeps what it held, and the game is told.
    for (int key = 0; key < 40'000; ++key) {
        // Each entry takes at least 11 bytes, as ,"more_0":0 does, so 40,000 of them need over
        // 440,000 bytes where at most 40,000 are left.
        Global<Settings>().SetInt("more_" + std::to_string(key), key);
    }
    Global<Settings>().Flush();
    WaitForFileJobsOn(_path);
    EXPECT_THAT(Warnings().back(), testing::HasSubstr("are not written"));
    Restart();
    // This 3 comes from the earlier flush, since neither the refused flush nor the quit replaced
    // the file.
    EXPECT_EQ(Global<Settings>().GetInt("music"), 3);
}

TEST_F(SettingsTest, ATextPastItsBoundIsDroppedWithAWarning) {
    const std::string longest(Settings::MaxTextLength, 'a');
    // The extra "a" before the closing quote makes "name" one character too long, while "other" is
    // exactly at the bound and stays. One bad text costs its own key, not the file.
    Files::WriteText(_path, R"({"slot": 1, "name": ")" + longest + R"(a", "other": ")" + longest + R"("})");
    Restart();
    EXPECT_EQ(Global<Settings>().GetInt("slot"), 1);
    EXPECT_EQ(Global<Settings>().GetString("other"), longest);
    EXPECT_FALSE(Global<Settings>().HasKey("name"));
    ASSERT_EQ(Warnings().size(), 1U);
    EXPECT_THAT(Warnings()[0], testing::HasSubstr("\"name\" is dropped"));
    // The test has changed no setting since the load, so dropping the key must itself count as a
    // change, or this flush would leave the file as it was.
    Global<Settings>().Flush();
    WaitForFileJobsOn(_path);
    EXPECT_THAT(Files::ReadText(_path), testing::Not(testing::HasSubstr("name"))) << "the file no longer holds it";
}

TEST_F(SettingsTest, AFailedFlushIsTriedAgainAndSaidOnce) {
    Global<Settings>().SetInt("slot", 1);
    // The fault lasts as long as the function runs. Each flush is followed by a step, so that its
    // failure has come back before the next try.
    FaultyFileSystem::Run(FileFault::FullDisk, 0, [this] {
        Global<Settings>().Flush();
        // The failure comes back in a later frame; and then as the game quits, which flushes in two places.
        Step();
        Global<Settings>().Flush();
        Step();
        Global<Settings>().Flush();
        Step();
    });
    EXPECT_TRUE(TookError("were not written"));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "the same failure is said once";
    // The disk works again here. The value stayed in memory as unwritten through three failures,
    // and the quit writes it.
    Restart();
    EXPECT_EQ(Global<Settings>().GetInt("slot"), 1);
}

TEST_F(SettingsTest, AFileThatCouldNotBeReadIsNotWrittenOver) {
    Files::WriteText(_path, R"({"slot": 2})");
    // This is the first use of the settings, so it is their reading that meets the fault. The
    // change then lives in memory beside defaults, and writing it at the quit would lose "slot".
    FaultyFileSystem::Run(FileFault::Error, 0, [] { Global<Settings>().SetInt("other", 1); });
    EXPECT_THAT(Global<UnavailableFiles>().Paths(), testing::ElementsAre(_path)) << "left as it is, and told of";
    Restart();
    EXPECT_EQ(Global<Settings>().GetInt("slot"), 2);
}

TEST_F(SettingsTest, ASittingThatWritesNothingKeepsItsChangesInMemoryAlone) {
    Files::WriteText(_path, R"({"slot": 2})");
    Global<UnavailableFiles>().WriteNothingUntilTheNextStart();
    Global<Settings>().SetInt("slot", 3);
    Global<Settings>().Flush();
    // Gives a write that was wrongly started some frames to reach the file.
    Step(3);
    EXPECT_EQ(Global<Settings>().GetInt("slot"), 3);
    Restart();
    EXPECT_EQ(Global<Settings>().GetInt("slot"), 2) << "the file is as it was, and the next start writes again";
    Global<Settings>().SetInt("slot", 4);
    Global<Settings>().Flush();
    Restart();
    EXPECT_EQ(Global<Settings>().GetInt("slot"), 4);
}

TEST_F(SettingsTest, AFileThatTheSystemWouldNotReadNowIsReadAgainOrLeftAsItIsAndToldOf) {
    Files::WriteText(_path, R"({"slot": 2})");
    // The order matters. With 1000 refusals every attempt fails and the file stays as it is, ready
    // for the second pass; with one fewer than ReadAttempts the last attempt succeeds, and the
    // flush then adds "other" to the file.
    for (const int refusals : {1000, Files::ReadAttempts - 1}) {
        SCOPED_TRACE(refusals);
        Restart();
        {
            // Lives for the first use alone. The flush below meets a working disk, so what
            // protects the file is that the settings refrain from writing.
            const UnavailableFileSystem disk(_path, refusals);
            Global<Settings>().SetInt("other", 1);
        }
        Global<Settings>().Flush();
        WaitForFileJobsOn(_path);
        if (refusals < Files::ReadAttempts) {
            EXPECT_EQ(Global<Settings>().GetInt("slot"), 2) << "read again, and whole";
            continue;
        }
        EXPECT_EQ(Global<Settings>().GetInt("slot"), 0) << "the defaults for this run";
        EXPECT_THAT(Global<UnavailableFiles>().Paths(), testing::ElementsAre(_path)) << "for the player to hear of";
        EXPECT_EQ(Files::ReadText(_path), R"({"slot": 2})") << "and the file is left as it is";
    }
}

TEST_F(SettingsTest, WhatStandsAtTheNameAndIsNoFileIsSetAsideWithAWordForThePlayerAndTheFileIsMadeAnew) {
    const std::string outside = std::filesystem::path(UserFolder()).parent_path() / "outside-settings.json";
    std::ofstream(outside) << R"({"slot": 5})";
    const auto makeSocket = [&] {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
        // Copying at most one byte less than the array holds keeps its last byte zero, which ends
        // the path.
        _path.copy(address.sun_path, sizeof address.sun_path - 1);
        // Binding creates the entry in the folder, and closing the socket leaves it there.
        ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ::close(socket);
    };
    const struct {
        const char* entry;
        // A function, since the entry can be made only once the loop has cleared the path of the
        // one before.
        std::function<void()> make;
    } entries[] = {
        {"a link out of the folder", [&] { std::filesystem::create_symlink(outside, _path); }},
        {"a link that leads nowhere", [&] { std::filesystem::create_symlink(UserFolder() + "/nowhere", _path); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(_path.c_str(), 0600), 0); }},
        {"a socket", makeSocket},
        {"a folder", [&] { Files::WriteText(_path + "/inside", "a person's file"); }},
    };
    for (const auto& [entry, make] : entries) {
        SCOPED_TRACE(entry);
        Restart();
        // The restart comes first, as its quit may still write to the path. remove_all takes a
        // link away without touching what it leads to, and clearing the ".damaged" name lets every
        // pass expect that same name.
        std::filesystem::remove_all(_path);
        std::filesystem::remove_all(_path + ".damaged");
        make();
        // The first use sets the entry aside and starts from defaults; the 3 is written by the
        // quit in the next Restart().
        Global<Settings>().SetInt("slot", 3);
        EXPECT_TRUE(TookError("settings.json.damaged"));
        ASSERT_EQ(Global<KeptAsideFiles>().Paths().size(), 1U) << "for the player to hear of, once";
        EXPECT_EQ(Global<KeptAsideFiles>().Paths()[0], _path);
        EXPECT_TRUE(Files::EntryAt(_path + ".damaged")) << "kept as it was";
        Restart();
        EXPECT_EQ(Global<Settings>().GetInt("slot"), 3) << "the file is made anew, and read";
        EXPECT_EQ(Files::EntryAt(_path), EntryKind::File);
        EXPECT_TRUE(Global<KeptAsideFiles>().Paths().empty());
    }
    std::string written;
    std::getline(std::ifstream(outside), written);
    // A write that followed the link would have left a 3 here.
    EXPECT_EQ(written, R"({"slot": 5})") << "nothing outside is written";
    // It lies beside the user folder, not in it, so the test removes it itself.
    std::filesystem::remove(outside);
}

} // namespace
} // namespace Quill::Engine
