/*
 * Tests what a visitor slot remembers and announces: who occupies it, what blocks it and which
 * states stand for these facts. The first fixture needs only the engine and notes slot and state
 * events in one list, so their order can be checked. The second runs in the booted game and
 * follows a patron through occupying, leaving and clearing a blocked slot, to see when its bubble,
 * hearts and badges are linked and released.
 */
#include "FW2/Core/Level/Badges/BonusViewControllers.h"
#include "FW2/Core/Level/Orders/OrderBehaviourBridge.h"
#include "FW2/Core/Level/Orders/OrderIndicator.h"
#include "FW2/Core/Level/Patience/PatienceIndicator.h"
#include "FW2/Core/Level/Visitors/VisitorFakes.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Level/Visitors/WaypointBehaviour.h"
#include "FW2/Support/GameTest.h"
#include "Support/EngineTest.h"

namespace Quill::Testing {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Has no content, because blockers are told apart by identity. Two of these are two different
// blockers.
class CounterCoins final : public IBlocker {};

class VisitorSlotTest : public EngineTest {
protected:
    void SetUp() override {
        // The offset of 3 and the main slot given to Beside feed the sort order test. Alone has no
        // main slot on purpose.
        LoadScene(R"({
          "/Entry": {"WaypointBehaviour": {}}, "/Exit": {"WaypointBehaviour": {}},
          "/Slot": {"VisitorSlotBehaviour": {"preferredEntryPoint": "/Entry", "preferredExitPoint": "/Exit",
                                             "walkingSortOrderOffset": 3}},
          "/Beside": {"AuxiliarySlotBehaviour": {"mainSlot": "/Slot"}},
          "/Alone": {"AuxiliarySlotBehaviour": {}},
          "/A": {"FakeVisitor": {}}, "/B": {"FakeVisitor": {}}})");
        _slot = Find<VisitorSlotBehaviour>("Slot");
        // Serves the four events that carry a slot. The state events are subscribed to separately
        // below, and each listener ignores what is passed and records only that it was called.
        const auto note = [this](const Observable<Handle<IVisitorSlot>>& event, std::string text) {
            event.Subscribe(this, [this, text] { _events.push_back(text); });
        };
        note(_slot->OnOccupiedAsObservable(), "occupied");
        note(_slot->OnVacatedAsObservable(), "vacated");
        note(_slot->OnBlockedAsObservable(), "blocked");
        note(_slot->OnFreedAsObservable(), "freed");
        _slot->OnStateAddedAsObservable().Subscribe(this, [this] { _events.push_back("+state"); });
        _slot->OnStateRemovedAsObservable().Subscribe(this, [this] { _events.push_back("-state"); });
    }

    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

    Handle<VisitorSlotBehaviour> _slot;
    std::vector<std::string> _events;
};

TEST_F(VisitorSlotTest, OneOccupantAtATimeWhoAloneMayLeave) {
    const Handle<IVisitor> a = Find<FakeVisitor>("A");
    const Handle<IVisitor> b = Find<FakeVisitor>("B");
    // Nobody can leave an empty slot, and the failed attempt must not make anyone its occupant.
    EXPECT_FALSE(_slot->OnVacated(a));
    EXPECT_EQ(_slot->Occupant(), nullptr);

    EXPECT_TRUE(_slot->OnOccupied(a));
    // Occupying is refused to the present occupant as well as to another visitor, and leaving to
    // anyone who is not the occupant.
    EXPECT_FALSE(_slot->OnOccupied(a));
    EXPECT_FALSE(_slot->OnOccupied(b));
    EXPECT_FALSE(_slot->OnVacated(b));
    EXPECT_EQ(_slot->Occupant(), a);
    EXPECT_TRUE(_slot->IsOccupied() && !_slot->IsVacant());

    EXPECT_TRUE(_slot->OnVacated(a));
    EXPECT_TRUE(_slot->IsVacant() && !_slot->IsOccupied());
    // The state is added or removed before the slot announces the change, so a listener to
    // "occupied" finds the state in place. The refused calls have left no trace in the list.
    EXPECT_THAT(TakeEvents(), ElementsAre("+state", "occupied", "-state", "vacated"));
}

