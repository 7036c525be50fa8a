#include "Engine/Core/Json.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"
#include "Support/ChildProcess.h"
#include "Support/EngineTest.h"
#include "Support/SourceTree.h"
#include "Support/VirtualDisplay.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/FileLoadUtility.h"
#include "Trellis/IO/DirectoryType.h"
#include "Trellis/Security/AESStreamEncryptor.h"
#include "Trellis/Security/HMACStreamHashValidator.h"
#include "Trellis/Serialization/MessagePack/MessagePackBinaryStreamSerializer.h"
#include "Trellis/Serialization/MessagePack/MessagePackSerializer.h"

#include <gmock/gmock.h>

#include <array>
#include <map>
#include <optional>
#include <tuple>

namespace Quill::Testing {

namespace {

using namespace Trellis;
using testing::HasSubstr;
using testing::Not;

constexpr const char* FirstDay = "2030-03-04T09:00:00Z";
constexpr const char* LaterThatDay = "2030-03-04T10:00:00Z";

/// The game itself, as a new player meets it: an empty user folder, the first level won from the title, the game left
/// and started again.
class NewPlayerTest : public EngineTest {
protected:
    NewPlayerTest() { Global<StaticCompositeResolver>().Register({New<StandardResolver>()}); }

    struct Outcome {
        int exitCode = 0;
        std::string output;
    };

    std::string Folder(const std::string& name) const { return UserFolder() + "/" + name; }

    /// `play` is a file of `tests/plays`, or a full path.
    std::vector<std::string> CommandLine(const std::string& play, const std::string& folder, const char* now) const {
        return {ProgramPath(),
                "--content-dir",
                SourcePath("content"),
                "--user-dir",
                folder,
                "--size",
                "540x960",
                "--seed",
                "1",
                "--now",
                now,
                "--play",
                play.starts_with('/') ? play : SourcePath("tests/plays/" + play)};
    }

    Outcome Play(const std::string& play, const std::string& folder, const char* now) const {
        ChildProcess process(HeadlessCommandLine(play, folder, now), folder + ".output");
        const int exitCode = process.Wait();
        return {exitCode, process.Output()};
    }

    std::vector<std::string> HeadlessCommandLine(const std::string& play, const std::string& folder,
                                                 const char* now) const {
        std::vector<std::string> arguments = CommandLine(play, folder, now);
        arguments.emplace_back("--headless");
        return arguments;
    }

    /// A file of a slot in another user folder, decoded as the game's slots are; or the device's state, which is
    /// neither encrypted nor hashed.
    LoadFileResultOf<Json> ReadSavedFile(const std::string& folder, const std::string& file) const {
        Global<ApplicationPaths>().SetUserFolder(folder);
        DirectoryTypeExtensions::InitializeOnLoad();
        FileStages stages;
        if (file.starts_with("Data/")) {
            stages.encryptor = New<AESStreamEncryptor>(AESStreamEncryptor::AESKeyStrategy::EncryptorId);
            stages.validator = New<HMACStreamHashValidator>(HMACStreamHashValidator::HMACKeyStrategy::ValidatorId);
        }
        LoadFileResultOf<Json> result = FileLoadUtility::LoadObjectFromFile<Json>(
            {DirectoryType::PersistentData, file}, New<MessagePackBinaryStreamSerializer>(), stages);
        Global<ApplicationPaths>().SetUserFolder(UserFolder());
        DirectoryTypeExtensions::InitializeOnLoad();
        return result;
    }

    /// The slot's record and its summary, and the device's state, as one text: without the player's id, which is
    /// random by design, and the summary's path of the record, which names the folder.
    std::string DecodedSave(const std::string& folder) const {
        std::string text;
        for (const std::string file : {"Data/save_0.dat", "Data/save_0.dat.meta", "State/application.dat"}) {
            const LoadFileResultOf<Json> result = ReadSavedFile(folder, file);
            EXPECT_TRUE(result.Success()) << file << ": " << result.ErrorMessage;
            Json record = result.Data();
            record.Remove("pid");
            record.Remove("d_path");
            text += record.Dump(true) + "\n";
        }
        return text;
    }

