#include "Engine/Core/Json.h"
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
