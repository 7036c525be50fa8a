/*
 * Takes one pest through its life: queued, assigned to a slot, open to hits, driven off or
 * escaped. The fixture writes phase changes and game broadcasts into one shared list, so a test
 * can check their order against each other; TakeEvents empties it between steps. Further tests
 * cover the invoker, speed, view, fame, effects and sorting order around the same pest, using a
 * probe that content calls. A second fixture checks the hit counter alone, without booting the
 * game.
 */
#include "Engine/Graphics/Shapes/DiscShape.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Pests/PestCatalog.h"
#include "FW2/Core/Level/PatronModifications/PatronPatienceModifications.h"
#include "FW2/Core/Level/Pests/HittableBehaviour.h"
#include "FW2/Core/Level/Pests/PestBehaviour.h"
#include "FW2/Core/Level/Pests/PestEffectResponders.h"
#include "FW2/Core/Level/Pests/PestFame.h"
#include "FW2/Core/Level/Pests/PestModifications.h"
#include "FW2/Core/Level/Pests/PestProbe.h"
#include "FW2/Core/Level/Queues/VisitorQueueBehaviour.h"
#include "FW2/Core/Level/Visitors/VisitorFakes.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Level/Visitors/VisitorSlotMover.h"
#include "FW2/Core/Level/Visitors/WaypointBehaviour.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PestPhase = Constants::PestPhase;

/// The sample game's thief at a counter with an entry point, and a door to queue at.
class PestTest : public GameTest {
protected:
    void SetUp() override {
        AddFile("templates/PestLook.json", R"({"PestView": {}})");
        // The value listed first belongs to "b" and the second to "a". The effect test expects
        // 0.5, so it is the place in the list that counts, not the sorting of the keys.
        AddFile("config/test/whiff.json", R"({"$type": "PestEffectConfigAsset", "key": "whiff", "attributes": [
          {"$type": "BonusValueAttribute", "identifier": {"key": "b"}, "defaultValue": 0.5},
          {"$type": "BonusValueAttribute", "identifier": {"key": "a"}, "defaultValue": 2}]})");
        BootGame();
        // Only "Slot" has an entry point; "Other" has none. "Whiff" is a bare effect, while
        // "Stink" has its events bound to the responders beside it, so calling the effect is
        // enough to run them.
        LoadGameScene(GameScene::VenueGameplay, R"({
          "/Entry": {"position": [-4, 0], "WaypointBehaviour": {}},
          "/Slot": {"position": [2, 0], "VisitorSlotBehaviour": {"preferredEntryPoint": "/Entry"}},
          "/Other": {"position": [6, 0], "VisitorSlotBehaviour": {}},
          "/Door": {"VisitorQueueBehaviour": {}},
          "/Probe": {"PestProbe": {}}, "/Look": {"PestView": {"pestAnimator": ".", "sortOrder": 5},
                    "PestAnimator": {"backRenderer": "Back", "frontRenderer": "Front"},
                    "/Back": {"DiscShape": {}}, "/Front": {"DiscShape": {}}},
          "/Whiff": {"PestEffectBehaviour": {}},
          "/Stink": {
            "PestEffectBehaviour": {
              "identifier": "@config/test/whiff",
              "onInstantiate": ".:ModifyPatienceTimeScaleModificationOnEffectInstantiated.OnAbilityInstantiate",
              "onActivate": ".:ModifyPatronOnEffectActivated.OnAbilityActivate",
              "onDeactivate": ".:ModifyPatronOnEffectActivated.OnAbilityDeactivate"},
            "PatronModifierBehaviour": {"modifications": [{"$type": "PatronPatienceModification", "modifications": [
              {"$type": "TimerTimeScaleModification"}, {"$type": "TimerTimeScaleModification"}]}]},
            "ModifyPatienceTimeScaleModificationOnEffectInstantiated": {"patronModifier": ".", "valueType": "MultValue"},
            "ModifyPatronOnEffectActivated": {"patronModifier": "."}},
          "/Maple": {"FakePatron": {}},
          "/Pest": {"PestBehaviour": {"onInstantiateView": "/Probe:NoteAsset"}, "PestInvoker": {},
                    "VisitorSlotMover": {"waypointMover": "."}, "WaypointMover": {},
                    "HittableBehaviour": {"hitLimit": 3}, "PestFameGetter": {"onGetFameAmount": "/Probe:NoteAmount"},
                    "ModifyFameGivenFromPest": {}}})");
        pest = Find<PestBehaviour>("Pest");
        slot = Find<VisitorSlotBehaviour>("Slot");
        Ref<PestDefinition> definition;
        // The definition comes from the loaded content, so the numbers and the key the tests
        // compare with belong to that pest and not to this scene.
        ASSERT_TRUE(Config()->Content()->Pests()->TryGetPest("pinchling", definition));
        // The config goes in before Initialize, and the listeners are added after it, so the
        // recorded events begin with what the test itself does.
        pest->SetConfig(definition->Config());
        pest->Initialize();
        // Phases are recorded by their enum names, which begin with a capital, and broadcasts in
        // lower case. "Eliminated" and "eliminated" in one list are thus the phase change and the
        // broadcast.
        pest->OnPhaseChangedAsObservable().Subscribe(
            this, [this](const Handle<IPest>& changed) { events.push_back(EnumName(changed->Phase())); });
        Note<OnPestEnteredEventData>("entered");
        Note<OnPestEliminatedEventData>("eliminated");
        Note<OnPestEscapedEventData>("escaped");
        Note<OnPestPesteredEventData>("pestered");
    }

    // Besides recording the name, this checks on each broadcast that it carries this very pest and
    // its definition, so the tests need not repeat it.
    template <class TSignal>
    void Note(std::string name) {
        GameSessionEventBroadcaster::Subscribe<TSignal>(this, [this, name](const TSignal& signal) {
            EXPECT_EQ(signal.pest, pest);
            EXPECT_EQ(signal.definition->Key(), "pinchling");
            events.push_back(name);
        });
    }

    // Returns what has happened since the last call and starts a new list. Called without using
    // the result, it drops the events of the preparation.
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    Handle<PestBehaviour> pest;
    Handle<VisitorSlotBehaviour> slot;
    std::vector<std::string> events;
};

