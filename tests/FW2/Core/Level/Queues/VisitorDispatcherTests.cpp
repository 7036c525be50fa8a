/*
 * Checks when waiting visitors are sent to slots, and which of them go first. The tests act
 * directly on queues and slots by enqueueing, occupying, vacating, blocking and freeing, and the
 * dispatchers react within those calls. Engine steps are taken only where a destroyed object has
 * to disappear. Each dispatch is noted in _dispatched as visitor and slot, and TakeDispatched
 * empties that list, so an expectation covers what happened since the previous take.
 */
#include "FW2/Core/Level/Payment/PaymentHandler.h"
#include "FW2/Core/Level/Queues/VisitorDispatcher.h"
#include "FW2/Core/Level/Queues/VisitorQueueBehaviour.h"
#include "FW2/Core/Level/Visitors/VisitorFakes.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "Support/EngineTest.h"

namespace Quill::Testing {

namespace {

using testing::ElementsAre;

// A blocker that is not a payment handler, for telling an obstructed slot from one with coins on
// it.
class Crate final : public IBlocker {};

/// Two slots at a counter, each with a standard dispatcher and one for pests who stand by a patron, sharing a queue.
/// The pests' dispatchers share a limiter of one.
class VisitorDispatcherTest : public EngineTest {
protected:
    void SetUp() override {
        // Far differs from Left and Right in two ways. It has no preferred queue, so visitors at
        // the door do not reach it, and its pest dispatcher points at the limiter without being in
        // the limiter's list. Beside is tied to Counter, whose payment handler decides when a
        // thief may come.
        LoadScene(R"({
          "/Door": {"VisitorQueueBehaviour": {}},
          "/Limiter": {"UnboundVisitorDispatchLimiter": {"activeLimit": 1, "visitorDispatchers": [
            "/Left:PatronTargetedUnboundVisitorDispatcher", "/Right:PatronTargetedUnboundVisitorDispatcher"]}},
          "/Left": {"VisitorSlotBehaviour": {},
            "StandardVisitorDispatcher": {"visitorSlot": ".", "priorityQueue": "Own", "preferredQueues": ["/Door"]},
            "PatronTargetedUnboundVisitorDispatcher": {"visitorSlot": ".", "priorityQueue": "Stalkers",
                                                       "dispatchLimiter": "/Limiter"},
            "/Own": {"VisitorQueueBehaviour": {}}, "/Stalkers": {"VisitorQueueBehaviour": {}}},
          "/Right": {"VisitorSlotBehaviour": {},
            "StandardVisitorDispatcher": {"visitorSlot": ".", "priorityQueue": "Own", "preferredQueues": ["/Door"]},
            "PatronTargetedUnboundVisitorDispatcher": {"visitorSlot": ".", "priorityQueue": "Stalkers",
                                                       "dispatchLimiter": "/Limiter"},
            "/Own": {"VisitorQueueBehaviour": {}}, "/Stalkers": {"VisitorQueueBehaviour": {}}},
          "/Far": {"VisitorSlotBehaviour": {},
            "StandardVisitorDispatcher": {"visitorSlot": ".", "priorityQueue": "Own"},
            "PatronTargetedUnboundVisitorDispatcher": {"visitorSlot": ".", "priorityQueue": "Stalkers",
                                                       "dispatchLimiter": "/Limiter"},
            "/Own": {"VisitorQueueBehaviour": {}}, "/Stalkers": {"VisitorQueueBehaviour": {}}},
          "/Counter": {"VisitorSlotBehaviour": {"paymentHandler": "Coins"}, "/Coins": {"PaymentHandler": {}}},
          "/Beside": {"AuxiliarySlotBehaviour": {"mainSlot": "/Counter"},
                      "PaymentTargetedVisitorDispatcher": {"visitorSlot": ".", "priorityQueue": "Own"},
                      "/Own": {"VisitorQueueBehaviour": {}}},
          "/Street": {"/P1": {"FakePatron": {}}, "/P2": {"FakePatron": {}}, "/P3": {"FakePatron": {}},
                      "/Rat": {"FakePest": {"isUnbound": true}}, "/Mouse": {"FakePest": {"isUnbound": true}},
                      "/Crow": {"FakePest": {}}, "/Pinch": {"FakePest": {}}}})");
        // Asking for the base type picks up both dispatchers of a side, so patrons and pests land
        // in one list and their relative order can be checked.
        for (const std::string side : {"Left", "Right", "Far", "Beside"}) {
            for (const Handle<VisitorDispatcher>& dispatcher : Find(side)->GetComponents<VisitorDispatcher>()) {
                dispatcher->OnVisitorDispatchedAsObservable().Subscribe(
                    this, [this](const VisitorDispatchEventData& e) {
                        // By now the visitor knows its slot.
                        EXPECT_EQ(e.visitor->Slot(), e.visitorSlot);
                        _dispatched.push_back(Name(e.visitor) + " to " + Name(e.visitorSlot));
                    });
            }
        }
    }

