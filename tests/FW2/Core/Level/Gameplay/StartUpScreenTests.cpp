/*
 * Loads the splash and title screens from small JSON scenes and checks when they hand on. The
 * scenes' events switch on marker objects under /Heard in place of C++ callbacks, and the
 * fixture's Heard() reads those markers and switches them off again, so a call reports what has
 * come since the one before.
 */
#include "FW2/Core/Level/Gameplay/TimelineSceneController.h"
#include "Trellis/Support/KernelTest.h"

namespace Quill::Testing {

namespace {

using namespace FW2;

class StartUpScreenTest : public KernelTest {
protected:
    // Names come in the order of the children, not of the events, each with a space behind it: one
    // mark raised gives "Developer ".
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
    // The title scene is registered before the splash loads, since the splash's preset loader asks
    // for it by its key. Its single object shows whether it has come.
    AddGameScene(GameScene::Title, R"({"/TitleShown": {}})");
    LoadGameScene(GameScene::Splash, R"json({"/Heard": {"/Developer": {"active": false}, "/Ended": {"active": false}},
      "/Controller": {
        "SplashSceneController": {"gameSceneKey": "Splash", "initializationSequence": ["OnObjectsLoaded"],
          "director": "/Director", "nextSceneLoader": ".",
          "onSplashEnded": ["/Heard/Ended:SetActive(true)"]},
        "GameScenePresetLoader": {"gameScenePreset": "Title"}},
      "/Director": {"TimelinePlayer": {"timeline": "@Logos", "receiver": "/Controller",
        "signals": {"developer": ["/Heard/Developer:SetActive(true)", "/Controller:OnDeveloperLogoStarted"]}}}})json");
    // 0.7 seconds lies between the developer signal at 0.5 and the end marker at 1.0, so only the
    // first mark is up. Find throws for an object that is not loaded, which is how the missing
    // title scene is seen.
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
        // Reading clears the mark, so each choice has to raise it anew on the same controller.
        EXPECT_EQ(Heard(), "Played ");
    }
}

} // namespace

} // namespace Quill::Testing
