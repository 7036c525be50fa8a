/*
 * Drives tutorial target components through published tutorial records, simulated taps and direct
 * calls, and reads the outcome from a probe that every wired event notes into. The fixture loads
 * the scene and then turns a tutorial on, so each test starts with one active. Taking notes
 * empties the probe, so each expectation covers what was heard since the last one. Some reports
 * arrive frames after their tap, and the end of a tutorial removes components late, so those tests
 * must step before they look.
 */
#include "Engine/Core/Json.h"
#include "Engine/Reflection/Serialization.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "FW2/Core/Events/TutorialActiveState.h"
#include "FW2/Core/Onboarding/Tutorial/UITutorialObject.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/ResponderProbe.h"
#include "Support/Hand.h"

namespace Quill::FW2 {

namespace {

using testing::ElementsAre;
using Testing::Hand;
using testing::IsEmpty;
using Testing::ResponderProbe;

/// Three buttons that a tutorial can name: one that is copied, one that is moved itself and one that may be tapped
/// at will. Each reports what it hears to the probe.
class UITutorialObjectTest : public Testing::GameTest {
protected:
    void SetUp() override {
        // The template points the component at its own object, and each scene entry adds its key
        // and its events on top. The file must exist before the scene that names it loads.
        AddFile("templates/TestTarget.json", R"({"size": [100, 60], "Image": {}, "Button": {}, "UIButton": {},
            "UITutorialObject": {"objectRectTransform": ".", "objectButton": "."}})");
        BootGame();
        LoadGameScene(GameScene::VenueHub, R"json({
          "/Events": {"EventSystem": {}},
          "/Probe": {"ResponderProbe": {}},
          "/Canvas": {"anchor": "fill", "Canvas": {}, "GraphicRaycaster": {},
            "/Copied": {"template": "@templates/TestTarget", "position": [-200, 0], "UITutorialObject": {"key": "copied",
              "onTutorialPingEvent": "/Probe:Note", "onTutorialActionEvent": "/Probe:Note",
              "onUITapInputEvent": "/Probe:Note"}},
            "/Moved": {"template": "@templates/TestTarget", "UITutorialObject": {"key": "moved",
              "reparentInsteadOfClone": true, "onUITapInputEvent": "/Probe:Note"}},
            "/Free": {"template": "@templates/TestTarget", "position": [200, 0], "UITutorialObject": {"key": "free",
              "spammableButton": true, "onUITapInputEvent": "/Probe:Note"}}}
        })json");
        _probe = Find<ResponderProbe>("Probe");
        TutorialActiveState::Toggle(true, "T200");
    }

    // The type is spelled out so that a record of any kind goes out as the common interface event,
    // whatever its concrete class.
    static void Publish(const Ref<ITutorialEventData>& record) {
        GameSessionEventBroadcaster::Publish<Ref<ITutorialEventData>>(record);
    }

    // The key is pasted straight into the JSON text, so it must hold no quotes or backslashes.
    static Ref<TutorialActionEventData> Action(const std::string& key) {
        return New<TutorialActionEventData>(ReadJson<TutorialItem>(Json::Parse(R"({"objectKey": ")" + key + "\"}")));
    }

    Handle<ResponderProbe> _probe;
};

TEST_F(UITutorialObjectTest, ATargetAnswersOnlyItsOwnKeyAndAnEmptyOneIsAPing) {
    // "copied" matches and is noted as an action. "copie", a mere prefix, matches nothing. A key
    // of one space counts as empty and is noted as a ping. Only Copied has its ping and action
    // events wired, so the other two targets could not add a note here.
    Publish(Action("copied"));
    Publish(Action("copie"));
    Publish(Action(" "));
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("copied", "copied")) << "its action, then a ping";
}

TEST_F(UITutorialObjectTest, ATapOnACopyIsReportedThreeFramesLaterAndOnAMovedTargetAtOnce) {
    const Handle<UITutorialObject> copied = Find<UITutorialObject>("Copied");
    copied->SetOriginalValues();
    Hand(*this).Tap("Copied");
    // Nothing is noted in the frame of the tap itself; the report needs the three steps below.
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty());
    Step(3);
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("copied"));

    const Handle<UITutorialObject> moved = Find<UITutorialObject>("Moved");
    moved->SetOriginalValues();
    // The original values are recorded while Moved still sits under Canvas. Moving it under Free
    // afterwards stands in for the tutorial's reparenting, and the tap has to undo it from that
    // record.
    Find("Moved")->SetParent(Find("Canvas/Free"));
    Hand(*this).Tap("Moved");
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("moved"));
    EXPECT_EQ(Find("Moved")->Parent()->Name(), "Canvas") << "It went back where it belongs.";
    EXPECT_FALSE(Find<Button>("Moved")->Interactable()) << "A tap locks it until the tutorial ends.";

    // The end is published as an event and not called on the target, so this also covers the
    // target's subscription to it.
    Publish(New<TutorialEndedEventData>());
    EXPECT_TRUE(Find<Button>("Moved")->Interactable());
}

TEST_F(UITutorialObjectTest, ASpammableTargetIsNeverLocked) {
    // The second tap is the real check: had the first one locked the button, only one "free" would
    // be noted.
    Hand(*this).Tap("Free").Tap("Free");
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("free", "free"));
    EXPECT_TRUE(Find<Button>("Free")->Interactable());
}

TEST_F(UITutorialObjectTest, InFreeControlOnlyTheStepsTargetReportsItsTaps) {
    // The record names "moved" as the step's target. Free has its tap event wired too, so its
    // missing note means that the report was withheld.
    Publish(New<TutorialNextEventData>(1, true, "moved"));
    Hand(*this).Tap("Free");
    Hand(*this).Tap("Moved");
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("moved"));
}

TEST_F(UITutorialObjectTest, AGroupOfTheElementsOwnIsOnlyTakenNoteOf) {
    // The group is added before the first hide, so the target finds one it did not make and must
    // leave it in place at the end.
    Find("Copied")->AddComponent<CanvasGroup>();
    const Handle<UITutorialObject> copied = Find<UITutorialObject>("Copied");
    copied->HideTargetObject();
    copied->OnTutorialEnd();
    Step();
    EXPECT_TRUE(Find("Copied")->GetComponent<CanvasGroup>()) << "The tutorial ends without destroying it.";
    Find<UITutorialObject>("Moved")->HideTargetObject();
    EXPECT_EQ(Find<CanvasGroup>("Moved")->Alpha(), 0.0f);
    Find<UITutorialObject>("Moved")->OnTutorialEnd();
    // The removal is looked for a frame after the end, as in the case above, so both halves of the
    // test wait equally long.
    Step();
    EXPECT_FALSE(Find("Moved")->GetComponent<CanvasGroup>()) << "A group that the tutorial made goes with it.";
}

} // namespace

} // namespace Quill::FW2
