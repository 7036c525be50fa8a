/*
 * Checks when the results figures animate, using one test skeleton whose animations are mapped to
 * the keys that the views ask for. The star view takes its cues from published session events: the
 * end of the workers' hiding, then the showing of the results content. The figures also depend on
 * the skeleton being built, so the order of RebuildFox and the other calls is part of what a test
 * checks. Active flags under Heard record which of a view's actions ran, and Playing names the
 * current animation.
 */
#include "Engine/Animation/Skeleton/TrackEntry.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Events/ScreenSignals.h"
#include "FW2/Core/Hub/Results/ResultsCharacterViews.h"
#include "FW2/Core/Hub/Results/ResultsStarView.h"
#include "SpineExtensions/Support/FigureTest.h"

namespace Quill::FW2 {

namespace {

/// The fox stands in for the star skeleton, Veska and the banner: "star2" and "excited" wave, the idles idle, "play"
/// cheers.
class ResultsFigureTest : public Testing::FigureTest {
protected:
    // A JSON fragment without enclosing braces. Each load appends its view to it, closes the fox
    // and leaves the last object, Heard, open.
    static constexpr std::string_view Commands = R"("SpineSkeletonAnimationController": {},
        "SpineSkeletonAnimator": {"animationCommands": [
            {"key": "star1", "commands": [{"key": "a", "animationName": "walk"}]},
            {"key": "star2", "commands": [{"key": "a", "animationName": "wave"}]},
            {"key": "star2_idle", "commands": [{"key": "a", "animationName": "idle"}]},
            {"key": "excited", "commands": [{"key": "a", "animationName": "wave"}]},
            {"key": "play", "commands": [{"key": "a", "animationName": "cheer"}]}]})";

    /// Three ratings; the two-star one has stars A and B, 0.5 s apart.
    void LoadStars() {
        // The rating picks the entry, so two stars take the second one. Only that entry names an
        // interval of its own, 0.5, which differs from the view's 0.4 so that a test can tell them
        // apart.
        LoadFoxWithoutData(std::string(Commands) + R"json(,
            "ResultsStarView": {"interval": 0.4, "star": {"skeletonController": ".", "skeletonAnimator": "."},
              "animationSequence": [{"starAnimations": ["One"]}, {"starAnimations": ["A", "B"], "animationInterval": 0.5},
                                    {"starAnimations": ["A", "B", "One"]}],
              "starGlow": ["Glow1", "Glow2"],
              "onShowWorkers": "/Heard/Show:SetActive(true)", "onHideWorkers": "/Heard/Hide:SetActive(true)",
              "onAnimateStars": "/Heard/Animate:SetActive(true)"},
            "/One": {"ResultStarAnimation": {"starIntro": ".", "starReveal": "."}, "FeedbackPlayer": {}},
            "/A": {"ResultStarAnimation": {"starIntro": ".", "starReveal": ".", "revealInterval": 0.2},
                   "FeedbackPlayer": {}},
            "/B": {"ResultStarAnimation": {"starIntro": ".", "starReveal": ".", "revealInterval": 0.3},
                   "FeedbackPlayer": {}},
            "/Glow1": {"FeedbackPlayer": {}}, "/Glow2": {"FeedbackPlayer": {}}},
          "/Heard": {"/Show": {"active": false}, "/Hide": {"active": false}, "/Animate": {"active": false})json");
    }