    /// What a killed run left is whole, the slot, its summary and the device's state as they were after a save, and
    /// the game plays on from it without an error.
    void ExpectToPlayOn(const std::string& folder) const {
        for (const std::string file : {"Data/save_0.dat", "Data/save_0.dat.meta", "State/application.dat"}) {
            if (Files::Exists(folder + "/" + file)) {
                const LoadFileResultOf<Json> result = ReadSavedFile(folder, file);
                EXPECT_TRUE(result.Success()) << file << ": " << result.ErrorMessage;
            }
        }
        const Outcome after = Play("back_to_the_hub.play", folder, LaterThatDay);
        EXPECT_EQ(after.exitCode, 0) << after.output;
        EXPECT_THAT(after.output, Not(HasSubstr("rror"))) << after.output;
    }

    /// The play's lines, with the plays that it names in their place and without its screenshots, which the other
    /// runs beside this one write to the same files.
    std::string Inlined(const std::string& play) const {
        std::string lines;
        for (const std::string& line : SplitLines(Files::ReadText(SourcePath("tests/plays/" + play)))) {
            if (line.starts_with("play ")) {
                lines += Inlined(line.substr(5));
            } else if (!line.starts_with("screenshot ")) {
                lines += line + "\n";
            }
        }
        return lines;
    }