TEST_F(PestTest, GoesFromQueueToSlotAndIsDrivenOff) {
    EXPECT_EQ(pest->MovementSpeed(), 5.0f);
    EXPECT_FALSE(pest->IsUnbound());
    EXPECT_EQ(pest->FetchExtendedDefinition()->Key(), "pinchling");

    const Handle<VisitorQueueBehaviour> door = Find<VisitorQueueBehaviour>("Door");
    pest->OnQueued(door);
    pest->OnQueued(door);
    EXPECT_EQ(pest->Queue(), door);
    // Queued again, it tells its observers again.
    EXPECT_THAT(TakeEvents(), ElementsAre("Queued", "Queued"));

    pest->OnAssignedToSlot(slot);
    EXPECT_EQ(pest->Queue(), nullptr);
    // Assignment takes the pest out of its queue, makes it a child of the slot's object and puts
    // it at the slot's entry point, (-4, 0), rather than at the slot itself.
    EXPECT_EQ(pest->GetObject()->Parent(), slot->GetObject());
    EXPECT_EQ(pest->GetTransform()->Position(), Vec3(-4, 0, 0));
    // Being assigned does not occupy the slot; that is a separate step, which the slot answers
    // with whether it took the pest.
    ASSERT_TRUE(slot->OnOccupied(pest));

    // The same slot again: no new phase, but it is put back at the entry and enters once more.
    pest->GetTransform()->SetPosition(Vec3(1, 1, 0));
    pest->OnAssignedToSlot(slot);
    EXPECT_EQ(pest->GetTransform()->Position(), Vec3(-4, 0, 0));
    // The list was last emptied before the first assignment, so it covers both: one phase change
    // to Assigned, but two arrivals.
    EXPECT_THAT(TakeEvents(), ElementsAre("Assigned", "entered", "entered"));

    // One that is open to hits goes back to standing by its slot.
    pest->SetVulnerable();
    pest->OnAssignedToSlot(slot);
    EXPECT_THAT(TakeEvents(), ElementsAre("Vulnerable", "Assigned", "entered"));

    // Moved to another slot, it keeps its place for the mover to walk it over.
    const Handle<VisitorSlotBehaviour> other = Find<VisitorSlotBehaviour>("Other");
    pest->GetTransform()->SetPosition(Vec3(3, 0, 0));
    pest->OnAssignedToSlot(other);
    EXPECT_EQ(pest->GetTransform()->Position(), Vec3(3, 0, 0));
    EXPECT_EQ(pest->Slot(), other);
    // The events of the move are dropped, so that the next check starts with the pestering.
    TakeEvents();

    ASSERT_TRUE(other->OnOccupied(pest));
    pest->OnPestered();
    // Driving it off frees the slot and clears the pest's link to it in the same call. The phase
    // changes first and the broadcast follows, so whoever hears the broadcast already finds the
    // pest eliminated.
    pest->OnEliminated();
    EXPECT_FALSE(other->IsOccupied());
    EXPECT_EQ(pest->Slot(), nullptr);
    EXPECT_THAT(TakeEvents(), ElementsAre("pestered", "Eliminated", "eliminated"));
    // Being driven off does not remove it: content lets it leave.
    Step();
    EXPECT_TRUE(pest);
    // OnExit is what removes the pest; the handle is checked after a frame has passed and is then
    // empty.
    pest->OnExit();
    Step();
    EXPECT_FALSE(pest);
}

