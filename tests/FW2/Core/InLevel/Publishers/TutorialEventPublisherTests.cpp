/*
 * Each entry point of the tutorial publisher is called directly, and the record it broadcasts is
 * checked for type, key and kind. The broadcaster delivers by the type a record is published as,
 * not by the types it could be converted to, so the fixture's listener for the general interface
 * hears some events and not others. Tests for the others add their own subscription and check that
 * the general list stays empty.
 */
#include "FW2/Core/InLevel/Publishers/TutorialEventPublisher.h"
#include "FW2/Core/Level/Gameplay/ResultsOptions.h"
#include "Support/EngineTest.h"

namespace Quill::FW2 {

namespace {

using testing::ElementsAre;

class TutorialEventPublisherTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        LoadScene(R"({"/Tutorial": {"TutorialEventPublisher": {}}})");
        _publisher = Find<TutorialEventPublisher>("Tutorial");
        GameSessionEventBroadcaster::Subscribe<Ref<ITutorialEventData>>(
            this, [this](const Ref<ITutorialEventData>& record) { _heard.push_back(record); });
    }

    // Expects exactly one record since the last call and empties the list, so a stray second
    // broadcast fails here and does not leak into the next check. With nothing heard it returns
    // null after the failed expectation.
    Ref<ITutorialEventData> TakeOne() {
        EXPECT_EQ(_heard.size(), 1u);
        const Ref<ITutorialEventData> record = _heard.empty() ? nullptr : _heard.front();
        _heard.clear();
        return record;
    }

    Handle<TutorialEventPublisher> _publisher;
    std::vector<Ref<ITutorialEventData>> _heard;
};

TEST_F(TutorialEventPublisherTest, InputsAndCountersGoOutAsTutorialRecordsWithTheirKinds) {
    // Pairs an entry point with the kind it must publish. The methods are held as member pointers,
    // so they must share one signature; the screen tap takes no key and is therefore checked apart
    // from the table.
    struct Case {
        void (TutorialEventPublisher::*entry)(const std::string&) const;
        TutorialInputType input;
    };
    const Case inputs[] = {
        {&TutorialEventPublisher::OnItemTapInputEvent, TutorialInputType::GameplayItemTapped},
        {&TutorialEventPublisher::OnUITapInputEvent, TutorialInputType::ButtonTapped},
        {&TutorialEventPublisher::OnItemAddedInputEvent, TutorialInputType::GameplayItemAddedToSlot},
        {&TutorialEventPublisher::OnItemModifiedInputEvent, TutorialInputType::GameplayItemInSlotModified},
        {&TutorialEventPublisher::OnItemTransferredInputEvent, TutorialInputType::GameplayItemTransferredToSlot},
        {&TutorialEventPublisher::OnItemDiscardedInputEvent, TutorialInputType::GameplayItemDiscarded},
    };
    for (const Case& input : inputs) {
        ((*_publisher).*input.entry)("cauldron");
        const Ref<TutorialInputEventData> record = TakeOne().Cast<TutorialInputEventData>();
        EXPECT_EQ(record->Key(), "cauldron");
        EXPECT_EQ(record->TutorialInput(), input.input);
    }
    _publisher->OnScreenTapInputEvent();
    const Ref<TutorialInputEventData> tap = TakeOne().Cast<TutorialInputEventData>();
    EXPECT_EQ(tap->Key(), "");
    // Compared as a plain number, so reordering the enumeration would fail this line even if the
    // publisher still used the right name.
    EXPECT_EQ(static_cast<int>(tap->TutorialInput()), 6);

    struct CounterCase {
        void (TutorialEventPublisher::*entry)(const std::string&) const;
        TutorialCounterEventType counter;
    };
    const CounterCase counters[] = {
        {&TutorialEventPublisher::OnPatronOccupiedCounterEvent, TutorialCounterEventType::VisitorSlotOccupied},
        {&TutorialEventPublisher::OnPatronVacatedCounterEvent, TutorialCounterEventType::VisitorSlotVacated},
        {&TutorialEventPublisher::OnCoinsPaidCounterEvent, TutorialCounterEventType::CoinsPaid},
        {&TutorialEventPublisher::OnCoinsCollectedCounterEvent, TutorialCounterEventType::CoinsCollected},
    };
    for (const CounterCase& counter : counters) {
        ((*_publisher).*counter.entry)("slot_1");
        const Ref<TutorialCounterEventData> record = TakeOne().Cast<TutorialCounterEventData>();
        EXPECT_EQ(record->Key(), "slot_1");
        EXPECT_EQ(record->TutorialCounterEvent(), counter.counter);
    }
}