    /// The stars of a level of the first venue; nothing until the first chapter's record lists its levels.
    static int StarsOfLevel(const Json& record, const char* key) {
        const auto first = [](const Json& list) { return list.IsArray() && !list.Items().empty(); };
        const Json& seasons = record.At("progress").At("seasons");
        if (!first(seasons) || !first(seasons.Items().front().At("chapters"))) {
            return 0;
        }
        const Json& levels = seasons.Items().front().At("chapters").Items().front().At("levels");
        for (const Json& level : levels.IsArray() ? levels.Items() : std::vector<Json>{}) {
            if (level.At("key") == Json(key)) {
                return level.At("stars").AsInt();
            }
        }
        return 0;
    }
};

TEST_F(NewPlayerTest, TheFirstLevelIsWonAndAfterAQuitTheHubComesBackWithItsStar) {
    const std::string folder = Folder("player");
    const Outcome first = Play("first_level.play", folder, FirstDay);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_THAT(first.output, Not(HasSubstr("rror"))) << "nothing went wrong on the way";

    const Outcome again = Play("continue.play", folder, LaterThatDay);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_THAT(again.output, Not(HasSubstr("rror")));
    EXPECT_THAT(again.output, Not(HasSubstr("DailyLoginPopup"))) << "the day's reward was claimed already";
    // The first level's cell holds its star, and the list has moved on to the second level.
    const std::size_t firstCell = again.output.find("VenueLevelCell(Clone)/Level/Button/Number \"1\"");
    const std::size_t star = again.output.find("VenueLevelCell(Clone)/Level/Stars/Star1");
    const std::size_t chosen = again.output.find("VenueLevelCell(Clone)/Level/Selected");
    const std::size_t secondCell = again.output.find("VenueLevelCell(Clone)/Level/Button/Number \"2\"");
    ASSERT_NE(firstCell, std::string::npos) << again.output;
    EXPECT_LT(firstCell, star);
    EXPECT_LT(star, chosen);
    EXPECT_LT(chosen, secondCell);
}

TEST_F(NewPlayerTest, ADayThatBeginsOnTheMapCountsTowardsTheLoginEpic) {
    const std::string folder = Folder("player");
    // The first session, then over to the map, where the player quits.
    const std::string toTheMap = Folder("to-the-map.play");
    Files::WriteText(toTheMap, "play " + SourcePath("tests/plays/first_level.play") + R"(
tap List/Frame/Panel/Back
wait-for Hub/View/Buttons/Map 10
wait 1
tap Hub/View/Buttons/Map
wait-for Map/View/Venues/c01/Progress 15
wait 1
)");
    const Outcome first = Play(toTheMap, folder, FirstDay);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const Outcome next = Play("program/map-next-day.play", folder, "2030-03-05T09:00:00Z");
    ASSERT_EQ(next.exitCode, 0) << next.output;
    EXPECT_THAT(next.output, Not(HasSubstr("rror")));
    const Json epics = ReadSavedFile(folder, "Data/save_0.dat").Data().At("progress").At("epics");
    const auto login = std::ranges::find(epics.Items(), Json("login"), [](const Json& epic) { return epic.At("key"); });
    ASSERT_NE(login, epics.Items().end()) << epics.Dump(true);
    EXPECT_EQ(login->At("progress").AsInt(), 2) << "the first day over the hub, the next over the map";
}

TEST_F(NewPlayerTest, TheFirstLevelIsWonInARealWindow) {
    const VirtualDisplay display(Folder("display"));
    ASSERT_TRUE(display.IsOpen());
    const std::string folder = Folder("player");
    ChildProcess game(CommandLine("first_level.play", folder, FirstDay), folder + ".output");
    EXPECT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_THAT(game.Output(), Not(HasSubstr("rror")));

    EXPECT_GT(StarsOfLevel(ReadSavedFile(folder, "Data/save_0.dat").Data(), "l01"), 0) << "the level was won";
}

/// A new player who reads: each of Veska's lines read for 8 seconds before the tap that it asks for, or the first line
/// left up for two minutes and the rest read so, without a window and in one. The shop waits for each line, so the
/// first level is won on the first try: the play waits for the win, and a lost level shows no win.
class NewPlayerAtAReadingPaceTest : public NewPlayerTest,
                                    public testing::WithParamInterface<std::tuple<const char*, bool>> {};

TEST_P(NewPlayerAtAReadingPaceTest, TheFirstLevelIsWonOnTheFirstTry) {
    const auto [pace, windowed] = GetParam();
    const std::string play = Folder("pace.play");
    Files::WriteText(play, Inlined("first_story.play") + Inlined(pace));
    std::optional<VirtualDisplay> display;
    if (windowed) {
        display.emplace(Folder("display"));
        ASSERT_TRUE(display->IsOpen());
    }
    const std::string folder = Folder("player");
    ChildProcess game(windowed ? CommandLine(play, folder, FirstDay) : HeadlessCommandLine(play, folder, FirstDay),
                      folder + ".output");
    ASSERT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_THAT(game.Output(), Not(HasSubstr("rror")));
    EXPECT_GT(StarsOfLevel(ReadSavedFile(folder, "Data/save_0.dat").Data(), "l01"), 0) << "the level was won";
}

INSTANTIATE_TEST_SUITE_P(Paces, NewPlayerAtAReadingPaceTest,
                         testing::Combine(testing::Values("first_shift_reading.play", "first_shift_away.play"),
                                          testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<const char*, bool>>& info) {
                             const std::string pace = std::get<0>(info.param);
                             return std::string(pace == "first_shift_reading.play" ? "EightSecondsALine"
                                                                                   : "TwoMinutesAtTheFirstLine") +
                                    (std::get<1>(info.param) ? "InAWindow" : "WithoutOne");
                         });

// The first level's results as a player who read its lessons meets them, the texts on the screen read five times a
// second from the last serve: the cards come into their row one after another, in its order, and none is seen before
// its turn, nor goes again, up to the worker who joins with the win.
TEST_F(NewPlayerTest, TheFirstResultsCardsComeOneAfterAnotherAtAReadingPace) {
    std::string lines = Inlined("first_story.play");
    const std::string shift = Inlined("first_shift_reading.play");
    const std::string lastServe = "tap Slot1/tonic\n";
    lines += shift.substr(0, shift.rfind(lastServe) + lastServe.size());
    lines += "wait-for Panels/WinPanel(Clone) 30\n";
    for (int read = 0; read < 40; ++read) {
        lines += "wait 0.2\ntexts\n";
    }
    const std::string play = Folder("results.play");
    Files::WriteText(play, lines);
    const Outcome played = Play(play, Folder("player"), FirstDay);
    ASSERT_EQ(played.exitCode, 0) << played.output;

    // Each reading begins with the win panel's title; the cards' amounts follow it in the row's order, with the
    // height of their letters, none while a card is out of sight.
    std::vector<std::vector<std::string>> readings;
    const std::string cardPrefix = "Root/Cards/";
    const std::string amount = "/Face/Amount ";
    for (const std::string& line : SplitLines(played.output)) {
        if (line.starts_with("Root/Panels/WinPanel(Clone)/Title/Level ")) {
            readings.emplace_back();
        } else if (!readings.empty() && line.starts_with(cardPrefix) && line.find(amount) != std::string::npos) {
            readings.back().push_back(line);
        }
    }
    ASSERT_EQ(readings.size(), 40u) << played.output;
    size_t seenBefore = 0;
    for (const std::vector<std::string>& reading : readings) {
        size_t seen = 0;
        for (const std::string& card : reading) {
            const bool isSeen = !card.ends_with(" 0.0px");
            EXPECT_TRUE(!isSeen || seen == static_cast<size_t>(&card - reading.data()))
                << card << " is seen before a card ahead of it in the row";
            seen += isSeen ? 1 : 0;
        }
        EXPECT_GE(seen, seenBefore) << "a card seen went out of sight: " << Join(" | ", reading);
        seenBefore = seen;
    }
    EXPECT_EQ(seenBefore, 4u) << "the key, the coins, the experience and the fame";
}

// The second level read as the first was: 8 seconds at each of Veska's lines before its tap and a minute at one line
// of each of its two lessons, the elixir's and the thief's, without a window and in one. The shop waits for each line,
// so it is won on the first try.
class SecondLevelAtAReadingPaceTest : public NewPlayerTest, public testing::WithParamInterface<bool> {};

TEST_P(SecondLevelAtAReadingPaceTest, TheSecondLevelIsWonOnTheFirstTry) {
    const bool windowed = GetParam();
    const std::string first = Folder("first.play");
    Files::WriteText(first, Inlined("first_level.play"));
    const std::string second = Folder("second.play");
    Files::WriteText(second, Inlined("second_level_reading.play"));
    std::optional<VirtualDisplay> display;
    if (windowed) {
        display.emplace(Folder("display"));
        ASSERT_TRUE(display->IsOpen());
    }
    const std::string folder = Folder("player");
    const Outcome played = Play(first, folder, FirstDay);
    ASSERT_EQ(played.exitCode, 0) << played.output;
    const char* later = "2030-03-04T10:00:00Z";
    ChildProcess game(windowed ? CommandLine(second, folder, later) : HeadlessCommandLine(second, folder, later),
                      folder + ".output");
    // In a window the play's minutes at Veska's lines pass in real time, on a busy machine slowly.
    ASSERT_EQ(game.Wait(std::chrono::minutes(8)), 0) << game.Output();
    EXPECT_THAT(game.Output(), Not(HasSubstr("rror")));
    EXPECT_GT(StarsOfLevel(ReadSavedFile(folder, "Data/save_0.dat").Data(), "l02"), 0) << "the level was won";
}

INSTANTIATE_TEST_SUITE_P(Windows, SecondLevelAtAReadingPaceTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "InAWindow" : "WithoutOne");
                         });

