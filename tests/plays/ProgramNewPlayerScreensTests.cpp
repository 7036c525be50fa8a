#include "Engine/Core/Json.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Graphics/ImageCodec.h"
#include "Engine/IO/Files.h"
#include "Engine/Text/Localization.h"
#include "Host/Drawing/DrawingPorts.h"
#include "Support/ChildProcess.h"
#include "Support/EngineTest.h"
#include "Support/SourceTree.h"

#include <gmock/gmock.h>

#include <cctype>
#include <string>
#include <vector>

namespace Quill::Testing {

namespace {

using testing::HasSubstr;
using testing::Not;

/// One screen as a new player first meets it: the first session played from an empty user folder, then the game
/// started again later that day, in French where it says so, and the play's screen opened, at a window size.
struct ScreenPlay {
    const char* play;
    const char* size;
    /// "en" or "fr".
    const char* locale = "en";
};

/// The program played by a new player, who plays the first session and then starts the game again.
class NewPlayerProgramTest : public EngineTest {
protected:
    std::string Folder() const { return UserFolder() + "/player"; }

    /// As the language window leaves it, for the next start.
    void SpeakAtTheNextStart(const std::string& locale) const {
        const std::string path = Folder() + "/settings.json";
        Json settings = Json::Parse(Files::ReadText(path));
        settings.Set(Localization::LocaleSettingKey, Json(locale));
        Files::WriteText(path, settings.Dump(true));
    }

    int Play(const std::string& play, const char* size, const char* now, std::string& output) const {
        const std::string folder = Folder();
        ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", folder, "--size",
                              size, "--seed", "1", "--now", now, "--play", SourcePath("tests/plays/" + play),
                              "--headless"},
                             folder + ".output");
        const int exitCode = process.Wait();
        output = process.Output();
        return exitCode;
    }

    /// A screenshot that a play took.
    Bitmap Screenshot(const std::string& name) const {
        Host::ProvideDrawingPorts();
        return GetPort<IImageCodec>().Decode(Files::ReadBytes(Folder() + ".output.folder/screenshots/" + name));
    }
};

class ProgramNewPlayerScreensTest : public NewPlayerProgramTest, public testing::WithParamInterface<ScreenPlay> {};

using ProgramWideWindowTest = NewPlayerProgramTest;

/// How many pixels of the picture are not black outside the columns from `left` on, `width` of them.
int LitPixelsBeside(const Bitmap& picture, int left, int width) {
    int lit = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Color32 pixel = picture.At(x, y);
            const bool isBeside = x < left || x >= left + width;
            lit += isBeside && (pixel.r != 0 || pixel.g != 0 || pixel.b != 0) ? 1 : 0;
        }
    }
    return lit;
}

TEST_P(ProgramNewPlayerScreensTest, TheScreenShowsWhatItsPlayExpects) {
    std::string output;
    ASSERT_EQ(Play("first_level.play", "540x960", "2030-03-04T09:00:00Z", output), 0) << output;
    if (std::string(GetParam().locale) != "en") {
        SpeakAtTheNextStart(GetParam().locale);
    }
    ASSERT_EQ(
        Play(std::string("program/") + GetParam().play + ".play", GetParam().size, "2030-03-04T10:00:00Z", output), 0)
        << output;
    EXPECT_THAT(output, Not(HasSubstr("rror"))) << output;
}

TEST_F(ProgramWideWindowTest, ALevelShowsTheFrameAloneWithBlackBesideItAsThePauseWindowDimsIt) {
    std::string output;
    ASSERT_EQ(Play("first_level.play", "540x960", "2030-03-04T09:00:00Z", output), 0) << output;
    ASSERT_EQ(Play("program/landscape-level.play", "1280x720", "2030-03-04T10:00:00Z", output), 0) << output;
    // A frame of the 1080 by 1920 layout is 405 pixels wide at a height of 720, from the 437th column.
    for (const char* name : {"landscape-level-01-shop.png", "landscape-level-02-paused.png"}) {
        SCOPED_TRACE(name);
        const Bitmap shot = Screenshot(name);
        ASSERT_EQ(shot.Width(), 1280);
        EXPECT_EQ(LitPixelsBeside(shot, 437, 405), 0) << "nothing of the shop is drawn beside the frame";
        EXPECT_GT(LitPixelsBeside(shot, 438, 403), 0) << "the shop runs to the frame's edges";
    }
}

