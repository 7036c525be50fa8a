/*
 * Plays whole visits from order to payment: one patron is served in time and pays, the other runs
 * out of patience and pays nothing. Items are prepared by tapping supplies, served by tapping the
 * patron, and the seat stays blocked until its coins are collected. Time is advanced in known
 * amounts, so lost patience, hearts and tips can be worked out by hand. The tests set the patron's
 * phases themselves, in the order a visit goes through them.
 */
#include "FW2/Core/Items/Orders/OrderTest.h"
#include "FW2/Core/Items/States/GameItemStates.h"
#include "Vellum/Core/Items/ItemSignals.h"

namespace Quill::Testing {

namespace {

using OrderFlowTest = OrderTest;

TEST_F(OrderFlowTest, AnOrderIsPreparedMergedServedAndPaidToTheCoin) {
    OpenShop();
    const Handle<TestPatron> maple = Seat("Maple", "CE");
    Step(2);
    const Handle<OrderBehaviourBridge> order = OrderOf("Maple");
    ASSERT_TRUE(order->IsPlaced()) << "It is placed as soon as its entries exist.";
    EXPECT_EQ(order->GetObject()->Name(),
              "order_" + std::to_string(Kind("C")->Id()) + "_" + std::to_string(Kind("E")->Id()));
    EXPECT_EQ(Progress()->ItemsOrdered(), 2);

    Wait(12.0f);
    // The last tap takes a D from the box. It merges with a C into the E, which leaves one C and
    // one E for the order "CE".
    for (const char* supply : {"Crate", "Jar", "Crate", "OtherJar", "Box"}) {
        TapAndSettle(std::string(supply) + "/Handle");
    }
    EXPECT_EQ(std::ranges::count(Slots(), 'C'), 1);
    EXPECT_EQ(std::ranges::count(Slots(), 'E'), 1) << "The D went onto a C that the order needs.";
    const float lostBefore = maple->Patience()->LostTime();
    EXPECT_NEAR(lostBefore, 12.5f, 0.1f) << "The taps took half a second.";

    TapAndSettle("Maple");
    EXPECT_EQ(Slots(), "---") << "One tap serves every entry that has a match.";
    EXPECT_EQ(Progress()->ItemsSold(), 2);
    EXPECT_TRUE(order->IsFulfilled());
    // The first item served gave back a fifth of the 30 seconds; the last gave back nothing.
    const float lostAfter = maple->Patience()->LostTime();
    // About 12.5 seconds were lost and 30 / 5 = 6 came back, leaving 6.5. The tolerance covers the
    // frames that the tap itself takes.
    EXPECT_NEAR(lostAfter, lostBefore - 6.0f, 0.15f);
    for (const Handle<IItem>& entry : order->Items()) {
        const Handle<IItem> served = entry->GetState<IFulfilledItemState>()->ServedItem();
        // Entry and served item point at each other, so either can be reached from the other.
        EXPECT_EQ(served->GetState<IServedItemState>()->FulfilledItem(), entry);
        EXPECT_EQ(served->GetObject()->Parent(), entry->GetObject()) << "It stays alive to be paid for.";
    }

    maple->SetPhase(Constants::PatronPhase::Fulfilled);
    Wait(2.0f);
    EXPECT_FLOAT_EQ(maple->Patience()->LostTime(), lostAfter) << "A served patron waits no more.";
    maple->SetPhase(Constants::PatronPhase::Exiting);
    // The payment handler belongs to the seat, not to the patron, so the coins can stay after the
    // patron has gone.
    const Handle<PaymentHandler> counter = CounterOf("Maple");
    counter->Pay(maple);
    EXPECT_FLOAT_EQ(counter->Payments(), 3.0f + 5.0f) << "C costs 3.9 and E 5.9, each without its fraction.";
    // With 5 hearts over 30 seconds and about 6.5 seconds lost, 23.5 / 30 * 5 gives 3.9.
    EXPECT_EQ(counter->Hearts(), 4) << "3.9 hearts were left, rounded up.";
    EXPECT_EQ(counter->GoldenHearts(), 0);
    // A fixed tip of 4, a tenth of the payment of 8 and a bonus of 2 add up to 6.8.
    EXPECT_FLOAT_EQ(counter->Tips(), 4.0f + 0.1f * 8.0f + 2.0f);
    EXPECT_TRUE(Find<VisitorSlotBehaviour>("MapleSeat")->IsBlocked());

    std::vector<float> collected;
    counter->OnCollectedAsObservable().Subscribe(this, [&collected](const Handle<PaymentHandler>& handler) {
        // The amounts are copied inside the callback, because the handler's payments are back to
        // zero once the tap has settled.
        collected = {handler->Payments(), handler->Tips()};
    });
    TapAndSettle("MapleSeat/Coins");
    EXPECT_THAT(collected, ElementsAre(8.0f, 6.8f));
    EXPECT_FLOAT_EQ(counter->Payments(), 0.0f);
    EXPECT_FALSE(Find<VisitorSlotBehaviour>("MapleSeat")->IsBlocked());
}

TEST_F(OrderFlowTest, PatienceRunsOutAndTheOrderIsSpoiled) {
    OpenShop();
    NoteSignal<OnItemUnfulfillableEventData>("spoiled");
    const Handle<TestPatron> other = Seat("Other", "CR");
    Step(2);
    Wait(29.5f);
    EXPECT_FALSE(other->IsDepleted());
    // Half a second of 30 leaves about 0.08 hearts, and the count rounds up, so one heart shows
    // until the time is really over.
    EXPECT_EQ(other->Patience()->CurrentHeartsCount(), 1);
    Wait(1.0f);
    EXPECT_TRUE(other->IsDepleted());
    EXPECT_FLOAT_EQ(other->Patience()->CurrentHearts(), 0.0f);

    other->SetPhase(Constants::PatronPhase::Unfulfilled);
    // The two phase changes together must spoil each entry once: two entries, two signals.
    other->SetPhase(Constants::PatronPhase::Exiting);
    EXPECT_THAT(Heard(), ElementsAre("spoiled", "spoiled"));
    for (const Handle<IItem>& entry : OrderOf("Other")->Items()) {
        EXPECT_TRUE(entry->HasState<UnfulfillableItemState>());
    }
    CounterOf("Other")->Pay(other);
    EXPECT_FALSE(Find<VisitorSlotBehaviour>("OtherSeat")->IsBlocked()) << "Nothing was served, so nothing is paid.";
}

} // namespace

} // namespace Quill::Testing
