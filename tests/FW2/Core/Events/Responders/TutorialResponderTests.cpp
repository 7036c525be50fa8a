/*
 * Exercises the responders that answer tutorial signals: hands that point at objects, highlights
 * and their masks, interface elements, tool timers and the ongoing or ended state of a tutorial.
 * Send builds a record, gives it a key and publishes it on the session broadcaster, where
 * responders in the loaded scene compare that key with their own. Results are read from the scene
 * itself or from the notes that highlighters leave with the probe. The order of those notes
 * matters, because clearing one object publishes further clears for its masks while the first is
 * still being delivered.
 */
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Canvas/GraphicRaycaster.h"
#include "FW2/Core/InLevel/Responders/OnTutorialUIEventResponder.h"
#include "FW2/Core/InLevel/Tools/ToolTimer.h"
#include "FW2/Core/Onboarding/Tutorial/OnTutorialEventResponder.h"
#include "FW2/Support/ResponderProbe.h"
#include "Support/EngineTest.h"

namespace Quill::FW2 {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::ResponderProbe;

/// A lamp that dims a shelf and a jar while it is lit, a pair that mask each other, and a deselected candle.
constexpr const char* Counter = R"json({
    "/Probe": {"ResponderProbe": {}},
    "/Hand": {"active": false},
    "/Lamp": {
        "position": [1, 2, 0],
        "OnTutorialEventResponder": {"key": "lamp", "highlighters": ["."], "masks": ["shelf", "jar"]},
        "NotingHighlighter": {"probe": "/Probe"}
    },
    "/Shelf": {
        "OnTutorialEventResponder": {"key": "shelf", "highlighters": ["."]}, "NotingHighlighter": {"probe": "/Probe"}
    },
    "/Jar": {"OnTutorialEventResponder": {"key": "jar", "highlighters": ["."]}, "NotingHighlighter": {"probe": "/Probe"}},
    "/Left": {
        "OnTutorialEventResponder": {"key": "left", "highlighters": ["."], "masks": ["right"]},
        "NotingHighlighter": {"probe": "/Probe"}
    },
    "/Right": {
        "OnTutorialEventResponder": {"key": "right", "highlighters": ["."], "masks": ["left"]},
        "NotingHighlighter": {"probe": "/Probe"}
    },
    "/Candle": {
        "OnTutorialEventResponder": {"key": "candle", "deselected": true, "highlighters": ["."], "masks": ["candle"]},
        "NotingHighlighter": {"probe": "/Probe"}
    },
    "/Menu": {
        "Canvas": {}, "GraphicRaycaster": {},
        "OnTutorialUIEventResponder": {"key": "menu", "canvases": ["."], "graphicRaycasters": ["."]}
    },
    "/Ring": {
        "ToolTimer": {"timer": {"duration": 2, "completion": "Stop"}},
        "OnTutorialToolTimerEventResponder": {"key": "ring"}
    },
    "/Guide": {
        "OnGameplayTutorialEventResponder": {
            "onOngoingTutorialEvent": "/Probe:Note('ongoing')", "onTutorialEndEvent": "/Probe:Note('ended')"
        }
    }
})json";

// Loads the counter scene anew for each test and steps one frame before the first signal is sent.
class TutorialResponderTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        LoadScene(Counter);
        Step();
        _probe = Find<ResponderProbe>("Probe");
    }

    // TRecord is the type that gets built, TContract the one it is published as. Listeners are
    // found by the published type, so a record sent under the wrong contract would go unheard. The
    // fill step is optional and runs after the key is set.
    template <class TRecord, class TContract = TRecord>
    static void Send(const std::string& key, const Action<TRecord&>& fill = nullptr) {
        const Ref<TRecord> record = New<TRecord>();
        record->SetKey(key);
        fill.InvokeIfSet(*record);
        GameSessionEventBroadcaster::Publish<Ref<TContract>>(record);
    }

    // The offset puts the hand one unit above its target: for the lamp at (1, 2, 0) it lands on
    // (1, 3, 0). Without a hand the record's transform stays unset, which is how gestures that
    // need no hand are tried.
    void PointAt(const std::string& key, TutorialHand hand, bool withHand = true) {
        Send<OnTutorialHandToggledEventData>(key, [&](OnTutorialHandToggledEventData& record) {
            record.handType = hand;
            record.handOffset = Vec3(0, 1, 0);
            if (withHand) {
                record.handTransform = Find("Hand")->GetTransform();
            }
        });
    }

    Vec3 Where(std::string_view path) { return Find(path)->GetTransform()->Position(); }

    Handle<ResponderProbe> _probe;
};

