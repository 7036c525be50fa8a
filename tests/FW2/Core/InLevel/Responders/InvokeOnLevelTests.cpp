/*
 * Watcher components turn events of patrons, payments, pests and the session into named callbacks,
 * and these tests count the notes those callbacks leave. The watchers are placed under a running
 * sample level; some listen to broadcasts by themselves, while others must be given a patron,
 * slot, pest or session through Observe or a similar call. Notes first gather in the probe, and
 * Run moves them into the fixture's list, from which Count reads. A test that checks the probe
 * directly therefore takes notes that Count will not see.
 */
#include "Engine/Assets/AssetReference.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/InLevel/Responders/InvokeOnActivePatronLostPatience.h"
#include "FW2/Core/InLevel/Responders/InvokeOnPatronEvents.h"
#include "FW2/Core/InLevel/Responders/InvokeOnPaymentEvents.h"
#include "FW2/Core/InLevel/Responders/InvokeOnPestEvents.h"
#include "FW2/Core/InLevel/Responders/InvokeOnTutorialEvents.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Payment/PaymentHandler.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Mechanics/IPatron.h"
#include "FW2/Core/Mechanics/IPest.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/ResponderProbe.h"

#include <algorithm>

namespace Quill::FW2 {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::ResponderProbe;

/// Watchers of the first level's patrons, its counters' coins and its session.
constexpr const char* Watchers = R"json({
    "ResponderProbe": {},
    "InvokeOnPatronEntered": {"listenToBroadcast": true, "onEntered": ".:Note('entered')"},
    "InvokeOnPatronExited": {"listenToBroadcast": true, "onExited": ".:Note('exited')"},
    "InvokeOnPatronOrderPlaced": {"listenToBroadcasts": true, "onPatronOrderPlaced": ".:Note('ordered')"},
    "InvokeOnPatronPhaseChanged": {
        "onPatronEntering": ".:Note('phase entering')", "onPatronWaiting": ".:Note('phase waiting')",
        "onPatronExiting": ".:Note('phase exiting')", "onPatronExited": ".:Note('phase exited')"
    },
    "InvokeOnPatronWaited": {"onWaited": ".:Note('waited')"},
    "InvokeOnActivePatronLostPatience": {"minLostPatience": 0.5, "onLostPatience": ".:Note('impatient')"},
    "InvokeOnSessionHasTutorial": {"onSuccess": ".:Note('tutorial')", "onFailure": ".:Note('no tutorial')"},
    "InvokeOnPaymentPaid": {"invokeOnObserve": true, "onPaid": ".:Note('paid')"},
    "InvokeOnPaymentCollected": {"onCollected": ".:Note('collected')"},
    "InvokeOnPestEntered": {"listenToBroadcast": true, "onEntered": ".:Note('pest entered')"},
    "InvokeOnPestVulnerable": {"invokeOnObserve": true, "onVulnerable": ".:Note('pest vulnerable')"},
    "InvokeOnPestPhaseChanged": {
        "onInvulnerable": ".:Note('phase invulnerable')", "onVulnerable": ".:Note('phase vulnerable')",
        "onEliminated": ".:Note('phase eliminated')", "onEscaped": ".:Note('phase escaped')"
    }
})json";

class InvokeOnLevelTest : public Testing::GameTest {
protected:
    // The second variant of the first level, which has no lesson in its timeline.
    void SetUp() override { Open("l01", "v2"); }

