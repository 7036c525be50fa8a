/*
 * Tests the responder that ties a visitor slot to tutorial signals, so that lighting the slot also
 * lights the patron or pest standing there. Tests put a visitor in the slot, publish signals by
 * key and read the probe's notes, the sorting order of the status icons or the state of the tap
 * component. A visitor's looks arrive separately through AssignView, before or after the
 * highlight, and both orders are covered. The scene holds two responders, and signals without a
 * key, such as a patron's exit, are answered by both, hence the doubled notes.
 */
#include "Engine/Graphics/SortingGroup.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Level/Gameplay/TutorialSignals.h"
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"
#include "FW2/Core/Level/Patrons/PatronView.h"
#include "FW2/Core/Level/Pests/PestBehaviour.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Support/ResponderProbe.h"
#include "Support/EngineTest.h"
#include "Vellum/Core/Touch/Tap/TappableBehaviour.h"

namespace Quill::FW2 {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::ResponderProbe;

/// A place at the counter with a sign of its own, a patron with status icons and a pest, each with looks that tell
/// the probe when they are lit or cleared; and a second place whose responder answers to another key.
constexpr const char* VisitorCounter = R"json({
    "/Probe": {"ResponderProbe": {}},
    "/Slot": {
        "VisitorSlotBehaviour": {},
        "VisitorSlotTutorialEventResponder": {"key": "slot", "slot": ".", "highlighters": ["Sign"]},
        "/Sign": {"NotingHighlighter": {"probe": "/Probe"}}
    },
    "/Other": {"VisitorSlotBehaviour": {}, "VisitorSlotTutorialEventResponder": {"key": "other", "slot": "."}},
    "/Maple": {
        "PatronBehaviour": {}, "TappableBehaviour": {}, "StatusEffectController": {"rootTransform": "Icons"},
        "/Icons": {"SortingGroup": {"order": 4}, "SortingGroupHighlighter": {"groups": ["."]}}
    },
    "/MapleLooks": {
        "PatronView": {},
        "RendererMeshGroupHighlighter": {"onSetHighlight": "/Probe:Note('maple lit')",
                                         "onClearHighlight": "/Probe:Note('maple clear')"}
    },
    "/Pinch": {"PestBehaviour": {}},
    "/PinchLooks": {
        "PestView": {},
        "RendererMeshGroupHighlighter": {"onSetHighlight": "/Probe:Note('pinch lit')",
                                         "onClearHighlight": "/Probe:Note('pinch clear')"}
    }
})json";

// Visitors and their looks are separate objects in the scene. Neither is in a slot or joined to
// the other until a test does so.
class VisitorSlotTutorialResponderTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        LoadScene(VisitorCounter);
        Step();
        _probe = Find<ResponderProbe>("Probe");
    }

    // Publishes under the contract type that responders listen for. The hand matters only to hand
    // records, the one type here with a handType field, so if constexpr keeps that line from being
    // compiled for the others.
    template <class TRecord, class TContract>
    static void Send(const std::string& key, TutorialHand hand = TutorialHand::Point) {
        const Ref<TRecord> record = New<TRecord>();
        record->SetKey(key);
        if constexpr (std::is_same_v<TRecord, OnTutorialHandToggledEventData>) {
            record->handType = hand;
        }
        GameSessionEventBroadcaster::Publish<Ref<TContract>>(record);
    }
    static void Light(const std::string& key) {
        Send<OnTutorialSetHighlightEventData, ITutorialSetHighlightEventData>(key);
    }
    static void Clear(const std::string& key) {
        Send<OnTutorialClearHighlightEventData, ITutorialClearHighlightEventData>(key);
    }

    Handle<PatronBehaviour> Maple() const { return Find<PatronBehaviour>("Maple"); }
    Handle<PestBehaviour> Pinch() const { return Find<PestBehaviour>("Pinch"); }
    // ASSERT leaves only this helper when the slot refuses the visitor. The calling test is marked
    // as failed but runs on.
    void Occupy(const Handle<IVisitor>& visitor) {
        ASSERT_TRUE(Find<VisitorSlotBehaviour>("Slot")->OnOccupied(visitor));
    }

    Handle<ResponderProbe> _probe;
};