TEST_F(TutorialResponderTest, APointingHandRaisesTheObjectOnceAndItReturnsToItsDepth) {
    PointAt("lamp", TutorialHand::Point);
    // The hand is inactive in the scene, so the responder must have switched it on as well as
    // moved it.
    EXPECT_TRUE(Find("Hand")->IsActiveSelf());
    EXPECT_EQ(Where("Hand"), Vec3(1, 3, 0));
    EXPECT_EQ(Where("Lamp"), Vec3(1, 2, 0)) << "Pointing alone leaves it where it is.";

    // The tap brings the lamp from depth 0 to -5. The drag that follows finds it raised already;
    // adding up would give -10.
    PointAt("lamp", TutorialHand::Tap);
    PointAt("lamp", TutorialHand::Drag);
    EXPECT_EQ(Where("Lamp"), Vec3(1, 2, -5)) << "A second hand does not raise it further.";
    PointAt("shelf", TutorialHand::Tap);
    // Meant for the lamp alone: it returns to depth 0, while the shelf raised just before stays at
    // -5.
    Send<OnTutorialInteractionDisabledEventData, ITutorialInteractionDisabledEventData>("lamp");
    EXPECT_EQ(Where("Lamp"), Vec3(1, 2, 0));
    EXPECT_EQ(Where("Shelf"), Vec3(0, 0, -5)) << "Each answers to its own key only.";

    // Without a hand only the gestures that need no hand raise it.
    PointAt("lamp", TutorialHand::Tap, false);
    EXPECT_EQ(Where("Lamp"), Vec3(1, 2, 0));
    PointAt("lamp", TutorialHand::Slide, false);
    EXPECT_EQ(Where("Lamp"), Vec3(1, 2, -5));
}

TEST_F(TutorialResponderTest, ALitObjectTurnsItsMasksIntoMasksAndClearsThemWithItself) {
    // The lamp lights itself first, then tells its masks in the order they are listed. The candle
    // stays silent, since being deselected makes it answer foreign clears but not foreign
    // highlights.
    Send<OnTutorialSetHighlightEventData, ITutorialSetHighlightEventData>("lamp");
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("Lamp lit", "Shelf mask", "Jar mask"));
    // The lamp clears itself, then publishes a clear for the shelf and one for the jar, each heard
    // by its owner and then by the candle. Only after that does the lamp's own clear reach the
    // candle, which makes the third candle note.
    Send<OnTutorialClearHighlightEventData, ITutorialClearHighlightEventData>("lamp");
    EXPECT_THAT(_probe->TakeNotes(),
                ElementsAre("Lamp clear", "Shelf clear", "Candle clear", "Jar clear", "Candle clear", "Candle clear"))
        << "The deselected candle takes every clear, whatever its key, the lamp's own for its masks too.";
    Send<OnTutorialSetHighlightEventData, ITutorialSetHighlightEventData>("nothing");
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty());
}

TEST_F(TutorialResponderTest, ClearsThatComeBackWhileClearingAreIgnored) {
    // Left clears and publishes for right, right clears and publishes for left. Left ignores that
    // one, or the two would call each other without end, but the candle hears it. Then the clear
    // for right and finally the first clear reach the candle too: three notes from three signals.
    Send<OnTutorialClearHighlightEventData, ITutorialClearHighlightEventData>("left");
    // The right one's clear for the left one comes back while the left one is still clearing.
    EXPECT_THAT(_probe->TakeNotes(),
                ElementsAre("Left clear", "Right clear", "Candle clear", "Candle clear", "Candle clear"));
    // The candle masks itself.
    Send<OnTutorialClearHighlightEventData, ITutorialClearHighlightEventData>("candle");
    // Its own mask entry sends the clear back to it while it is still clearing, so a single note
    // shows that the repeat was dropped.
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("Candle clear"));
}