    template <class T>
    static std::string Name(const Handle<T>& element) {
        return element.template As<Component>()->GetObject()->Name();
    }

    // Patrons and pests are both found as FakeVisitor, so a test can name either kind.
    Handle<IVisitor> Visitor(std::string_view name) const { return Find(name)->GetComponent<FakeVisitor>(); }
    Handle<VisitorSlotBehaviour> Slot(std::string_view name) const { return Find<VisitorSlotBehaviour>(name); }
    Handle<VisitorQueueBehaviour> Queue(std::string_view path) const { return Find<VisitorQueueBehaviour>(path); }

    std::vector<std::string> TakeDispatched() { return std::exchange(_dispatched, {}); }

    std::vector<std::string> _dispatched;
};

TEST_F(VisitorDispatcherTest, AWaitingVisitorGoesToTheFirstSlotThatFrees) {
    Queue("Door")->Enqueue(Visitor("P1"));
    Queue("Door")->Enqueue(Visitor("P2"));
    Queue("Door")->Enqueue(Visitor("P3"));
    EXPECT_THAT(TakeDispatched(), ElementsAre("P1 to Left", "P2 to Right"));
    EXPECT_EQ(Queue("Door")->Visitors().size(), 1u);

    // Vacating is enough to bring the next visitor: no new arrival at the door and no step is
    // needed.
    Slot("Right")->OnVacated(Visitor("P2"));
    EXPECT_THAT(TakeDispatched(), ElementsAre("P3 to Right"));
    EXPECT_THAT(Find<FakeVisitor>("P3")->TakeCalls(), ElementsAre("queued Door", "assigned Right"));
}

TEST_F(VisitorDispatcherTest, ASlotsOwnQueueComesBeforeTheSharedOne) {
    Slot("Left")->OnOccupied(Visitor("P1"));
    Queue("Door")->Enqueue(Visitor("P2"));
    Queue("Door")->Enqueue(Visitor("P3"));
    Queue("Left/Own")->Enqueue(Visitor("Crow"));
    EXPECT_THAT(TakeDispatched(), ElementsAre("P2 to Right"));

    // P3 has waited at the door since before Crow came, yet Crow goes first because it stands in
    // the slot's priority queue.
    Slot("Left")->OnVacated(Visitor("P1"));
    EXPECT_THAT(TakeDispatched(), ElementsAre("Crow to Left"));
}

TEST_F(VisitorDispatcherTest, ABlockedSlotWaitsForItsLastBlocker) {
    const Ref<IBlocker> crate = New<Crate>();
    Slot("Left")->OnBlocked(crate);
    Slot("Right")->OnOccupied(Visitor("P1"));
    Queue("Door")->Enqueue(Visitor("P2"));
    // The crate closes Left and P1 holds Right, so P2 has nowhere to go and stays at the door.
    EXPECT_THAT(TakeDispatched(), ElementsAre());

    Slot("Left")->OnFreed(crate);
    EXPECT_THAT(TakeDispatched(), ElementsAre("P2 to Left"));
}

TEST_F(VisitorDispatcherTest, UnboundPestsStandByPatronsWithinTheirLimit) {
    Queue("Left/Stalkers")->Enqueue(Visitor("Rat"));
    Queue("Right/Stalkers")->Enqueue(Visitor("Mouse"));
    EXPECT_THAT(TakeDispatched(), ElementsAre());

    // The patron's arrival sends the pest, before the patron hears of its slot; the slot stays the patron's.
    Queue("Door")->Enqueue(Visitor("P1"));
    Queue("Door")->Enqueue(Visitor("P2"));
    EXPECT_THAT(TakeDispatched(), ElementsAre("Rat to Left", "P1 to Left", "P2 to Right"));
    EXPECT_EQ(Slot("Left")->Occupant(), Visitor("P1"));

    // The rat counts until it is destroyed, and then the mouse waits for the next patron.
    Destroy(Find("Rat"));
    Step();
    // The limiter has room again and P2 still stands at Right, but the mouse does not move. A
    // freed place alone sends nobody; it takes the arrival of a patron, which the next lines bring
    // about.
    EXPECT_THAT(TakeDispatched(), ElementsAre());
    Slot("Right")->OnVacated(Visitor("P2"));
    Queue("Door")->Enqueue(Visitor("P3"));
    EXPECT_THAT(TakeDispatched(), ElementsAre("Mouse to Right", "P3 to Right"));
}

TEST_F(VisitorDispatcherTest, TheLimitHoldsOnlyTheDispatchersItLists) {
    Queue("Left/Stalkers")->Enqueue(Visitor("Rat"));
    Queue("Door")->Enqueue(Visitor("P1"));
    // The rat already uses up the limit of one. The mouse is sent all the same when P2 arrives,
    // because the limiter counts by its own list and Far is not on it.
    Queue("Far/Stalkers")->Enqueue(Visitor("Mouse"));
    Queue("Far/Own")->Enqueue(Visitor("P2"));
    EXPECT_THAT(TakeDispatched(), ElementsAre("Rat to Left", "P1 to Left", "Mouse to Far", "P2 to Far"));
}

TEST_F(VisitorDispatcherTest, AVisitorDestroyedWhileItWaitedIsPassedOver) {
    for (const std::string name : {"P1", "P2", "P3", "Crow"}) {
        Queue("Door")->Enqueue(Visitor(name));
    }
    TakeDispatched();
    DestroyImmediately(Find("P3"));
    // P1 and P2 took the two slots, which left P3 at the head of the line and Crow behind. With P3
    // gone, the vacancy must skip the dead entry and not be spent on it.
    Slot("Left")->OnVacated(Visitor("P1"));
    EXPECT_THAT(TakeDispatched(), ElementsAre("Crow to Left"));
}

TEST_F(VisitorDispatcherTest, ABoundVisitorOfferedToAnOccupiedSlotIsDestroyed) {
    Queue("Door")->Enqueue(Visitor("P1"));
    TakeDispatched();
    // Crow is not marked unbound, so it would need the slot for itself, and P1 has it. No dispatch
    // is announced, and the object is gone after the next step.
    Queue("Left/Stalkers")->Enqueue(Visitor("Crow"));
    EXPECT_THAT(TakeDispatched(), ElementsAre());
    Step();
    EXPECT_FALSE(Find("Street")->FindChild("Crow"));
}

TEST_F(VisitorDispatcherTest, DisabledDispatchersSendNobody) {
    for (const Handle<VisitorDispatcher>& dispatcher : Find("Left")->GetComponents<VisitorDispatcher>()) {
        dispatcher->SetEnabled(false);
    }
    // Left is vacant and would come first, but with its dispatchers off the patron goes to Right.
    Queue("Door")->Enqueue(Visitor("P1"));
    EXPECT_THAT(TakeDispatched(), ElementsAre("P1 to Right"));
    Queue("Door")->Enqueue(Visitor("P2"));

    // Enabling is not itself a reason to dispatch.
    for (const Handle<VisitorDispatcher>& dispatcher : Find("Left")->GetComponents<VisitorDispatcher>()) {
        dispatcher->SetEnabled(true);
    }
    EXPECT_THAT(TakeDispatched(), ElementsAre());
    Queue("Door")->Enqueue(Visitor("P3"));
    // P3's arrival only gives the occasion. P2 has waited longer and takes the slot, while P3
    // stays in line.
    EXPECT_THAT(TakeDispatched(), ElementsAre("P2 to Left"));
}

TEST_F(VisitorDispatcherTest, AThiefGoesBesideACounterOnlyWhileCoinsLieThere) {
    const Handle<VisitorSlotBehaviour> counter = Slot("Counter");
    const Ref<IBlocker> crate = New<Crate>();
    Queue("Beside/Own")->Enqueue(Visitor("Pinch"));
    counter->OnBlocked(crate);
    EXPECT_THAT(TakeDispatched(), ElementsAre()) << "A crate is no payment.";
    counter->OnFreed(crate);

    // The coins arriving send the thief at once.
    counter->OnBlocked(Handle<IBlocker>(counter->PaymentHandler()));
    EXPECT_THAT(TakeDispatched(), ElementsAre("Pinch to Beside"));
    EXPECT_EQ(Find<AuxiliarySlotBehaviour>("Beside")->Occupant(), Visitor("Pinch"));

    // While the thief stands there, the next one waits.
    Queue("Beside/Own")->Enqueue(Visitor("Crow"));
    EXPECT_THAT(TakeDispatched(), ElementsAre());
    // The coins have not been freed from the counter, so the thief's leaving is the one condition
    // still open, and it sends Crow at once.
    Find<AuxiliarySlotBehaviour>("Beside")->OnVacated(Visitor("Pinch"));
    EXPECT_THAT(TakeDispatched(), ElementsAre("Crow to Beside"));
}

} // namespace

} // namespace Quill::Testing