// The second level with the worker who joined with the first win, Tansy, taken from the workers panel after its cards
// were read: her lesson comes as her spirit leaves for the bar, read as the others are, and her hum, set going as the
// first patron waits, shows at that patron's hearts. The shop waits for each line, so it is won on the first try. It
// runs without a window only: in one, its minutes at Veska's lines pass in real time, longer than a test may take, and
// the second level's own play shows the window's road at the same pace. She was there for the win, so the results
// show her card and her gauge moves by the level's proficiency.
TEST_F(NewPlayerTest, TheWorkersLessonComesAtAReadingPaceAndTheSecondLevelIsWonOnTheFirstTry) {
    const std::string first = Folder("first.play");
    Files::WriteText(first, Inlined("first_level.play"));
    const std::string second = Folder("second.play");
    Files::WriteText(second, Inlined("second_level_with_a_worker.play"));
    const std::string folder = Folder("player");
    const Outcome played = Play(first, folder, FirstDay);
    ASSERT_EQ(played.exitCode, 0) << played.output;
    ChildProcess game(HeadlessCommandLine(second, folder, LaterThatDay), folder + ".output");
    ASSERT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_THAT(game.Output(), Not(HasSubstr("rror")));
    EXPECT_THAT(game.Output(), HasSubstr("Shop/Left/Hearts/Calm/CalmingHumEffect(Clone)/Look\n"))
        << "the hum is seen at the waiting patron's hearts";
    const Json record = ReadSavedFile(folder, "Data/save_0.dat").Data();
    EXPECT_GT(StarsOfLevel(record, "l02"), 0) << "the level was won";
    const Json& tutorials = record.At("onboarding").At("tutorials");
    ASSERT_TRUE(tutorials.IsArray());
    EXPECT_EQ(std::ranges::count(tutorials.Items(), Json("first_worker")), 1) << "her lesson was had, once";
    EXPECT_THAT(game.Output(), HasSubstr("Workers/Panel/Cards/WorkerCard(Clone)/Portrait/TansyPortrait(Clone)\n"))
        << "her card on the results, with her face";
    int points = -1;
    for (const Json& worker : record.At("inventory").At("workers").Items()) {
        if (worker.At("key") == Json("tansy")) {
            points = worker.At("resources").Items().front().Items().back().At("quantity").AsInt();
        }
    }
    EXPECT_EQ(points, 5) << "the won level's proficiency moves her gauge";
}