TEST_F(TutorialResponderTest, ADestroyedResponderHearsNothing) {
    // The shelf and the jar live on, but they were masked only through the lamp. A note from them
    // would mean that the lamp still listens.
    Destroy(Find("Lamp"));
    Step();
    Send<OnTutorialSetHighlightEventData, ITutorialSetHighlightEventData>("lamp");
    PointAt("lamp", TutorialHand::Tap);
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty());
}

TEST_F(TutorialResponderTest, AnInterfaceElementDrawsAboveTheDimmingDeafToTouchUntilCleared) {
    const Handle<Canvas> canvas = Find<Canvas>("Menu");
    const Handle<GraphicRaycaster> raycaster = Find<GraphicRaycaster>("Menu");
    // While lit, the canvas takes a sorting of its own to rise above the dimming, and its
    // raycaster is switched off so that touches do not reach it.
    Send<OnTutorialSetHighlightEventData, ITutorialSetHighlightEventData>("menu");
    EXPECT_TRUE(canvas->OverridesSorting());
    EXPECT_FALSE(raycaster->IsEnabled());
    PointAt("menu", TutorialHand::Tap);
    EXPECT_TRUE(raycaster->IsEnabled()) << "A tapping hand lets the touch through.";
    EXPECT_EQ(Where("Hand"), Where("Menu") + Vec3(0, 1, 0));
    // Clearing gives the sorting back and must leave the raycaster on, as the tapping hand had
    // already made it.
    Send<OnTutorialClearHighlightEventData, ITutorialClearHighlightEventData>("menu");
    EXPECT_FALSE(canvas->OverridesSorting());
    EXPECT_TRUE(raycaster->IsEnabled());
}

TEST_F(TutorialResponderTest, TheToolTimerIsStartedFinishedAndCancelledOnlyWhenThatChangesIt) {
    const Handle<ToolTimer> ring = Find<ToolTimer>("Ring");
    const auto act = [](TutorialToolTimerAction action) {
        Send<OnTutorialTimerModifiedEventData, ITutorialTimerModifiedEventData>(
            "ring", [action](OnTutorialTimerModifiedEventData& record) { record.toolTimerAction = action; });
    };
    // The timer has not been started, so ending it must change nothing.
    act(TutorialToolTimerAction::End);
    EXPECT_FALSE(ring->IsRunning());
    act(TutorialToolTimerAction::Start);
    EXPECT_TRUE(ring->IsRunning());
    // Half a second of a two-second timer: long enough to tell a restart, which would drop the
    // elapsed time to about zero, from a timer left running. The bound of 0.4 leaves room for
    // uneven frames.
    StepSeconds(0.5f);
    act(TutorialToolTimerAction::Start);
    EXPECT_GT(ring->ElapsedTime(), 0.4f) << "A running timer is not started again.";
    act(TutorialToolTimerAction::Cancel);
    EXPECT_FALSE(ring->IsActive());
}

TEST_F(TutorialResponderTest, TheGameplayResponderTellsAnOngoingTutorialFromItsEnd) {
    // The guide has no key in the scene and answers whichever tutorial is named. The flag alone
    // decides the event, and the second record, sent without a fill, counts as ended.
    Send<TutorialGameplayEventData, ITutorialGameplayEventData>(
        "first_brew", [](TutorialGameplayEventData& record) { record.SetIsTutorialOngoing(true); });
    Send<TutorialGameplayEventData, ITutorialGameplayEventData>("first_brew");
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("ongoing", "ended"));
}

} // namespace

} // namespace Quill::FW2