/// The first level played to its results in English and in French, by the plays of the first session without the
/// texts they expect, which are English.
class ProgramFirstLevelInEitherLanguageTest : public EngineTest {
protected:
    /// Where a play of that name lands, with the plays it names beside it.
    std::string PlayPath(const std::string& name) const { return UserFolder() + "/plays/" + name; }

    void CopyWithoutExpectedTexts(const std::string& play) const {
        std::string copy;
        for (const std::string& line : Split(Files::ReadText(SourcePath("tests/plays/" + play)), '\n')) {
            // The shift's play goes on past its results.
            if (line == "tap Buttons/Continue") {
                break;
            }
            if (!line.starts_with("expect-text ")) {
                copy += line + "\n";
            }
        }
        Files::WriteText(PlayPath(play), copy);
    }

    /// The fame on the results' card, after `before` was played on the title.
    std::string FameOfTheFirstLevel(const std::string& locale, const std::string& before) const {
        for (const char* play :
             {"first_story.play", "first_shift.play", "level/first-goal.play", "level/first-lesson.play"}) {
            CopyWithoutExpectedTexts(play);
        }
        const std::string name = locale + ".play";
        Files::WriteText(PlayPath(name), before + "play first_story.play\nplay first_shift.play\ntree\n");
        const std::string folder = UserFolder() + "/" + locale;
        ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", folder, "--size",
                              "540x960", "--seed", "1", "--now", "2030-03-04T09:00:00Z", "--play", PlayPath(name),
                              "--headless"},
                             folder + ".output");
        EXPECT_EQ(process.Wait(), 0) << process.Output();
        const std::string output = process.Output();
        const std::string card = "FameCard(Clone)/Face/Amount \"";
        const std::size_t start = output.find(card);
        if (start == std::string::npos) {
            ADD_FAILURE() << "no fame card on the results\n" << output;
            return "";
        }
        const std::size_t amount = start + card.size();
        return output.substr(amount, output.find('"', amount) - amount);
    }
};

TEST_F(ProgramFirstLevelInEitherLanguageTest, APlayerWhoChoseFrenchOnTheTitleWinsTheSameFame) {
    // Choosing French opens the settings and the language window and makes the title again: more screens than the
    // English player opens, none of which may change who comes into the shop.
    const std::string french = "wait-for Title/Play 10\n"
                               "wait 0.5\n"
                               "tap Title/Settings\n"
                               "wait-for Screen/Panel/Save 10\n"
                               "wait 0.6\n"
                               "tap Screen/Panel/Choices/Language/Change\n"
                               "wait-for LanguageWindow(Clone)/Panel/Second 5\n"
                               "wait 0.5\n"
                               "tap LanguageWindow(Clone)/Panel/Second\n"
                               "wait 0.3\n"
                               "tap LanguageWindow(Clone)/Panel/Confirm\n"
                               "wait-for Title/Play 10\n"
                               "expect-text Title/Play \"Jouer\"\n"
                               "wait 1\n";
    const std::string english = FameOfTheFirstLevel("en", "");
    EXPECT_EQ(english, "5") << "Maple twice and Corvin, each with the fame of their rarity";
    EXPECT_EQ(FameOfTheFirstLevel("fr", french), english);
}

std::string NameOf(const testing::TestParamInfo<ScreenPlay>& info) {
    std::string name;
    bool upper = true;
    for (const char* letter = info.param.play; *letter != '\0'; ++letter) {
        if (*letter == '-') {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*letter))) : *letter;
        upper = false;
    }
    return name + (std::string(info.param.size) == "540x960" ? "" : "Landscape") +
           (std::string(info.param.locale) == "en" ? "" : "InFrench");
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ProgramNewPlayerScreensTest,
    testing::Values(ScreenPlay{"patron-not-yet-won", "540x960"}, ScreenPlay{"level-list-open-worker-places", "540x960"},
                    ScreenPlay{"potluck-vouchers", "540x960"}, ScreenPlay{"rank-to-claim", "540x960"},
                    ScreenPlay{"pause-recipes", "540x960"}, ScreenPlay{"tool-upgrade-level-up", "540x960"},
                    ScreenPlay{"results-tip", "540x960"}, ScreenPlay{"worker-picker", "540x960"},
                    ScreenPlay{"landscape-hub", "1280x720"}, ScreenPlay{"landscape-title-signed-in", "1280x720"},
                    ScreenPlay{"french-names", "540x960", "fr"}),
    NameOf);

} // namespace

} // namespace Quill::Testing
