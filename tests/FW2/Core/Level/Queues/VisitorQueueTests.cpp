/*
 * Checks the order, the notifications and the failure behaviour of a single visitor queue, and the
 * small component that feeds it. The fixture subscribes to both event streams and writes them to
 * one list, as "in" or "out" with the visitor's name, so their order across the two can be
 * compared. The queue is driven by direct calls, without engine steps.
 */
#include "FW2/Core/Level/Queues/VisitorQueueBehaviour.h"
#include "FW2/Core/Level/Visitors/VisitorFakes.h"
#include "Support/EngineTest.h"

namespace Quill::Testing {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class VisitorQueueTest : public EngineTest {
protected:
    void SetUp() override {
        LoadScene(R"({"/Line": {"VisitorQueueBehaviour": {}, "VisitorQueuer": {"queue": "."}},
                      "/A": {"FakeVisitor": {}}, "/B": {"FakeVisitor": {}}, "/X": {"FakeVisitor": {}},
                      "/Y": {"FakeVisitor": {}}})");
        _queue = Find<VisitorQueueBehaviour>("Line");
        _queue->OnEnqueueAsObservable().Subscribe(
            this, [this](const IVisitorQueueEvent& e) { _events.push_back("in " + Name(e.visitor)); });
        _queue->OnDequeueAsObservable().Subscribe(
            this, [this](const IVisitorQueueEvent& e) { _events.push_back("out " + Name(e.visitor)); });
    }

    Handle<IVisitor> Visitor(std::string_view name) const { return Find<FakeVisitor>(name); }
    static std::string Name(const Handle<IVisitor>& visitor) { return visitor.As<Component>()->GetObject()->Name(); }

    std::vector<std::string> Names() const {
        return Select(_queue->Visitors(), [](const Handle<IVisitor>& visitor) { return Name(visitor); });
    }

    Handle<VisitorQueueBehaviour> _queue;
    std::vector<std::string> _events;
};

TEST_F(VisitorQueueTest, FirstComeFirstServedUnlessPushedToTheFront) {
    // Taken while the queue is empty and read again after three arrivals: Visitors returns the
    // live list, so a holder of the reference sees later changes.
    const std::vector<Handle<IVisitor>>& view = _queue->Visitors();
    _queue->Enqueue(Visitor("A"));
    _queue->Enqueue(Visitor("B"));
    _queue->Push(Visitor("X"));
    EXPECT_THAT(Names(), ElementsAre("X", "A", "B"));
    EXPECT_EQ(view.size(), 3u);

    EXPECT_EQ(_queue->Dequeue(), Visitor("X"));
    _queue->Enqueue(Visitor("Y"));
    EXPECT_THAT(Names(), ElementsAre("A", "B", "Y"));
    EXPECT_THAT(_events, ElementsAre("in A", "in B", "in X", "out X", "in Y"));
}

TEST_F(VisitorQueueTest, AVisitorJoinsUnderTheQueueAndIsToldSo) {
    Find("A")->GetTransform()->SetLocalPosition({5.0f, 0.0f, 0.0f});
    _queue->Enqueue(Visitor("A"));
    EXPECT_EQ(Find("A")->Parent(), Find("Line"));
    // Joining changes the parent but must not reset the visitor's local position to zero.
    EXPECT_EQ(Find("A")->GetTransform()->LocalPosition(), Vec3(5.0f, 0.0f, 0.0f));
    EXPECT_THAT(Find<FakeVisitor>("A")->TakeCalls(), ElementsAre("queued Line"));
    EXPECT_EQ(Find<FakeVisitor>("A")->Queue(), _queue);
    EXPECT_THROW(_queue->Enqueue(nullptr), ArgumentError);
}

TEST_F(VisitorQueueTest, AnEmptyQueueAnswersOnlyTheSafeForms) {
    // Starts out set on purpose, so the null check below proves that a failed TryDequeue clears
    // its output.
    Handle<IVisitor> visitor = Visitor("A");
    EXPECT_FALSE(_queue->TryDequeue(visitor));
    EXPECT_EQ(visitor, nullptr);
    EXPECT_FALSE(_queue->TryPeek(visitor));
    EXPECT_THROW(_queue->Dequeue(), InvalidOperationError);
    EXPECT_THROW(_queue->Peek(), InvalidOperationError);

    _queue->Enqueue(Visitor("A"));
    EXPECT_TRUE(_queue->TryPeek(visitor));
    EXPECT_EQ(Names(), std::vector<std::string>{"A"});
}

TEST_F(VisitorQueueTest, DisablingForgetsTheWaitingAndEnablingStartsEmpty) {
    _queue->Enqueue(Visitor("A"));
    _queue->SetEnabled(false);
    EXPECT_THAT(_queue->Visitors(), IsEmpty());
    _queue->SetEnabled(true);
    EXPECT_THAT(_queue->Visitors(), IsEmpty());
    _queue->Enqueue(Visitor("X"));
    // There is no "out A": switching the queue off drops the waiting visitors without announcing
    // that they left.
    EXPECT_THAT(_events, ElementsAre("in A", "in X"));

    // One queued while it is off waits, unannounced.
    _queue->SetEnabled(false);
    _queue->Enqueue(Visitor("B"));
    EXPECT_THAT(Names(), ElementsAre("B"));
    EXPECT_THAT(_events, ElementsAre("in A", "in X"));
}

TEST_F(VisitorQueueTest, TheQueuerNeedsBothAVisitorAndAQueue) {
    const Handle<VisitorQueuer> queuer = Find<VisitorQueuer>("Line");
    queuer->Enqueue();
    queuer->Push();
    // A single message for two calls means that Enqueue without a visitor does nothing in silence,
    // while Push reports it. The two values tell whether a visitor and a queue are set, here no
    // visitor but a queue.
    EXPECT_THAT(Infos(), ElementsAre("FAILED TO PUSH PEST BECAUSE: False and True"));

    queuer->Enqueue(Visitor("A"));
    queuer->SetVisitor(Visitor("B"));
    queuer->Push();
    // Enqueue took A as its argument, whereas Push used the stored visitor B and put it in front.
    EXPECT_THAT(Names(), ElementsAre("B", "A"));
    EXPECT_EQ(Infos().back(), "PUSHING PEST");
}

} // namespace

} // namespace Quill::Testing