TEST_F(VisitorSlotTutorialResponderTest, LightsThePatronAtTheSlotWithItsIconsAndLetsGoWhenItExits) {
    Light("slot");
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("Sign lit")) << "An empty slot lights only itself.";
    Clear("slot");
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("Sign clear"));

    // From here on the patron has looks, so the next highlight can light it at once instead of
    // waiting.
    Maple()->AssignView(Find<PatronView>("MapleLooks"));
    Occupy(Maple());
    Light("other");
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty()) << "Another key reaches neither the slot nor whoever stands there.";
    Light("slot");
    // The visitor is lit before the slot's own sign.
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("maple lit", "Sign lit"));
    // Raised from the order of 4 given in the scene, which clearing has to bring back.
    EXPECT_EQ(Find<SortingGroup>("Icons")->SortingOrder(), 12) << "Its status icons are drawn above the dimming.";

    Clear("slot");
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("maple clear", "Sign clear"));
    EXPECT_EQ(Find<SortingGroup>("Icons")->SortingOrder(), 4) << "The icons go back to their place with the figure.";
    Light("slot");
    // Drops the notes of this second highlight, so that only the clears from the exit remain to be
    // compared.
    _probe->TakeNotes();
    // Any patron's exit lets go of its looks, wherever it stood: the other slot's responder clears them too.
    GameSessionEventBroadcaster::Publish(OnPatronExitedEventData{{.patron = Maple()}});
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("maple clear", "maple clear"));
    EXPECT_EQ(Find<SortingGroup>("Icons")->SortingOrder(), 4);
}

TEST_F(VisitorSlotTutorialResponderTest, APatronWhoseLooksAreNotLoadedIsLitOnceTheyCome) {
    Occupy(Maple());
    // With no view assigned there is nothing of the patron to light yet. The sign lights alone,
    // and the responder keeps waiting for the looks.
    Light("slot");
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("Sign lit"));
    Maple()->AssignView(Find<PatronView>("MapleLooks"));
    // The first view ended the wait, so assigning one again must not add a second "maple lit".
    Maple()->AssignView(Find<PatronView>("MapleLooks"));
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("maple lit")) << "Only the first view that comes is lit.";
}

TEST_F(VisitorSlotTutorialResponderTest, LightsThePestAtTheSlotAndLetsGoWhenItIsEliminatedOrEscapes) {
    Occupy(Pinch());
    Light("slot");
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("Sign lit"));
    // A pest follows the same path as a patron: the highlight given earlier is applied when its
    // looks come.
    Pinch()->AssignView(Find<PestView>("PinchLooks"));
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("pinch lit"));
    // Now that the looks are there, lighting the slot again reaches them directly, ahead of the
    // sign.
    Light("slot");
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("pinch lit", "Sign lit"));

    // Both slots' responders hear of any pest that goes.
    GameSessionEventBroadcaster::Publish(OnPestEliminatedEventData{{.pest = Pinch()}});
    // The second event clears again although the first already did. Two events heard by two
    // responders make four notes.
    GameSessionEventBroadcaster::Publish(OnPestEscapedEventData{{.pest = Pinch()}});
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("pinch clear", "pinch clear", "pinch clear", "pinch clear"));
    // Maple was never given a view in this test, so its exit passes both responders without a note
    // or an error.
    GameSessionEventBroadcaster::Publish(OnPatronExitedEventData{{.patron = Maple()}});
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty()) << "A patron without looks has nothing to clear.";
}

TEST_F(VisitorSlotTutorialResponderTest, ADraggingHandOfAnyKeySwitchesOffThePatronsTapUntilInteractionIsDisabled) {
    Occupy(Maple());
    const Handle<TappableBehaviour> tap = Find<TappableBehaviour>("Maple");
    // A tapping hand leaves the patron's tap alone; only the drag below switches it off, so that
    // dragging is not taken for a tap.
    Send<OnTutorialHandToggledEventData, ITutorialHandToggledEventData>("elsewhere", TutorialHand::Tap);
    EXPECT_TRUE(tap->IsEnabled());
    Send<OnTutorialHandToggledEventData, ITutorialHandToggledEventData>("elsewhere", TutorialHand::Drag);
    EXPECT_FALSE(tap->IsEnabled());
    EXPECT_EQ(Find("Slot")->GetTransform()->Position().z, 0.0f) << "Another key does not raise the slot.";
    // The key again belongs to no responder, so giving the tap back does not depend on it either.
    Send<OnTutorialInteractionDisabledEventData, ITutorialInteractionDisabledEventData>("elsewhere");
    EXPECT_TRUE(tap->IsEnabled());
}

TEST_F(VisitorSlotTutorialResponderTest, ADestroyedResponderNoLongerWaitsForLooks) {
    Occupy(Maple());
    // Leaves the slot's responder waiting for the patron's looks, the state in which it is then
    // destroyed.
    Light("slot");
    Destroy(Find("Slot"));
    Step();
    // Clears out the sign's note, and whatever the removal may have added, before the looks
    // arrive.
    _probe->TakeNotes();
    Maple()->AssignView(Find<PatronView>("MapleLooks"));
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty());
    // With both responders alive this exit would leave two notes, as in the first test. A single
    // one shows that the destroyed responder has dropped this subscription as well as its wait for
    // looks.
    GameSessionEventBroadcaster::Publish(OnPatronExitedEventData{{.patron = Maple()}});
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("maple clear")) << "Only the other slot's responder is left.";
}

} // namespace

} // namespace Quill::FW2