// The third level read as the first two were, by a player who won them so: 8 seconds at each of Veska's lines before
// its tap and a minute at one line of its lesson, that of its goal of hearts, without a window and in one. The elixirs
// are made as the second level taught, and the level is won on the first try.
class ThirdLevelAtAReadingPaceTest : public NewPlayerTest, public testing::WithParamInterface<bool> {};

TEST_P(ThirdLevelAtAReadingPaceTest, TheThirdLevelIsWonOnTheFirstTryWithItsGoalOfHeartsExplained) {
    const bool windowed = GetParam();
    const std::string folder = Folder("player");
    for (const auto& [play, now] :
         {std::pair("first_level.play", FirstDay), std::pair("second_level_reading.play", "2030-03-04T10:00:00Z")}) {
        const std::string file = Folder(play);
        Files::WriteText(file, Inlined(play));
        const Outcome played = Play(file, folder, now);
        ASSERT_EQ(played.exitCode, 0) << played.output;
    }
    const std::string third = Folder("third.play");
    Files::WriteText(third, Inlined("third_level_reading.play"));
    std::optional<VirtualDisplay> display;
    if (windowed) {
        display.emplace(Folder("display"));
        ASSERT_TRUE(display->IsOpen());
    }
    const char* later = "2030-03-04T11:00:00Z";
    ChildProcess game(windowed ? CommandLine(third, folder, later) : HeadlessCommandLine(third, folder, later),
                      folder + ".output");
    ASSERT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_THAT(game.Output(), Not(HasSubstr("rror")));
    const Json record = ReadSavedFile(folder, "Data/save_0.dat").Data();
    EXPECT_GT(StarsOfLevel(record, "l03"), 0) << "the level was won";
    const Json& tutorials = record.At("onboarding").At("tutorials");
    ASSERT_TRUE(tutorials.IsArray());
    EXPECT_EQ(std::ranges::count(tutorials.Items(), Json("first_hearts")), 1) << "its lesson was heard to the end";
}

INSTANTIATE_TEST_SUITE_P(Windows, ThirdLevelAtAReadingPaceTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "InAWindow" : "WithoutOne");
                         });