    Handle<ResultsStarView> Stars() { return Find<ResultsStarView>("Fox"); }
    Handle<ResultStarAnimation> StarAt(std::string_view name) {
        return Find<ResultStarAnimation>(Format("Fox/{0}", name));
    }
    bool Heard(std::string_view name) { return Find(Format("Heard/{0}", name))->IsActiveSelf(); }
    bool IsPlaying(std::string_view effect) { return Find<FeedbackPlayer>(Format("Fox/{0}", effect))->IsPlaying(); }
};

TEST_F(ResultsFigureTest, TwoStarsComeInApartIdleOnceBuiltAndTheSecondIsRevealed) {
    LoadStars();
    Stars()->SetResults(2);
    EXPECT_TRUE(Heard("Show"));
    GameSessionEventBroadcaster::Publish(OnHideWorkerEndEventData{});
    EXPECT_TRUE(Heard("Hide"));
    // A star's intro starts one interval after the star before it: A at 0 and B at 0.5 seconds.
    // B's feedback player gets the same delay.
    EXPECT_FLOAT_EQ(StarAt("A")->IntroInterval(), 0.0f);
    EXPECT_FLOAT_EQ(StarAt("B")->IntroInterval(), 0.5f);
    EXPECT_FLOAT_EQ(Find<FeedbackPlayer>("Fox/B")->InitialDelay(), 0.5f);
    Step(3);
    // The skeleton is built only after the results are set, so the idle shows that the view
    // catches up with a late build.
    RebuildFox();
    Step(2);
    EXPECT_EQ(Playing(), "idle");

    GameSessionEventBroadcaster::Publish(ShowResultsContentEventData{});
    // The view's 0.4 s interval lies between the checks at 0.3 s and at 0.5 s after the event.
    StepSeconds(0.3f);
    EXPECT_FALSE(Heard("Animate"));
    StepSeconds(0.2f);
    EXPECT_TRUE(Heard("Animate"));
    EXPECT_EQ(Playing(), "wave");
    // The reveal replaces B's intro delay of 0.5 with its revealInterval of 0.3. A keeps 0 rather
    // than taking its own 0.2, so only the last star of the rating is revealed.
    EXPECT_FLOAT_EQ(Find<FeedbackPlayer>("Fox/B")->InitialDelay(), 0.3f) << "The second star is revealed.";
    EXPECT_FLOAT_EQ(Find<FeedbackPlayer>("Fox/A")->InitialDelay(), 0.0f);
}

TEST_F(ResultsFigureTest, ARatingOutsideTheSequencesAnimatesNothingButStillTellsContent) {
    // Three sequences cover the ratings 1 to 3; 0 and 4 are the nearest values outside that range
    // on either side.
    for (const int stars : {0, 4}) {
        LoadStars();
        RebuildFox();
        Stars()->SetResults(stars);
        GameSessionEventBroadcaster::Publish(OnHideWorkerEndEventData{});
        GameSessionEventBroadcaster::Publish(ShowResultsContentEventData{});
        // A full second is well past the 0.4 s interval, so a silent Animate isn't merely a late
        // one.
        StepSeconds(1.0f);
        EXPECT_TRUE(Heard("Show")) << stars;
        EXPECT_TRUE(Heard("Hide")) << stars;
        EXPECT_FALSE(Heard("Animate")) << stars;
        EXPECT_EQ(Playing(), "nothing") << stars;
        // Both roots go before the next pass, so that Find returns the newly loaded Fox and Heard.
        Destroy(Find("Fox"));
        Destroy(Find("Heard"));
        Step();
    }
}

TEST_F(ResultsFigureTest, VeskaCheersAndTheBannerPlaysOnlyOnceTheirSkeletonIsBuilt) {
    LoadFoxWithoutData(std::string(Commands) + R"json(, "ResultsVeskaView": {"skeletonController": ".",
        "skeletonAnimator": ".", "onHideWorkers": "/Heard:SetActive(true)"}}, "/Heard": {"active": false)json");
    Step(2);
    RebuildFox();
    Step();
    // The key "excited" is mapped to the wave, while the banner's "play" further down is mapped to
    // the cheer.
    EXPECT_EQ(Playing(), "wave");
    GameSessionEventBroadcaster::Publish(OnHideWorkerEndEventData{});
    EXPECT_TRUE(Find("Heard")->IsActiveSelf());
    Destroy(Find("Fox"));
    Destroy(Find("Heard"));
    Step();

    LoadFoxWithoutData(std::string(Commands) + R"json(, "ResultsLoseBannerView": {"skeletonController": ".",
        "skeletonAnimator": ".", "onShowWorkers": "/Heard:SetActive(true)"}}, "/Heard": {"active": false)json");
    Step(2);
    // The banner holds back its onShowWorkers action until the skeleton is built, not just its
    // animation.
    EXPECT_FALSE(Find("Heard")->IsActiveSelf());
    RebuildFox();
    Step();
    EXPECT_EQ(Playing(), "cheer");
    EXPECT_TRUE(Find("Heard")->IsActiveSelf());
}

} // namespace

} // namespace Quill::FW2