TEST_F(TutorialEventPublisherTest, ARecordReachesOnlyTheListenersOfWhatItIsPublishedAs) {
    // Both listeners name types other than the fixture's. The start record must pass the first one
    // by although its class is a started event, and the load record must reach the second one but
    // not the general list.
    int started = 0;
    int loads = 0;
    GameSessionEventBroadcaster::Subscribe<Ref<ITutorialStartedEventData>>(this, [&] { ++started; });
    GameSessionEventBroadcaster::Subscribe<Ref<TutorialEventData>>(this, [&] { ++loads; });

    _publisher->OnTutorialStartEvent(New<TutorialStartedEventData>("first_brew"));
    EXPECT_EQ(TakeOne()->Key(), "first_brew");
    EXPECT_EQ(started, 0);

    _publisher->OnTutorialLoadEvent("first_brew");
    EXPECT_TRUE(_heard.empty());
    EXPECT_EQ(loads, 1);

    _publisher->OnSceneLoadedEvent();
    EXPECT_TRUE(TakeOne().Is<TutorialSceneLoadedEventData>());

    const Ref<ResultsOptions> results = New<ResultsOptions>();
    _publisher->OnLevelEnd(results);
    // Compares references: the record has to carry the very object that was passed in, not an
    // equal one.
    EXPECT_EQ(TakeOne().Cast<TutorialGameplayLevelEndEventData>()->Results(), results);
    _publisher->OnExitTutorialEvent();
    // Leaving a tutorial is published as the same record type as a level's end, told apart here by
    // having no results and an empty key.
    const Ref<TutorialGameplayLevelEndEventData> exit = TakeOne().Cast<TutorialGameplayLevelEndEventData>();
    EXPECT_FALSE(exit->Results());
    EXPECT_EQ(exit->Key(), "");
}

TEST_F(TutorialEventPublisherTest, TheLevelDirectorsRecordsSayWhetherATutorialIsOngoing) {
    std::vector<std::string> heard;
    GameSessionEventBroadcaster::Subscribe<Ref<ITutorialGameplayEventData>>(
        this, [&](const Ref<ITutorialGameplayEventData>& record) {
            // Joins key and state in one string, so order, key and flag are checked together.
            // Ending passes no key, which gives " off" with its leading space.
            heard.push_back(record->Key() + (record->IsTutorialOngoing() ? " on" : " off"));
        });
    _publisher->OnGameplayTutorialStart("first_brew");
    _publisher->OnTutorialLevelDirectorEvent("second_brew", false);
    _publisher->OnGameplayTutorialEnd();
    EXPECT_THAT(heard, ElementsAre("first_brew on", "second_brew off", " off"));
    // Three records went out, yet none reached the general listener, because they are published
    // under the gameplay interface.
    EXPECT_TRUE(_heard.empty());

    // The three offsets must arrive as x, y and z in that order; distinct values would expose a
    // swap.
    const Ref<TutorialItemTargetEventData> target = New<TutorialItemTargetEventData>(
        "cauldron", TutorialItemTargetEventData::Target{.offsetX = 1, .offsetY = 2, .offsetZ = 3});
    _publisher->OnTutorialItemTargetEvent(target);
    EXPECT_EQ(TakeOne().Cast<TutorialItemTargetEventData>()->Offset(), Vec3(1, 2, 3));
}

} // namespace

} // namespace Quill::FW2
