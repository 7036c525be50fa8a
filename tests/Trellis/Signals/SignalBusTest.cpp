/*
 * Checks which subscribers a published signal reaches, when an asynchronous publish completes, and
 * how property changes are reported. Receivers append to one string in the fixture, so a single
 * comparison shows both who heard a signal and in what order. Ring belongs to two channels, which
 * lets a test publish on one and watch for leaks into the other.
 */
#include "Engine/Async/CompletionSource.h"
#include "Support/EngineTest.h"
#include "Trellis/Core/PropertyChanged.h"
#include "Trellis/Signals/SignalPublisher.h"

namespace Quill::Trellis {

namespace {

struct IShopChannel : ISignalChannel {};
struct IStreetChannel : ISignalChannel {};
using ShopBroadcaster = ScopedSignalBroadcaster<IShopChannel>;
using StreetBroadcaster = ScopedSignalBroadcaster<IStreetChannel>;

struct Ring : IScopedSignal<IShopChannel>, IScopedSignal<IStreetChannel> {
    int times = 0;
};

// Derives from Ring to show that a subscription to Ring does not receive derived types.
struct LoudRing : Ring {};

class Ledger final : public IObservablePropertyChangedNotifier {
public:
    Observable<Handle<Object>, std::string> PropertyChanged() const override { return changed; }

    // Public so that a test can raise it with a sender other than the ledger.
    Event<Handle<Object>, std::string> changed;
};

class SignalBusTest : public Testing::EngineTest {
public:
    void OnRing(const Ring& ring) { heard += "shop" + std::to_string(ring.times) + " "; }

    std::string heard;
};

TEST_F(SignalBusTest, SignalReachesOnlyItsOwnBrokerAndExactType) {
    // The handle is kept because this subscription is ended by hand before the last publish.
    Subscription shop = ShopBroadcaster::Subscribe(this, &SignalBusTest::OnRing);
    StreetBroadcaster::Subscribe<Ring>(this, [this] { heard += "street "; });
    SharedSignalBroadcaster::Subscribe<Ring>(this, [this] { heard += "shared "; });
    GlobalSignalBroadcaster::Subscribe<Ring>(this, [this] { heard += "global "; });
    const SignalComponent component;
    component.Receive<Ring>().Subscribe(this, [this] { heard += "component "; });

    ScopedSignalPublisher<ShopBroadcaster>().Publish(Ring{.times = 2});
    ShopBroadcaster::Publish(LoudRing());
    SharedSignalBroadcaster::Publish(Ring());
    component.Publish(Ring());
    shop.Dispose();
    ShopBroadcaster::Publish(Ring());

    // "street" is missing because nothing was published on that channel, and LoudRing and the
    // publish after Dispose left no trace. "global" is heard although nothing was published
    // through GlobalSignalBroadcaster itself.
    EXPECT_EQ(heard, "shop2 shared global component ");
}

TEST_F(SignalBusTest, AsynchronousPublishingWaitsForEveryReceiver) {
    // With no receivers there is nothing to wait for, so the task has already succeeded on return.
    EXPECT_TRUE(ShopBroadcaster::PublishAsync(Ring()).IsSucceeded());
    const CompletionSource<> slow;
    ShopBroadcaster::SubscribeAsync<Ring>(this, [slow](const Ring&) { return slow.GetTask(); });
    ShopBroadcaster::SubscribeAsync<Ring>(this, [](const Ring&) { return CompletedTask(); });

    const Task<> published = ShopBroadcaster::PublishAsync(Ring());
    Step(2);
    // The second receiver finishes at once, so it is the first one, still waiting on slow, that
    // holds the publish back.
    EXPECT_FALSE(published.IsCompleted());
    slow.TrySetResult();
    Await(published);
}

TEST_F(SignalBusTest, PropertyChangeNamesTheNotifierWhoeverSentIt) {
    const Ref<Ledger> ledger = New<Ledger>();
    Subscription subscription =
        ledger->PropertyChangedAsObservable().Subscribe(this, [&](const PropertyChangedEventData& change) {
            // The fixture raises the event as sender, yet the data names the ledger, the object
            // that was subscribed to.
            EXPECT_EQ(change.Sender(), ledger);
            heard += change.PropertyName();
        });
    ledger->changed.Raise(this, "Coins");
    subscription.Dispose();
    ledger->changed.Raise(this, "Gems");
    EXPECT_EQ(heard, "Coins");
}

} // namespace

} // namespace Quill::Trellis
