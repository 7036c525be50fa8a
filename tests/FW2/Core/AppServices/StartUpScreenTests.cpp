#include "FW2/Core/AppServices/Screens/TimelineSceneController.h"
#include "FW2/Core/Scenes/SaveSlots/SaveSessionProgressIndicator.h"
#include "FW2/Core/Widgets/ColorApplicator.h"
#include "Trellis/Support/KernelTest.h"

namespace Quill::Testing {

namespace {

using namespace FW2;

class StartUpScreenTest : public KernelTest {
protected:
    std::string Heard() {
        std::string heard;
        for (const Handle<SceneObject>& mark : Find("Heard")->Children()) {
            if (mark->IsActiveSelf()) {
                heard += mark->Name() + " ";
                mark->SetActive(false);
            }
        }
        return heard;
    }
};

TEST_F(StartUpScreenTest, TheSplashEndsAtItsEndMarkerAndHandsOn) {
    AddFile("Logos.json", R"({"$type": "Timeline", "tracks": [{"$type": "TimelineTrack", "markers": [
        {"$type": "SignalMarker", "time": 0.5, "signal": "developer"},
        {"$type": "TimelineEndMarker", "time": 1.0}]}]})");
    AddGameScene(GameScene::Title, R"({"/TitleShown": {}})");
    LoadGameScene(GameScene::Splash, R"json({"/Heard": {"/Developer": {"active": false}, "/Ended": {"active": false}},
      "/Controller": {
        "SplashSceneController": {"gameSceneKey": "Splash", "initializationSequence": ["OnObjectsLoaded"],
          "director": "/Director", "nextSceneLoader": ".",
          "onSplashEnded": ["/Heard/Ended:SetActive(true)"]},
        "GameScenePresetLoader": {"gameScenePreset": "Title"}},
      "/Director": {"TimelinePlayer": {"timeline": "@Logos", "receiver": "/Controller",
        "signals": {"developer": ["/Heard/Developer:SetActive(true)", "/Controller:OnDeveloperLogoStarted"]}}}})json");
    StepSeconds(0.7f);
    EXPECT_EQ(Heard(), "Developer ");
    EXPECT_ANY_THROW(Find("TitleShown"));

    // The end is announced before the next screen is asked for.
    ASSERT_TRUE(StepUntil([this] { return Find("Heard/Ended")->IsActiveSelf(); }));
    EXPECT_ANY_THROW(Find("TitleShown"));
    Step(10);
    EXPECT_TRUE(Find("TitleShown"));
}

TEST_F(StartUpScreenTest, TheTitlePlaysOnceForEachChoice) {
    const auto title = LoadGameScene(GameScene::Title, R"json({"/Heard": {"/Played": {"active": false}},
      "/Controller": {"TitleSceneController": {"gameSceneKey": "Title", "view": "/Root",
        "initializationSequence": ["OnObjectsLoaded"], "play": "/Heard/Played:SetActive(true)"}},
      "/Root": {"UIView": {}, "UINavigationStack": {"viewStack": ["."]}}})json")
                           .Cast<TitleSceneController>();
    for (const auto choose :
         {&TitleSceneController::OnNewGame, &TitleSceneController::OnContinueGame, &TitleSceneController::OnLoadGame}) {
        ((*title).*choose)();
        EXPECT_EQ(Heard(), "Played ");
    }
}

TEST_F(StartUpScreenTest, AHoldBarFillsInItsTimeAndCountsWholeSeconds) {
    LoadScene(R"json({"/Canvas": {"Canvas": {}, "/Bar": {"anchor": "center", "size": [400, 40],
        "SaveSessionProgressIndicator": {"minSize": 20, "emptyMarker": "Empty", "fullMarker": "Full",
          "fillMarker": "Fill", "timeToFill": 2, "progressStringEvent": "Seconds"},
        "/Empty": {"anchor": "left"}, "/Full": {"anchor": "right"}, "/Fill": {"anchor": "left", "size": [0, 40]},
        "/Seconds": {"Text": {}, "LocalizedText": {"string": {"key": "saveslots.hold",
                                                              "variables": {"SECOND_TIME": 0}}}}}}})json");
    const Handle<SaveSessionProgressIndicator> bar = Find<SaveSessionProgressIndicator>("Bar");
    const auto width = [this] { return Find("Fill")->GetRectTransform()->Size().x; };
    StepSeconds(1.0f);
    EXPECT_NEAR(width(), 210.0f, 4.0f);
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(width(), 400.0f);
    EXPECT_LT(bar->DisplayProgress(), 100.0f);

    bar->SetDisplayProgress(-1.0f);
    EXPECT_FLOAT_EQ(width(), 20.0f);
    for (const auto& [seconds, shown] : {std::pair{2.5f, "Hold 2"}, {3.5f, "Hold 4"}, {2.4f, "Hold 2"}}) {
        bar->SetTime(seconds);
        EXPECT_EQ(Find<Text>("Seconds")->GetText(), shown);
    }
}

TEST_F(StartUpScreenTest, ATintComesOffAgainAndAppliesOnceWhenAsked) {
    LoadScene(R"json({"/Slot": {"ColorApplicator": {"color": "#808080", "applicatorMode": "PreventMultipleApplications",
        "images": ["Face"]}, "/Face": {"Image": {}}},
      "/Twice": {"ColorApplicator": {"color": "#808080", "images": ["Face"]}, "/Face": {"Image": {}}}})json");
    const Handle<ColorApplicator> slot = Find<ColorApplicator>("Slot");
    const auto face = [this](const std::string& path) { return Find<Graphic>(path + "/Face")->Color().r; };
    slot->ApplyInverseColor();
    EXPECT_FLOAT_EQ(face("Slot"), 1.0f);
    slot->ApplyColor();
    slot->ApplyColor();
    EXPECT_NEAR(face("Slot"), 0.5f, 0.01f);
    slot->ApplyInverseColor();
    EXPECT_NEAR(face("Slot"), 1.0f, 0.0001f);

    Find<ColorApplicator>("Twice")->ApplyColor();
    Find<ColorApplicator>("Twice")->ApplyColor();
    EXPECT_NEAR(face("Twice"), 0.25f, 0.01f);
}

} // namespace

} // namespace Quill::Testing