    // The order matters: the template file is added before the game boots, and the watchers join
    // once the level is initialised. The spawn subscriptions are in place before the wait for the
    // start, so patrons and pests that arrive from then on are handed over.
    void Open(const std::string& levelKey, const std::string& variantKey = "v1") {
        AddFile("templates/Watchers.json", Watchers);
        BootGame();
        ASSERT_TRUE(OpenSampleLevel(levelKey, variantKey)->IsInitialized());
        const AssetOperationOf<SceneObject> watchers =
            AssetReference("templates/Watchers").InstantiateAsync({.parent = Find("Gameplay")});
        ASSERT_TRUE(StepUntil([&] { return watchers.IsDone(); }));
        _watchers = watchers.Result();
        _probe = _watchers->GetComponent<ResponderProbe>();
        // Content hands each patron over as it comes in.
        GameSessionEventBroadcaster::Subscribe<IOnPatronSpawnedEventData>(
            this, [this](const IOnPatronSpawnedEventData& signal) {
                _patrons.push_back(signal.patron);
                // A test destroys this watcher while the level goes on, and patrons may still
                // spawn afterwards, so its presence is checked each time.
                if (const auto phases = _watchers->GetComponent<InvokeOnPatronPhaseChanged>()) {
                    phases->Observe(signal.patron);
                }
            });
        GameSessionEventBroadcaster::Subscribe<IOnPestSpawnedEventData>(
            this, [this](const IOnPestSpawnedEventData& signal) {
                _pests.push_back(signal.pest);
                _watchers->GetComponent<InvokeOnPestPhaseChanged>()->Observe(signal.pest);
                _watchers->GetComponent<InvokeOnPestVulnerable>()->Observe(signal.pest);
            });
        ASSERT_TRUE(
            StepUntil([&] { return Find<VenueGameplayController>("Gameplay")->State() == GameplayState::Started; }));
    }

    // Sees only the notes that Run has collected, over the whole test so far.
    int Count(const std::string& note) const { return static_cast<int>(std::ranges::count(_notes, note)); }

    void Run(float seconds) {
        // Advances in quarter seconds, so 3 seconds are 12 steps and 6 are 24. The cast drops any
        // remainder: 0.3 seconds would be a single step.
        Step(static_cast<int>(seconds * 4.0f), 0.25f);
        for (std::string& note : _probe->TakeNotes()) {
            _notes.push_back(std::move(note));
        }
    }

    Handle<LevelSession> Session() const {
        return Find<VenueGameplayController>("Gameplay")->LevelDirector()->RootSession();
    }

    Handle<SceneObject> _watchers;
    Handle<ResponderProbe> _probe;
    std::vector<Handle<IPatron>> _patrons;
    std::vector<Handle<IPest>> _pests;
    std::vector<std::string> _notes;
};

TEST_F(InvokeOnLevelTest, EachPatronIsToldOnceAsItEntersOrdersAndWaits) {
    // The notes made during this wait stay in the probe, so the first Run also collects the
    // arrival of patrons that came before it.
    ASSERT_TRUE(StepUntil([&] { return !Session()->ActivePatrons().empty(); }, 2400));
    const Handle<IPatron> first = Session()->ActivePatrons().front();
    _watchers->GetComponent<InvokeOnPatronWaited>()->Observe(first);
    Run(3);
    // The two counts come by different ways, one from the broadcast and one from observing each
    // spawned patron. Equal numbers show that neither way misses or repeats an arrival.
    EXPECT_EQ(Count("entered"), Count("phase entering")) << "Once for each patron that came in.";
    EXPECT_GE(Count("entered"), 1);
    EXPECT_EQ(Count("ordered"), Count("phase waiting"));
    EXPECT_GE(Count("ordered"), 1);
    EXPECT_GT(Count("waited"), 1) << "Every tick of the patience.";
    EXPECT_EQ(Count("impatient"), 0) << "Not watched yet.";

    _watchers->GetComponent<InvokeOnActivePatronLostPatience>()->Observe(Handle<ILevelSession>(Session()));
    _watchers->GetComponent<InvokeOnSessionHasTutorial>()->OnSessionGet(Session());
    Run(1);
    // One second is four steps here, and at least three of them must have told of the lost
    // patience. The watcher repeats itself while the condition holds, unlike the one-off session
    // check below.
    EXPECT_GE(Count("impatient"), 3) << "Every frame while the patron has waited long enough.";
    EXPECT_EQ(Count("no tutorial"), 1);
}