TEST_F(VisitorSlotTest, TheSlotIsFreeOnlyOnceItsLastBlockerGoes) {
    const Ref<IBlocker> first = New<CounterCoins>();
    const Ref<IBlocker> second = New<CounterCoins>();
    // Freeing something that does not block is refused, and no "freed" is told for it.
    EXPECT_FALSE(_slot->OnFreed(first));

    EXPECT_TRUE(_slot->OnBlocked(first));
    EXPECT_TRUE(_slot->OnBlocked(second));
    // The same blocker does not count twice. If it did, a single call to free it would leave the
    // slot blocked.
    EXPECT_FALSE(_slot->OnBlocked(first));
    EXPECT_EQ(_slot->Blockers().size(), 2u);
    // Two blockers share one state, so only the first brings events.
    EXPECT_THAT(TakeEvents(), ElementsAre("+state", "blocked"));

    EXPECT_TRUE(_slot->OnFreed(first));
    EXPECT_TRUE(_slot->IsBlocked());
    // Taking away one of two blockers changes the list but not the fact of being blocked, and so
    // nothing is told.
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_TRUE(_slot->OnFreed(second));
    EXPECT_FALSE(_slot->OnFreed(second));
    EXPECT_TRUE(_slot->IsFree() && !_slot->IsBlocked());
    EXPECT_THAT(_slot->Blockers(), IsEmpty());
    EXPECT_THAT(TakeEvents(), ElementsAre("-state", "freed"));
}

TEST_F(VisitorSlotTest, OccupyingAndBlockingAreSeparateFacts) {
    const Ref<IBlocker> coins = New<CounterCoins>();
    _slot->OnBlocked(coins);
    EXPECT_TRUE(_slot->OnOccupied(Find<FakeVisitor>("A")));
    EXPECT_TRUE(_slot->IsBlocked() && _slot->IsOccupied());

    // Clearing tells the states but announces nothing of the slot.
    TakeEvents();
    _slot->ClearState();
    EXPECT_TRUE(_slot->IsVacant() && _slot->IsFree());
    EXPECT_THAT(_slot->States(), IsEmpty());
    // Not even the removal of the states is told, though both are gone.
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(VisitorSlotTest, StatesAreFoundByTheirRegisteredTypes) {
    const Ref<IBlocker> coins = New<CounterCoins>();
    _slot->OnBlocked(coins);
    // One state object answers both to its interface and to its concrete type.
    EXPECT_TRUE(_slot->HasState<IBlockedVisitorSlotState>());
    EXPECT_TRUE(_slot->HasState<BlockedVisitorSlotState>());
    EXPECT_EQ(_slot->GetState<BlockedVisitorSlotState>()->CountBlockers(), 1);
    // Asking for a missing state throws, while TryGetState reports it by returning false.
    EXPECT_THROW(_slot->GetState<IOccupiedVisitorSlotState>(), KeyNotFoundError);
    Ref<IOccupiedVisitorSlotState> occupied;
    EXPECT_FALSE(_slot->TryGetState(occupied));

    // A second state of a type already present is refused with an error, and the first stays.
    // Further blockers go through OnBlocked, which extends the existing state.
    EXPECT_THROW(_slot->AddState(New<BlockedVisitorSlotState>(coins)), ArgumentError);
    EXPECT_EQ(_slot->States().size(), 1u);
}

TEST_F(VisitorSlotTest, AnAuxiliarySlotWalksAndDrawsAsItsMainSlot) {
    _slot->SetCountertopSortOrder(10);
    // The walking order is the countertop order less the offset from the scene, 10 - 3 = 7.
    EXPECT_EQ(_slot->WalkingAreaSortOrder(), 7);

    const Handle<AuxiliarySlotBehaviour> beside = Find<AuxiliarySlotBehaviour>("Beside");
    // The 99 has no effect, since the sort orders are read from the main slot. Only the transform
    // is the auxiliary slot's own.
    beside->SetCountertopSortOrder(99);
    EXPECT_EQ(beside->CountertopSortOrder(), 10);
    EXPECT_EQ(beside->WalkingAreaSortOrder(), 7);
    EXPECT_EQ(beside->PreferredEntryPoint(), Find<WaypointBehaviour>("Entry"));
    EXPECT_EQ(beside->PreferredExitPoint(), Find<WaypointBehaviour>("Exit"));
    EXPECT_EQ(beside->Transform(), Find("Beside")->GetTransform());

    const Handle<AuxiliarySlotBehaviour> alone = Find<AuxiliarySlotBehaviour>("Alone");
    // Without a main slot the way points are simply absent, but a sort order has no such empty
    // value, and asking for it throws.
    EXPECT_EQ(alone->PreferredEntryPoint(), nullptr);
    EXPECT_THROW(alone->CountertopSortOrder(), NullReferenceError);
}

/// A slot with its bubble, hearts and badges, in the running game whose balance sizes the hearts.
class SlotCompanionTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        // The delimiter scene is needed because SetActive(false) followed by a quote would end a
        // plain raw string.
        LoadGameScene(GameScene::VenueGameplay, R"scene({
          "/Stall": {"VisitorSlotBehaviour": {"orderIndicator": "Bubble", "patienceIndicator": "Hearts",
                                              "orderBonusViewController": "Badges",
                                              "onVacated": "Hearts:SetActive(false)"},
                     "/Bubble": {"OrderIndicator": {}}, "/Hearts": {"active": false, "PatienceIndicator": {}},
                     "/Badges": {"OrderBonusViewController": {}}},
          "/Bare": {"VisitorSlotBehaviour": {}},
          "/A": {"FakeVisitor": {}},
          "/Ada": {"FakePatron": {}, "OrderBehaviourBridge": {}, "PatienceBehaviour": {}}})scene");
    }
};

