/*
 * Exercises two event exchanges of the market: triggers that ask for pending payments to be
 * processed, and a request for the market scene's loader invoker. The fixture builds a small
 * landing scene from an inline template and counts requests published and processings started
 * separately, so a test can show that two requests led to one start. The second test ignores those
 * counters and gets its answer through a callback carried by the event.
 */
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/Screens/ScreenLoaders.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Events/ScreenSignals.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Shop/Market/TriggerPendingPaymentProcessing.h"
#include "FW2/Core/Widgets/SceneLoading/GameSceneLoaderInvoker.h"
#include "FW2/Support/GameTest.h"

namespace Quill::FW2 {
namespace {

/// Two triggers, one waiting for the first level to have a star, and the responder that starts the processing.
class PendingPaymentTriggerTest : public Testing::GameTest {
protected:
    void SetUp() override {
        AddFile("templates/Landing.json", R"({
            "/Responder": {"LandingZoneMarketEventResponder": {}},
            "/AfterTheFirstLevel": {"TriggerPendingPaymentProcessing": {"landingZonePaymentProcessingChecks": [
                {"$type": "NoOngoingDialogueCheck"},
                {"$type": "LevelClearedCheck", "seasonKey": "s01", "chapterKey": "c01", "levelKey": "l01"}]}},
            "/Always": {"TriggerPendingPaymentProcessing": {}}
        })");
        BootGame();
        // Instantiation is asynchronous, so frames are stepped until it is done; the lookup of the
        // responder below needs the finished objects. A failed assertion here makes GoogleTest
        // skip the test body.
        const AssetOperationOf<SceneObject> landing = AssetReference("templates/Landing").InstantiateAsync();
        ASSERT_TRUE(StepUntil([&] { return landing.IsDone(); }));
        _started = Find<LandingZoneMarketEventResponder>("Responder")
                       ->OnInvokeProcessPaymentsProcessedAsObservable()
                       .Subscribe(this, [this] { ++_processings; });
        _requests = GameSessionEventBroadcaster::Subscribe<OnTryInvokeProcessPendingPaymentEventData>(
            this, [this](const OnTryInvokeProcessPendingPaymentEventData&) { ++_published; });
    }

    void Try(const std::string& trigger) const {
        Find<TriggerPendingPaymentProcessing>(trigger)->TryTriggerProcessPendingPayments();
    }

    int _published = 0;
    int _processings = 0;
    Subscription _started;
    Subscription _requests;
};

TEST_F(PendingPaymentTriggerTest, ATriggerAsksOnceItsChecksPassAndTheResponderStartsOnceInItsLife) {
    Try("AfterTheFirstLevel");
    EXPECT_EQ(_published, 0) << "the first level has no star yet";

    // Filled by InitializeLevel as an out parameter. It is the same l01 that the template's
    // LevelClearedCheck names, so one star is enough to let that trigger through.
    Ref<IChapterStandardLevelData> level;
    ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel("l01"), level);
    level->SetTotalStars(1);
    Try("AfterTheFirstLevel");
    Try("AfterTheFirstLevel");
    EXPECT_EQ(_published, 1) << "a trigger asks once";

    // The counters run on from above: one request from the first trigger plus one from this makes
    // 2, while the processings stay at 1.
    Try("Always");
    EXPECT_EQ(_published, 2) << "a trigger without checks asks at once";
    EXPECT_EQ(_processings, 1) << "the responder starts the processing once";
}

TEST_F(PendingPaymentTriggerTest, TheMarketsButtonsGetTheInvokerOfTheLastLoaderThatAnnouncedItself) {
    std::vector<bool> answers;
    const auto ask = [&answers] {
        // No frame is stepped between asking and comparing, so the callback has to run before
        // Publish returns. It is called even when there is no invoker, with an empty handle that
        // is recorded as false.
        GameSessionEventBroadcaster::Publish(OnGetMarketSceneLoaderInvokerEventData{
            .callback = [&answers](const Handle<GameSceneLoaderInvoker>& invoker) {
                answers.push_back(static_cast<bool>(invoker));
            }});
    };
    ask();
    const Handle<SceneObject> market = SceneObject::Create("Market");
    // The invoker first: the loader announces itself as it wakes.
    market->AddComponent<GameSceneLoaderInvoker>();
    market->AddComponent<MarketSceneLoader>();
    ask();
    EXPECT_EQ(answers, (std::vector<bool>{false, true})) << "a request before any loader gets nothing";
}

} // namespace
} // namespace Quill::FW2
