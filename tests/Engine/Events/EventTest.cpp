/*
 * Pins what an event does when its handlers change it, end it or throw while it is being raised,
 * and then the operators, timed streams and message broker built on events. The fixture serves as
 * the owner of most subscriptions, and handlers write what they receive into one shared list. The
 * order of that list is what most tests compare, since it shows who was reached, in which round
 * and before whom.
 */
#include "Engine/Async/MessageBroker.h"
#include "Engine/Scene/Streams.h"
#include "Support/AllocationCount.h"
#include "Support/EngineTest.h"

namespace Quill::Testing {

using testing::ElementsAre;

class EventTest : public EngineTest {
public:
    void Hear(int value) { heard.push_back(value); }

    Event<int> event;
    std::vector<int> heard;
};

TEST_F(EventTest, ARaiseMayAddRemoveAndReenter) {
    // Declared ahead of the handler that captures it, and filled in only after that handler is
    // subscribed.
    Subscription removed;
    event.Subscribe(this, [&](int value) {
        Hear(value);
        if (value == 1) {
            removed.Dispose();
            for (int added = 0; added < 2; ++added) {
                event.Subscribe(this, [this](int later) { Hear(later + 100); });
            }
            // The inner round runs to its end first: 2, 12, and 102 from each newcomer, with the
            // ended handler skipped. The outer round then goes on with 11. It does not reach the
            // newcomers, which would have added 101, because they joined after it began.
            event.Raise(2);
        }
    });
    removed = event.Subscribe(this, [this] { Hear(-1); });
    event.Subscribe(this, [this](int value) { Hear(value + 10); });
    event.Raise(1);
    EXPECT_THAT(heard, ElementsAre(1, 2, 12, 102, 102, 11));
}

TEST_F(EventTest, AHandlerMayDestroyTheEventOrItsOwner) {
    auto doomed = std::make_unique<Event<int>>();
    const Handle<SceneObject> owner = SceneObject::Create("Owner");
    // This handler destroys its own owner and the event during the raise. The second handler
    // shares that owner and stays silent, while the third has a living owner and still hears the
    // 1.
    Subscription subscription = doomed->Subscribe(owner, [&] {
        DestroyImmediately(owner);
        doomed.reset();
    });
    doomed->Subscribe(owner, [this] { Hear(-1); });
    doomed->Subscribe(this, &EventTest::Hear);
    doomed->Raise(1);
    // Ending a subscription whose event is gone must do no harm.
    subscription.Dispose();
    EXPECT_THAT(heard, ElementsAre(1));
}

/// Subscribes again to an event, from its destructor: a subscriber's closure that holds one does so as it is released.
struct Resubscriber {
    // Plain pointers that own nothing: the event, the owner and the list must outlive the closure
    // holding this.
    Event<int>* event;
    Object* owner;
    std::vector<int>* heard;