TEST_F(PestTest, AtTheLevelsEndItEscapesOnceItIsOpenToHits) {
    pest->OnAssignedToSlot(slot);
    ASSERT_TRUE(slot->OnOccupied(pest));
    // A pest that cannot be hit does not escape when the level ends. It has to become vulnerable
    // first, which is what the rest of the test waits for.
    pest->SetInvulnerable();
    TakeEvents();

    pest->OnLevelEnded();
    // It leaves the counter at once, but stays by the slot.
    EXPECT_FALSE(slot->IsOccupied());
    EXPECT_EQ(pest->Slot(), slot);
    EXPECT_THAT(TakeEvents(), IsEmpty());

    // The end of the level is remembered: becoming vulnerable now leads to the escape, but one
    // frame later, so the Vulnerable phase can still be seen in between.
    pest->SetVulnerable();
    EXPECT_THAT(TakeEvents(), ElementsAre("Vulnerable"));
    Step();
    EXPECT_EQ(pest->Phase(), PestPhase::Escaped);
    EXPECT_THAT(TakeEvents(), ElementsAre("Escaped", "escaped"));

    // Escaped, it stays so.
    pest->OnLevelEnded();
    Step(2);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(PestTest, AtTheLevelsEndAVulnerablePestEscapesAFrameLaterAndAQueuedOneStays) {
    pest->OnAssignedToSlot(slot);
    pest->SetVulnerable();
    pest->OnLevelEnded();
    EXPECT_EQ(pest->Phase(), PestPhase::Vulnerable);
    Step();
    EXPECT_EQ(pest->Phase(), PestPhase::Escaped);

    // Queued again after its escape, the same pest takes up the Queued phase. The end of the level
    // then leaves it alone, even after the two frames in which a vulnerable one would have
    // escaped.
    pest->OnQueued(Find<VisitorQueueBehaviour>("Door"));
    pest->OnLevelEnded();
    Step(2);
    EXPECT_EQ(pest->Phase(), PestPhase::Queued);
}

TEST_F(PestTest, RefusesQueuesAndSlotsThatAreNotTheGames) {
    pest->OnAssignedToSlot(slot);
    // Both refusals have to come before anything is changed: slot and phase are afterwards what
    // they were before.
    EXPECT_THROW(pest->OnQueued(nullptr), InvalidOperationError);
    EXPECT_THROW(pest->OnAssignedToSlot(nullptr), InvalidOperationError);
    EXPECT_EQ(pest->Slot(), slot);
    EXPECT_EQ(pest->Phase(), PestPhase::Assigned);
    // Phases can also be set by number. A number outside the enum is refused with an exception,
    // while 3 is Vulnerable.
    EXPECT_THROW(pest->SetPhaseNumber(6), OutOfRangeError);
    pest->SetPhaseNumber(3);
    EXPECT_EQ(pest->Phase(), PestPhase::Vulnerable);
}

TEST_F(PestTest, TheInvokerActsNowOrAFrameLater) {
    const Handle<PestInvoker> invoker = Find<PestInvoker>("Pest");
    invoker->SetVulnerable(pest);
    // A null pest is ignored here, yet Escape at the end of the test throws for one. The invoker's
    // methods do not share one rule for null.
    invoker->SetInvulnerable(nullptr);
    EXPECT_EQ(pest->Phase(), PestPhase::Vulnerable);
    // The late variant leaves the phase alone until the next frame, so the check right after it
    // still finds Vulnerable.
    invoker->LateEliminate(pest);
    EXPECT_EQ(pest->Phase(), PestPhase::Vulnerable);
    Step();
    EXPECT_EQ(pest->Phase(), PestPhase::Eliminated);
    EXPECT_THROW(invoker->Escape(nullptr), NullReferenceError);
}

TEST_F(PestTest, SpeedChangesAreAnnounced) {
    int announced = 0;
    pest->OnMovementSpeedModifiedAsObservable().Subscribe(this, [&announced] { ++announced; });
    // A change of zero alters nothing and is not announced, neither as an addition nor as a
    // multiplier.
    pest->AddMovementSpeedModifier(0.0f);
    pest->AddMovementSpeedMultiplier(0.0f);
    EXPECT_EQ(announced, 0);
    pest->AddMovementSpeedModifier(1.0f);
    pest->AddMovementSpeedMultiplier(1.0f);
    EXPECT_EQ(announced, 2);
    // Additions come before multipliers, and a multiplier is added to one: (5 + 1) * (1 + 1) = 12.
    EXPECT_EQ(pest->MovementSpeed(), 12.0f);
}

TEST_F(PestTest, ItAsksForTheViewOfItsSkinUntilItHasOne) {
    const Ref<IPestConfigBridge> config = ReadJson<Ref<PestConfig>>(Json::Parse(R"({
      "key": "pinchling", "movementSpeed": 2,
      "skins": [{"key": "default", "isDefault": true, "assets": {"View": "@templates/PestLook"}}]})"));
    pest->SetConfig(config);
    pest->Initialize();
    EXPECT_EQ(pest->MovementSpeed(), 2.0f);
    // The pest only asks: content receives the asset through onInstantiateView and would have to
    // hand back a view. The test does that itself with AssignView.
    pest->InstantiateView();
    pest->AssignView(Find<PestView>("Look"));
    EXPECT_EQ(pest->View(), Find<PestView>("Look"));
    // With a view assigned, asking again does nothing, which is why the probe holds one note and
    // not two.
    pest->InstantiateView();
    EXPECT_THAT(Find<PestProbe>("Probe")->TakeNotes(), ElementsAre("asset templates/PestLook"));
}

TEST_F(PestTest, ItCannotBeHitWhileOpenToHitsUntilItsFirstEffectGoesOff) {
    const Handle<HittableBehaviour> hittable = Find<HittableBehaviour>("Pest");
    // The modification is added before the pest becomes vulnerable, because that is the moment at
    // which it switches the hit counter off.
    pest->AddModification(New<PestDisableHittableBehaviourUntilAbilityActivationModification>());
    pest->SetVulnerable();
    EXPECT_FALSE(hittable->IsEnabled());

    const Handle<PestEffectBehaviour> whiff = Find<PestEffectBehaviour>("Whiff");
    // The pest has to be told of the effect first; only then can its activation end the wait and
    // switch the counter back on.
    pest->OnAbilityInstantiated(whiff);
    whiff->Activate();
    EXPECT_TRUE(hittable->IsEnabled());
    // Its work is done: being open to hits again changes nothing.
    pest->SetInvulnerable();
    pest->SetVulnerable();
    EXPECT_TRUE(hittable->IsEnabled());
}

TEST_F(PestTest, AnEffectThatGoesOffWhileThePestIsSafeOnlyEndsTheWatch) {
    const Handle<HittableBehaviour> hittable = Find<HittableBehaviour>("Pest");
    pest->AddModification(New<PestDisableHittableBehaviourUntilAbilityActivationModification>());
    pest->SetVulnerable();
    // The counter was switched off while the pest was vulnerable and stays off when it is not. The
    // effect then goes off in that state, and the modification stops watching without switching
    // anything on.
    pest->SetInvulnerable();
    const Handle<PestEffectBehaviour> whiff = Find<PestEffectBehaviour>("Whiff");
    pest->OnAbilityInstantiated(whiff);
    whiff->Activate();
    EXPECT_FALSE(hittable->IsEnabled()) << "It stays as it was made.";
    // Switched on by hand, the counter stays on when the pest becomes vulnerable again. Were the
    // modification still at work, it would be switched off here as in the test above.
    hittable->OnHittable(true);
    pest->SetVulnerable();
    EXPECT_TRUE(hittable->IsEnabled());
}

TEST_F(PestTest, FameComesOnlyFromFameRewardsAndNothingWithoutAGiver) {
    // The thief rewards coins, not fame.
    Find<PestFameGetter>("Pest")->GetPestFameGiven(pest);
    // The amount is reported even when it is zero, so content bound to it is called in any case.
    EXPECT_THAT(Find<PestProbe>("Probe")->TakeNotes(), ElementsAre("amount 0"));
    const Handle<ModifyFameGivenFromPest> proxy = Find<ModifyFameGivenFromPest>("Pest");
    proxy->GetFameGiverFromPest(pest);
    EXPECT_EQ(proxy->FameGiven(), 0.0f);
    EXPECT_FALSE(proxy->TryGiveFame());
    // Without a giver there is nothing for the modifier to act on, so adding 2 still leaves the
    // fame at 0.
    proxy->AddFameGivenModifier(2.0f);
    EXPECT_EQ(proxy->FameGiven(), 0.0f);
}

TEST_F(PestTest, AnEffectSlowsThePatienceOfItsTargetWhileItIsActive) {
    const Handle<PestEffectBehaviour> stink = Find<PestEffectBehaviour>("Stink");
    const Handle<FakePatron> maple = Find<FakePatron>("Maple");
    // The same modification object is kept for the whole test: the effect writes its value into
    // it, and the patron is asked whether it holds exactly this one.
    const Ref<PatronPatienceModification> patience =
        Find<PatronModifierBehaviour>("Stink")->Modifications().front().Cast<PatronPatienceModification>();
    // Setting the effect up runs the bound responder, which writes the bonus value into the
    // modifications before any patron receives them.
    stink->OnInstantiate(pest);
    // The first bonus value of the effect goes into the chosen part of every time-scale modification.
    for (const Ref<ITimerModification>& each : patience->Modifications()) {
        EXPECT_FLOAT_EQ(each.Cast<TimerTimeScaleModification>()->MultValue(), 0.5f);
    }

    // Named after it went off, a target waits for the next time.
    const Handle<ModifyPatronOnEffectActivated> responder = Find<ModifyPatronOnEffectActivated>("Stink");
    stink->Activate();
    // The effect is already active, and naming a target does not apply it after the fact. Only the
    // next activation gives the patron the modification, and deactivating takes it away again.
    responder->SetTarget(maple);
    EXPECT_FALSE(maple->HasModification(patience));
    stink->Deactivate();
    stink->Activate();
    EXPECT_TRUE(maple->HasModification(patience));
    stink->Deactivate();
    EXPECT_FALSE(maple->HasModification(patience));

    const Handle<ModifyPatienceTimeScaleModificationOnEffectInstantiated> applicator =
        Find<ModifyPatienceTimeScaleModificationOnEffectInstantiated>("Stink");
    // A value type outside the enum is made by the cast. It is refused with an exception, and the
    // 0.5 written earlier stays in place.
    applicator->SetValueType(static_cast<PatienceModValueType>(3));
    EXPECT_THROW(applicator->OnAbilityInstantiate(stink), OutOfRangeError);
    EXPECT_FLOAT_EQ(patience->Modifications().front().Cast<TimerTimeScaleModification>()->MultValue(), 0.5f);
}

TEST_F(PestTest, ItsLookGoesBeforeTheCounterAsItMaterializesThere) {
    pest->SetConfig(ReadJson<Ref<PestConfig>>(Json::Parse(R"({"key": "pinchling", "movementType": "Materialize"})")));
    // The counter's order is set before the pest is assigned and the mover attached, so the look
    // finds it when it is told of the move.
    slot->SetCountertopSortOrder(10);
    pest->OnAssignedToSlot(slot);
    const Handle<VisitorSlotMover> mover = Find<VisitorSlotMover>("Pest");
    mover->AttachTo(pest);
    const Handle<PestView> look = Find<PestView>("Look");
    look->OnInstantiate(pest);
    const auto orders = [this] {
        return std::make_pair(Find<DiscShape>("Look/Back")->SortingOrder(),
                              Find<DiscShape>("Look/Front")->SortingOrder());
    };
    look->OnMovingToSlot(mover);
    // The back gets 14 and the front 16: both lie above the counter's 10, with room between them
    // at 15. A pest that materializes gets these at the start of the move, and arriving changes
    // nothing.
    EXPECT_EQ(orders(), std::make_pair(14, 16));
    look->OnMovedToSlot(mover);
    EXPECT_EQ(orders(), std::make_pair(14, 16));

    // One that walks stays at the walking area's order while it walks.
    pest->SetConfig(ReadJson<Ref<PestConfig>>(Json::Parse(R"({"key": "pinchling", "movementType": "Walk"})")));
    // Only the movement type has been changed. On its way out the walking pest has back and front
    // on the same order, 15, instead of one on either side of it.
    look->OnExitingSlot(mover);
    EXPECT_EQ(orders(), std::make_pair(15, 15));
}

/// Three counters, each with its own limit.
class HittableTest : public EngineTest {};

TEST_F(HittableTest, HitsCountTowardsTheLimitWhileSwitchedOn) {
    LoadScene(R"({"/Three": {"HittableBehaviour": {"hitLimit": 3}}, "/One": {"HittableBehaviour": {"hitLimit": 1}},
                  "/None": {"HittableBehaviour": {"hitLimit": 0}}})");
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"Three", {"hit", "hit", "hit", "limit", "hit", "limit"}},
        {"One", {"hit", "limit", "hit", "limit", "hit", "limit", "hit", "limit"}},
        {"None", {"hit", "hit", "hit", "hit"}},
    };
    for (const auto& [name, expected] : cases) {
        const Handle<HittableBehaviour> hittable = Find<HittableBehaviour>(name);
        // Each counter gets a list of its own and is hit only during its own round, while that
        // list still exists for the handlers to write to.
        std::vector<std::string> heard;
        hittable->OnHitAsObservable().Subscribe(this, [&heard] { heard.push_back("hit"); });
        hittable->OnHitLimitReachedAsObservable().Subscribe(this, [&heard] { heard.push_back("limit"); });
        for (int tap = 0; tap < 4; ++tap) {
            hittable->OnHit();
        }
        EXPECT_EQ(heard, expected) << name;
        // Hits beyond the limit go on counting: "Three" ends at 4 although its limit is 3.
        EXPECT_EQ(hittable->HitCount(), 4);
    }
}