TEST_F(InvokeOnLevelTest, ACountersCoinsAreToldWhenPaidAndCollected) {
    ASSERT_TRUE(StepUntil([&] { return !Session()->ActivePatrons().empty(); }, 2400));
    const Handle<VisitorSlotBehaviour> left = Find<VisitorSlotBehaviour>("Shop/Left");
    const Handle<PaymentHandler> coins = left->PaymentHandler();
    ASSERT_TRUE(coins);
    // Throws away what was noted while waiting, so the exact list further down starts from
    // nothing.
    _probe->TakeNotes();
    _watchers->GetComponent<InvokeOnPaymentCollected>()->Observe(Handle<IVisitorSlot>(left));
    // With invokeOnObserve set, this would tell of coins at once, but the counter has none yet, so
    // no note is made.
    _watchers->GetComponent<InvokeOnPaymentPaid>()->Observe(Handle<IVisitorSlot>(left));
    // The patron has not been served, so this payment adds no "paid" note. The amount is then set
    // by hand, and observing the slot a second time gives the one "paid" in the list.
    coins->Pay(Session()->ActivePatrons().front());
    coins->SetPayments(4.0f);
    _watchers->GetComponent<InvokeOnPaymentPaid>()->Observe(Handle<IVisitorSlot>(left));
    coins->Collect();
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("paid", "collected"))
        << "An unserved patron pays nothing, and once there are coins an observe tells of them at once.";

    // Four watchers are removed and the same payment is played through again. Run has not been
    // called before in this test, so the counts below cover only what happens from here on.
    Destroy(_watchers->GetComponent<InvokeOnPaymentPaid>());
    Destroy(_watchers->GetComponent<InvokeOnPaymentCollected>());
    Destroy(_watchers->GetComponent<InvokeOnPatronPhaseChanged>());
    Destroy(_watchers->GetComponent<InvokeOnPatronEntered>());
    Step();
    coins->SetPayments(4.0f);
    coins->Pay(Session()->ActivePatrons().front());
    coins->Collect();
    Run(6);
    EXPECT_EQ(Count("paid") + Count("collected") + Count("entered") + Count("phase entering"), 0)
        << "Nothing after the watchers are gone.";
    // Shows that the level was still producing events, so the zero above is not just the silence
    // of a stopped game.
    EXPECT_GE(Count("ordered"), 1) << "while the others go on.";
}

/// The second level, whose pinchling comes for the coins left on the left counter.
class InvokeOnPestLevelTest : public InvokeOnLevelTest {
protected:
    // Replaces the base set-up instead of extending it, so the game boots once, with the second
    // level in its default variant "v1".
    void SetUp() override { Open("l02"); }
};

TEST_F(InvokeOnPestLevelTest, APestIsToldAsItComesAndInEachOfItsPhases) {
    // A patron is needed as well as the pest, because the payment below is made in a patron's
    // name.
    ASSERT_TRUE(StepUntil([&] { return !_pests.empty() && !Session()->ActivePatrons().empty(); }, 2400));
    const Handle<VisitorSlotBehaviour> left = Find<VisitorSlotBehaviour>("Shop/Left");
    const Handle<PaymentHandler> coins = left->PaymentHandler();
    coins->Pay(Session()->ActivePatrons().front());
    coins->SetPayments(10.0f);
    // The counter is told directly that these coins block it, so the test need not wait for a
    // patron to be served and to pay.
    left->OnBlocked(coins);
    Run(6);
    EXPECT_EQ(Count("pest entered"), 1);
    // Both watchers were given the same pests at their spawning, so they must agree on the number.
    // Two zeros would agree as well, which is why the next line asks for at least one such note.
    EXPECT_EQ(Count("pest vulnerable"), Count("phase vulnerable"));
    EXPECT_THAT(_notes, Contains("phase vulnerable"));
}

} // namespace

} // namespace Quill::FW2