TEST_F(NewPlayerTest, AQuestThatALevelOpensCountsFromTheNextLevelOnAndSaysSo) {
    const std::string folder = Folder("player");
    const Outcome outcome = Play("program/quests-opened-by-a-level.play", folder, FirstDay);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    const std::string hearts = "WinPanel(Clone)/Figures/Hearts/Count \"";
    const std::size_t shown = outcome.output.find(hearts);
    ASSERT_NE(shown, std::string::npos) << outcome.output;
    const int heartsOfTheSecondLevel = std::stoi(outcome.output.substr(shown + hearts.size()));

    // The first level opened "warm_hearts", so the second level's hearts are its own.
    const Json record = ReadSavedFile(folder, "Data/save_0.dat").Data();
    const Json& chapter = record.At("progress").At("seasons").Items().front().At("chapters").Items().front();
    std::map<std::string, std::int64_t> progress;
    for (const Json& quest : chapter.At("quests").Items()) {
        progress[quest.At("key").AsString()] = quest.At("progress").AsInt();
    }
    EXPECT_EQ(progress["warm_hearts"], heartsOfTheSecondLevel) << "the hearts that the results showed";
    EXPECT_EQ(progress["good_word"], 0) << "opened by the second level, it counts the levels won after it";
    EXPECT_THAT(outcome.output, HasSubstr("Description \"Once open, win 2 levels in the Tipsy Cauldron.\"\n"
                                          "Screen/Panel/List/Content/Section/QuestCell(Clone)/Trophies"))
        << "its text says what it counts";
}

TEST_F(NewPlayerTest, TheSameSeedClockAndPlayGiveTheSameSave) {
    ASSERT_EQ(Play("first_level.play", Folder("one"), FirstDay).exitCode, 0);
    ASSERT_EQ(Play("first_level.play", Folder("two"), FirstDay).exitCode, 0);
    const std::string save = DecodedSave(Folder("one"));
    EXPECT_THAT(save, HasSubstr("\"l01\"")) << "the first level's record is in it";
    EXPECT_EQ(save, DecodedSave(Folder("two")));

    // The save slots show the summary: the coins of the season that a new player starts in.
    const Json summary = ReadSavedFile(Folder("one"), "Data/save_0.dat.meta").Data();
    EXPECT_GT(summary.At("coins").AsInt(), 0) << summary.Dump(true);
}

TEST_F(NewPlayerTest, AKillAtAnyMomentLosesAtMostTheSaveInProgress) {
    // The moments are the game's own changes to its user folder, spread over the whole run: those of each save of the
    // slot, its summary and their backups and temporary files, and those of the device's state and the keys. The game
    // is held just before the change, so that what the folder holds then is what the kill leaves, however slow the
    // machine.
    // The first level without its screenshots, which other runs of it beside this test write to the same files.
    const std::string play = Folder("first_level.play");
    std::string lines;
    // The files it plays are named from its own folder.
    for (const std::string& line : SplitLines(Files::ReadText(SourcePath("tests/plays/first_level.play")))) {
        if (line.starts_with("play ")) {
            lines += "play " + SourcePath("tests/plays/" + line.substr(5)) + "\n";
        } else {
            lines += line.starts_with("screenshot ") ? "" : line + "\n";
        }
    }
    Files::WriteText(play, lines);
    const std::string whole = Folder("whole");
    ChildProcess counted(HeadlessCommandLine(play, whole, FirstDay), whole + ".output",
                         ChildProcess::Watch::FileChanges);
    const int changes = counted.CountFileChanges(whole);
    ASSERT_EQ(counted.Wait(), 0) << counted.Output();
    constexpr int Moments = 40;
    ASSERT_GT(changes, Moments);

    const auto isWriting = [](const std::string& folder) {
        for (const std::string file : {"/Data/save_0.dat.tmp", "/Data/save_0.dat.meta.tmp"}) {
            if (Files::Exists(folder + file) || Files::Exists(folder + file + ".partial")) {
                return true;
            }
        }
        return false;
    };
    const auto stars = [this](const std::string& folder, const std::string& file) {
        return Files::Exists(folder + "/" + file) ? StarsOfLevel(ReadSavedFile(folder, file).Data(), "l01") : 0;
    };
    bool isWon = false;
    int writesCut = 0;
    for (int moment = 1; moment <= Moments; ++moment) {
        const int change = changes * moment / (Moments + 1);
        SCOPED_TRACE("before change " + std::to_string(change) + " of " + std::to_string(changes));
        const std::string folder = Folder("cut" + std::to_string(moment));
        const std::string slot = folder + "/Data/save_0.dat";
        ChildProcess game(HeadlessCommandLine(play, folder, FirstDay), folder + ".output",
                          ChildProcess::Watch::FileChanges);
        ASSERT_TRUE(game.HoldBeforeFileChange(folder, change)) << "the run made as many changes as the whole one\n"
                                                               << game.Output();
        // The slot is replaced whole or not at all, so these bytes are one save; once a save holds the level's star,
        // the kill must not lose it.
        const std::optional<Bytes> before = Files::Exists(slot) ? std::optional(Files::ReadBytes(slot)) : std::nullopt;
        writesCut += isWriting(folder) ? 1 : 0;
        ASSERT_TRUE(game.Kill());
        if (before) {
            const std::string kept = "Data/before.dat";
            Files::WriteBytes(folder + "/" + kept, *before);
            const int starsBefore = stars(folder, kept);
            Files::Delete(folder + "/" + kept);
            const int starsAfter = stars(folder, "Data/save_0.dat");
            EXPECT_GE(starsAfter, starsBefore) << "a kill lost more than the save that it cut short";
            isWon = isWon || starsAfter > 0;
        }
        ExpectToPlayOn(folder);
    }
    EXPECT_GE(writesCut, 8) << "the kills came in the middle of saves";
    EXPECT_TRUE(isWon) << "a save after the level's own was cut short too";
    RecordProperty("changes", changes);
    RecordProperty("writesCut", writesCut);
}