    ~Resubscriber() {
        // Captures a copy of the list's pointer and not this object, which is gone by the time the
        // handler runs.
        event->Subscribe(owner, [list = heard](int value) { list->push_back(value + 100); });
    }
};

TEST_F(EventTest, AClosureReleasedAsItsSubscriptionEndsMaySubscribeAgain) {
    // Ended one by one, when the next raise drops them, and all at once.
    for (const bool isAtOnce : {false, true}) {
        heard.clear();
        std::vector<Subscription> subscriptions;
        for (int index = 0; index < 3; ++index) {
            // Shared, so that copies of the closure hold one object; its destructor runs when the
            // last copy is released, as the local pointer ends with each turn of the loop.
            const auto resubscriber = std::make_shared<Resubscriber>(&event, this, &heard);
            subscriptions.push_back(
                event.Subscribe(this, [resubscriber, list = &heard](int value) { list->push_back(value); }));
        }
        if (isAtOnce) {
            event.RemoveSubscribers();
        } else {
            for (Subscription& subscription : subscriptions) {
                subscription.Dispose();
            }
        }
        // In the one-by-one round this raise releases the closures, whose destructors subscribe
        // anew, and the newcomers already hear this same raise: 101 three times.
        event.Raise(1);
        event.Raise(2);
        EXPECT_THAT(heard, ElementsAre(101, 101, 101, 102, 102, 102)) << (isAtOnce ? "at once" : "one by one");
        // Clears the three newcomers, or the second round would hear them too.
        event.RemoveSubscribers();
        event.Raise(3);
    }
}

TEST_F(EventTest, EndingSubscriptionsAllocatesNothingOnceTheListHasGrown) {
    const auto subscribeThree = [this] {
        for (int index = 0; index < 3; ++index) {
            event.Subscribe(this, &EventTest::Hear);
        }
    };
    subscribeThree();
    event.RemoveSubscribers();
    // The first round is there to let the event's list grow to its working size before anything is
    // counted.
    event.Raise(0);
    subscribeThree();
    Subscription ended = event.Subscribe(this, [this] { Hear(-1); });
    ended.Dispose();
    // Room made beforehand, so that the handlers' own push_back does not show up in the count.
    heard.reserve(8);
    const std::size_t before = AllocationCount();
    event.Raise(1);
    event.RemoveSubscribers();
    event.Raise(2);
    EXPECT_EQ(AllocationCount(), before) << "Neither dropping closed subscribers nor ending them all allocates";
    EXPECT_THAT(heard, ElementsAre(1, 1, 1));
}

TEST_F(EventTest, AThrowingHandlerSkipsTheRestAndLeavesTheEventUsable) {
    Subscription thrower = event.Subscribe(this, [] { throw ArgumentError("No."); });
    event.Subscribe(this, &EventTest::Hear);
    // The exception reaches the caller of Raise, and the second handler does not hear the 1.
    EXPECT_THROW(event.Raise(1), ArgumentError);
    thrower.Dispose();
    event.Raise(2);
    EXPECT_THAT(heard, ElementsAre(2));
}

TEST_F(EventTest, MemberHandlersHaveIdentity) {
    event.Resubscribe(this, &EventTest::Hear);
    // The same owner and member function name the same subscription, so the second call replaces
    // the first and a single 1 is heard. Unsubscribe finds it by the same pair.
    event.Resubscribe(this, &EventTest::Hear);
    event.Raise(1);
    event.Unsubscribe(this, &EventTest::Hear);
    event.Raise(2);
    EXPECT_THAT(heard, ElementsAre(1));
}

TEST_F(EventTest, OperatorsCompose) {
    Event<int> other;
    Event<> end;
    const auto isOdd = [](int value) { return value % 2 == 1; };
    // Raising 1 gives 10 here, 2 is filtered out, and 3 from the other event gives 30 and uses up
    // the second of two. The 5 then finds nobody.
    event.Merge(other)
        .Where(isOdd)
        .Select([](int value) { return value * 10; })
        .Take(2)
        .Subscribe(this, &EventTest::Hear);
    event.TakeUntil(end).Subscribe(this, &EventTest::Hear);
    event.Raise(1);
    event.Raise(2);
    end.Raise();
    other.Raise(3);
    event.Raise(5);
    EXPECT_THAT(heard, ElementsAre(10, 1, 2, 30));
    // A finished chain, whether by count or by the end event, must let go of its sources.
    EXPECT_FALSE(event.HasSubscribers() || other.HasSubscribers());
}

TEST_F(EventTest, TimedStreams) {
    Subscription delayed = event.DelayFrame().Subscribe(this, &EventTest::Hear);
    Interval(1.0f).Subscribe(this, [this] { Hear(0); });
    event.Raise(1);
    EXPECT_TRUE(heard.empty());
    Step();
    event.Raise(2);
    // The 2 is still waiting for its frame when the subscription ends, so it is never delivered.
    delayed.Dispose();
    // The counts rest on sixty frames a second: 59 steps fall just short of the first tick, and
    // 120 in all reach the second.
    Step(58);
    EXPECT_THAT(heard, ElementsAre(1));
    Step(61);
    EXPECT_THAT(heard, ElementsAre(1, 0, 0));
}

TEST_F(EventTest, ABrokerDeliversByStaticTypeAndWaitsForAsynchronousReceivers) {
    auto broker = std::make_unique<MessageBroker>();
    Subscription subscription = broker->Receive<Ref<Object>>().Subscribe(this, [this] { Hear(1); });
    broker->Receive<Ref<Asset>>().Subscribe(this, [this] { Hear(2); });
    // The message is an Asset published as an Object, and the type named in the call decides, so
    // the receiver of assets hears nothing.
    broker->Publish<Ref<Object>>(New<Asset>());
    EXPECT_THAT(heard, ElementsAre(1));

    const CompletionSource<> work;
    // The handler holds a copy of the source, which shares its state with the original: completing
    // the one completes the task of the other.
    broker->SubscribeAsync<int>(this, [work](int) { return work.GetTask(); });
    const Task<> published = broker->PublishAsync<int>(3);
    // A publication under way outlives its broker, and still waits for its receivers.
    broker.reset();
    subscription.Dispose();
    EXPECT_FALSE(published.IsCompleted());
    work.TrySetResult();
    Await(published);
}

} // namespace Quill::Testing