TEST_F(SlotCompanionTest, ThePatronAtASlotIsShownByItsBubbleHeartsAndBadges) {
    const Handle<FakePatron> ada = Find<FakePatron>("Ada");
    const Handle<OrderBehaviourBridge> order = Find<OrderBehaviourBridge>("Ada");
    // The patron is given her order before she takes the slot, because occupying is the moment at
    // which the bubble is linked to it.
    ada->SetOrder(order);
    const Handle<VisitorSlotBehaviour> stall = Find<VisitorSlotBehaviour>("Stall");
    EXPECT_TRUE(stall->OnOccupied(ada));
    EXPECT_EQ(order->Indicator(), Find<OrderIndicator>("Bubble"));
    // The patience is the component on Ada's object. The fake patron's own Patience() returns
    // null.
    EXPECT_EQ(Find<PatienceIndicator>("Hearts")->Patience(), Find<IPatience>("Ada"));
    EXPECT_TRUE(Find("Stall/Hearts")->IsActiveSelf()) << "The hearts come up with her patience.";
    EXPECT_EQ(Find<OrderBonusViewController>("Badges")->Patron(), ada);

    // Leaving takes down the bubble and the hearts; the badges stay until the coins are collected.
    const Ref<IBlocker> coins = New<CounterCoins>();
    // The coins must block the slot before she leaves. They are what keeps the badges tied to her
    // until they are freed.
    stall->OnBlocked(coins);
    EXPECT_TRUE(stall->OnVacated(ada));
    EXPECT_EQ(order->Indicator(), nullptr);
    EXPECT_EQ(Find<PatienceIndicator>("Hearts")->Patience(), nullptr);
    EXPECT_EQ(Find<OrderBonusViewController>("Badges")->Patron(), ada);
    stall->OnFreed(coins);
    EXPECT_EQ(Find<OrderBonusViewController>("Badges")->Patron(), nullptr);

    // A visitor that orders nothing, has no patience and is no patron leaves them alone: the hearts of the one before
    // stay down. So does a slot without them.
    EXPECT_TRUE(stall->OnOccupied(Find<FakeVisitor>("A")));
    // The scene's onVacated callback turned the hearts off when Ada left, and a visitor without
    // patience does not turn them on again.
    EXPECT_FALSE(Find("Stall/Hearts")->IsActiveSelf());
    EXPECT_EQ(Find<OrderBonusViewController>("Badges")->Patron(), nullptr);
    // A slot without companions still accepts a patron, and her order goes without an indicator.
    EXPECT_TRUE(Find<VisitorSlotBehaviour>("Bare")->OnOccupied(ada));
    EXPECT_EQ(order->Indicator(), nullptr);
}

} // namespace

} // namespace Quill::Testing