/// What a new player's first session has left in the save: the lessons completed and the stories seen.
struct Road {
    bool hasOpeningStory = false;
    bool isLevelWon = false;
    bool hasStoryAfterIt = false;
    bool isHubLessonDone = false;
    std::vector<std::string> lessons;
};

/// The game itself, down a new player's first session: the opening story, the first level with its lessons, its
/// results, the story after it and the hub's first lesson, each saved where the road saves; and the program
/// killed along the road, which starts again where the save stands.
class ProgramFirstSessionTest : public NewPlayerTest {
protected:
    Road RoadIn(const std::string& folder) const {
        Road road;
        if (!Files::Exists(folder + "/Data/save_0.dat")) {
            return road;
        }
        const Json record = ReadSavedFile(folder, "Data/save_0.dat").Data();
        const Json& tutorials = record.At("onboarding").At("tutorials");
        for (const Json& tutorial : tutorials.IsArray() ? tutorials.Items() : std::vector<Json>{}) {
            road.lessons.push_back(tutorial.AsString());
        }
        const std::string progress = record.At("progress").Dump(false);
        road.hasOpeningStory = progress.find("\"opening_day\"") != std::string::npos;
        road.hasStoryAfterIt = progress.find("\"first_day_done\"") != std::string::npos;
        road.isLevelWon = StarsOfLevel(record, "l01") > 0;
        road.isHubLessonDone = std::ranges::find(road.lessons, "hub_welcome") != road.lessons.end();
        return road;
    }

    /// The rest of the road from where the save stands: the title's Play leads to what is still due. The day's login
    /// calendar is left out, since a run cut after the hub's first visit may have taken its day with it.
    std::string RestOfTheRoad(const Road& road) const {
        const auto play = [](const std::string& name) { return "play " + SourcePath("tests/plays/" + name) + "\n"; };
        std::string rest;
        if (!road.hasOpeningStory) {
            rest = play("first_story.play");
        } else {
            rest = "wait-for Title/Play 10\nwait 0.5\ntap Title/Play\n";
        }
        if (!road.isLevelWon) {
            rest += play("first_shift.play") + play("first_shift_story.play") + play("first_hub_lesson.play");
        } else if (!road.isHubLessonDone) {
            rest += (road.hasStoryAfterIt ? "" : play("first_shift_story.play")) + play("first_hub_lesson.play");
        } else {
            rest += "wait-for Hub/View/Buttons/Play 15\n";
        }
        return rest + "wait 2\ntree\n";
    }
};