TEST_F(HittableTest, SwitchedOffItCountsNothingAndKeepsItsCount) {
    LoadScene(R"({"/Pest": {"HittableBehaviour": {"hitLimit": 2}}})");
    const Handle<HittableBehaviour> hittable = Find<HittableBehaviour>("Pest");
    std::vector<std::string> heard;
    hittable->OnHittableAsObservable().Subscribe(this, [&heard] { heard.push_back("on"); });
    hittable->OnUnhittableAsObservable().Subscribe(this, [&heard] { heard.push_back("off"); });
    hittable->OnHit();
    hittable->OnHittable(false);
    // This hit falls while the counter is off and is lost. The count stays at 1 and goes on to 2
    // with the hit after switching on; it does not start over.
    hittable->OnHit();
    EXPECT_EQ(hittable->HitCount(), 1);
    hittable->OnHittable(true);
    hittable->OnHit();
    EXPECT_EQ(hittable->HitCount(), 2);
    EXPECT_THAT(heard, ElementsAre("off", "on"));

    hittable->AddHitLimitModifier(0);
    hittable->AddHitLimitModifier(1);
    hittable->AddHitLimitMultiplier(1);
    // Additions come first, then the multiplier added to one: (2 + 0 + 1) * (1 + 1) = 6.
    EXPECT_EQ(hittable->HitLimit(), 6);
    hittable->ResetHits();
    EXPECT_EQ(hittable->HitCount(), 0);
}

} // namespace

} // namespace Quill::Testing
