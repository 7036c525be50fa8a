/*
 * Checks how videos are prepared and how a feedback sequence waits for them. Load builds three
 * videos and a sequence that holds, pauses briefly and then notes "moved on"; the tests mark
 * assets as bound, let time pass and compare the notes in order. Binding the asset is what starts
 * a video's preparation, so a video left unbound keeps a sequence that waits for it on hold.
 */
#include "FW2/Core/Widgets/Video/WaitForVideoPreparation.h"
#include "FW2/Core/Widgets/WidgetTest.h"

namespace Quill::Testing {

using namespace FW2;

class VideoTest : public WidgetTest {
protected:
    void SetUp() override {
        // Registered before any scene loads, because the players refer to this clip as
        // @clips/Intro.
        AddFile("clips/Intro.json", R"({"$type": "VideoClip", "still": "@gallery/art/star.svg"})");
    }

    /// "Intro" has a clip, "Broken" none, so every request to prepare it fails.
    void Load(const std::string& waiterFields, const std::string& introFields = "") {
        // The delimiter json is needed because the content holds a parenthesis followed by a
        // quote, which would end a plain raw string. Extra fields are spliced in as text:
        // introFields must bring its own leading comma, while waiterFields must have none at its
        // end.
        LoadScene(R"json({"/Notes": {"NoteTaker": {}},
          "/Intro": {"VideoPlayer": {"clip": "@clips/Intro"},
                     "PreparationAwaitedVideo": {"videoPlayer": "." )json" +
                  introFields + R"json(}},
          "/Outro": {"VideoPlayer": {"clip": "@clips/Intro"}, "PreparationAwaitedVideo": {"videoPlayer": "."}},
          "/Broken": {"VideoPlayer": {}, "PreparationAwaitedVideo": {"videoPlayer": ".", "maxAttempts": 3,
                                                                     "retryInterval": 0}},
          "/Sequence": {"FeedbackPlayer": {"effects": [{"$type": "HoldEffect"}, {"$type": "PauseEffect", "duration": 0.05}],
                                           "onCompleted": "/Notes:Note('moved on')"},
                        "WaitForVideoPreparation": {"targetMMFPlayer": ".", )json" +
                  waiterFields + R"json(,
                                                    "onVideosPrepared": "/Notes:Note('videos prepared')"}}})json");
        // The sequence is already playing when Load returns, so it may be on hold before a test
        // binds its first video.
        Find<FeedbackPlayer>("Sequence")->Play();
    }

    Handle<PreparationAwaitedVideo> Video(const std::string& name) const { return Find<PreparationAwaitedVideo>(name); }
};

TEST_F(VideoTest, AVideoIsAnnouncedOnceWhenThePlayerIsReady) {
    Load(R"("videos": [])", R"(, "preparedNotificationDelay": 0.5)");
    Watch(Video("Intro")->Prepared(), "intro prepared");
    Video("Intro")->MarkAssetBinded();
    Step(2);
    EXPECT_TRUE(Find<VideoPlayer>("Intro")->IsPrepared());
    EXPECT_FALSE(Video("Intro")->IsPrepared());
    // Asking again must not cut the delay short: the video stays unannounced after 0.45 seconds,
    // below the 0.5 set above, and is announced once 0.55 have passed.
    Video("Intro")->PrepareNow();
    StepSeconds(0.45f);
    EXPECT_FALSE(Video("Intro")->IsPrepared());
    StepSeconds(0.1f);
    EXPECT_TRUE(Video("Intro")->IsPrepared());
    // With no videos to wait for, the sequence went on at once.
    EXPECT_EQ(TakeCalls(), (Calls{"moved on", "intro prepared"}));

    // A player that is ready already is announced at once.
    Find<VideoPlayer>("Outro")->Prepare();
    Step(2);
    Watch(Video("Outro")->Prepared(), "outro prepared");
    // No step follows, so the announcement has to come from within this call.
    Video("Outro")->SetAssetBinded(true);
    EXPECT_EQ(TakeCalls(), Calls{"outro prepared"});
}

TEST_F(VideoTest, APlayerThatNeverPreparesIsAskedOnlyAsOftenAsAllowed) {
    Load(R"("videos": [])");
    int failures = 0;
    Find<VideoPlayer>("Broken")->ErrorReceived().Subscribe(this, [&failures] { ++failures; });
    Video("Broken")->MarkAssetBinded();
    // The interval of 0 is taken as a hundredth of a second.
    StepSeconds(0.025f);
    EXPECT_EQ(failures, 2);
    StepSeconds(1.0f);
    // maxAttempts is 3, so a whole further second adds just the one request that was left.
    EXPECT_EQ(failures, 3);
    EXPECT_FALSE(Video("Broken")->IsPrepared());
}

TEST_F(VideoTest, TheSequenceResumesOnlyOnceEveryVideoIsReady) {
    Load(R"("videos": ["/Intro", "/Outro"])");
    // One of two videos is not enough: half a second later the sequence must still be playing,
    // held at its first effect.
    Video("Intro")->MarkAssetBinded();
    StepSeconds(0.5f);
    EXPECT_TRUE(Find<FeedbackPlayer>("Sequence")->IsPlaying());
    Video("Outro")->MarkAssetBinded();
    StepSeconds(0.2f);
    // The sequence has gone on, but "videos prepared" is still missing, as nothing has marked the
    // player as resumed.
    EXPECT_EQ(TakeCalls(), Calls{"moved on"});
    // It keeps resuming until content says the sequence moved on, and then says so once.
    Find<WaitForVideoPreparation>("Sequence")->MarkMmfPlayerResumed();
    StepSeconds(0.2f);
    // Whatever was raised during the wait, this further call must not lead to a second note.
    Find<WaitForVideoPreparation>("Sequence")->InvokeOnVideosPrepared();
    EXPECT_EQ(TakeCalls(), Calls{"videos prepared"});
}

TEST_F(VideoTest, NoVideosOrAVideoThatGaveUpDoNotHoldTheSequenceForGood) {
    for (const std::string videos : {R"("videos": [])", R"("videos": ["/Broken"])"}) {
        Load(videos);
        // In the first round nothing waits for this video; in the second its failed attempts run
        // out, and giving up must release the sequence.
        Video("Broken")->MarkAssetBinded();
        StepSeconds(0.5f);
        EXPECT_EQ(TakeCalls(), Calls{"moved on"}) << videos;
        // Clears the scene by name, so that the next round's lookups find the newly loaded
        // objects.
        for (const char* name : {"Notes", "Intro", "Outro", "Broken", "Sequence"}) {
            DestroyImmediately(Find(name));
        }
    }
}

} // namespace Quill::Testing