TEST_F(ProgramFirstSessionTest, TheRoadGoesFromTheOpeningStoryThroughTheFirstLevelToTheHubsLessonAndIsSaved) {
    const std::string folder = Folder("player");
    const Outcome outcome = Play("first_level.play", folder, FirstDay);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, Not(HasSubstr("rror")));
    EXPECT_THAT(outcome.output, Not(HasSubstr("Screen/Box/Panel/Line"))) << "the hub's lesson is over";

    const Road road = RoadIn(folder);
    EXPECT_TRUE(road.hasOpeningStory && road.hasStoryAfterIt) << "both stories are recorded as seen";
    EXPECT_TRUE(road.isLevelWon);
    EXPECT_THAT(road.lessons, testing::UnorderedElementsAre("first_shift", "hub_welcome"));
    const Json record = ReadSavedFile(folder, "Data/save_0.dat").Data();
    EXPECT_EQ(record.At("profile").At("name"), Json("Keeper")) << "the name window left blank gives the default";

    // Once the road is done the hub is the player's own: the next start shows it and nothing over it.
    const Outcome again = Play("back_to_the_hub.play", folder, LaterThatDay);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_THAT(again.output, Not(HasSubstr("Screen/Frame")));
    EXPECT_THAT(again.output, Not(HasSubstr("Screen/Box")));
    EXPECT_THAT(again.output, Not(HasSubstr("HUD/Sign")));
}

TEST_F(ProgramFirstSessionTest, AKillAlongTheRoadStartsAgainWhereTheSaveStandsAndSavesAfterwards) {
    // The moments are the game's own changes to its user folder, spread over the whole road; the game is held just
    // before the change, so that what the folder holds then is what the kill leaves, however slow the machine.
    const std::string whole = Folder("whole");
    ChildProcess counted(HeadlessCommandLine("first_level.play", whole, FirstDay), whole + ".output",
                         ChildProcess::Watch::FileChanges);
    const int changes = counted.CountFileChanges(whole);
    ASSERT_EQ(counted.Wait(), 0) << counted.Output();
    // Most changes come after the level, as the hub saves; the level's lessons hold saving back.
    constexpr std::array Moments{0.1, 0.3, 0.38, 0.45, 0.7, 0.95};
    ASSERT_GT(changes, static_cast<int>(Moments.size()));

    std::vector<std::string> states;
    for (std::size_t moment = 0; moment < Moments.size(); ++moment) {
        const int change = static_cast<int>(changes * Moments[moment]);
        SCOPED_TRACE("before change " + std::to_string(change) + " of " + std::to_string(changes));
        const std::string folder = Folder("cut" + std::to_string(moment));
        {
            ChildProcess game(HeadlessCommandLine("first_level.play", folder, FirstDay), folder + ".output",
                              ChildProcess::Watch::FileChanges);
            ASSERT_TRUE(game.HoldBeforeFileChange(folder, change)) << game.Output();
            ASSERT_TRUE(game.Kill());
        }
        const Road killed = RoadIn(folder);
        // A lesson cut short is not counted done: the hub's lesson is recorded only with its last step, which comes
        // after the level's win.
        if (!killed.isLevelWon) {
            EXPECT_FALSE(killed.isHubLessonDone);
        }
        states.push_back(Format("{0}{1}{2}{3}", killed.hasOpeningStory ? "S" : "-", killed.isLevelWon ? "W" : "-",
                                killed.hasStoryAfterIt ? "S" : "-", killed.isHubLessonDone ? "L" : "-"));

        // The game starts again on what is still due, and the road saves to its end.
        const std::string rest = folder + ".rest.play";
        Files::WriteText(rest, RestOfTheRoad(killed));
        const Outcome after = Play(rest, folder, FirstDay);
        EXPECT_EQ(after.exitCode, 0) << states.back() << "\n" << after.output;
        EXPECT_THAT(after.output, Not(HasSubstr("rror"))) << after.output;
        const Road done = RoadIn(folder);
        EXPECT_TRUE(done.hasOpeningStory && done.isLevelWon && done.hasStoryAfterIt && done.isHubLessonDone)
            << "from " << states.back();
    }
    // The moments fall before the level, after its win and after the hub's lesson.
    EXPECT_NE(std::ranges::find(states, "----"), states.end()) << testing::PrintToString(states);
    EXPECT_TRUE(std::ranges::any_of(states, [](const std::string& state) { return state[1] == 'W'; }))
        << testing::PrintToString(states);
    RecordProperty("roads", testing::PrintToString(states));
}

} // namespace

} // namespace Quill::Testing
