/*
 * Drives the frame that asks whether legacy levels are skipped or started over, and checks the key
 * under which the migration scene's options travel. The fixture loads a small scene and records
 * each choice as a word in one string, so both the choice and its order can be compared. Clicks
 * are built by hand and stepped through frames, because the frame resolves them later than the
 * call.
 */
#include "FW2/Migration/MigrationTransferLevelFrameController.h"
#include "FW2/Migration/PlayerDataMigrationSceneController.h"
#include "Support/EngineTest.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"

#include <gmock/gmock.h>

namespace Quill::Testing {

namespace {

constexpr const char* FrameScene = R"json({
  "/Frame": {"MigrationTransferLevelFrameController": {}, "/Skip": {"UIButton": {}}}})json";

class MigrationTransferLevelFrameTest : public EngineTest {
protected:
    void SetUp() override {
        LoadScene(FrameScene);
        _frame = Find<FW2::MigrationTransferLevelFrameController>("Frame");
        // Both observers append to the same string, so an extra or misplaced event shows up as a
        // wrong sequence.
        _subscriptions += _frame->OnSkipLevelsSelectedAsObservable().Subscribe(_frame, [this] { _chosen += "skip "; });
        _subscriptions +=
            _frame->OnStartNewGamePlusSelectedAsObservable().Subscribe(_frame, [this] { _chosen += "over "; });
    }

    // Makes a click on the Skip button. With waitsForFrame the frame is registered as a resolver,
    // so the click stays open until the frame resolves it; without it nobody holds the click open.
    Ref<FW2::UIButtonClickEvent> Click(bool waitsForFrame) {
        const Ref<FW2::UIButtonClickEvent> click = New<FW2::UIButtonClickEvent>(Find<FW2::UIButton>("Skip"));
        if (waitsForFrame) {
            click->SetResolvers({_frame});
        }
        return click;
    }

    Handle<FW2::MigrationTransferLevelFrameController> _frame;
    Subscriptions _subscriptions;
    std::string _chosen;
};

TEST_F(MigrationTransferLevelFrameTest, OnlyTheTwoButtonNumbersChoose) {
    // 0 raises the skip event and 1 the start-over event; 2 and -1 raise nothing. The closing 0
    // shows that a choice can be made again.
    for (const int button : {0, 1, 2, -1, 0}) {
        _frame->OnSaveDataLevelButtonPress(button);
    }
    EXPECT_EQ(_chosen, "skip over skip ");
}

TEST_F(MigrationTransferLevelFrameTest, AClickIsResolvedAFrameLaterAndTheCloseRemovesTheFrameThen) {
    const Ref<FW2::UIButtonClickEvent> click = Click(true);
    _frame->ResolveClicks(click);
    EXPECT_FALSE(click->IsResolved()) << "not within the click's own frame";
    ASSERT_TRUE(StepUntil([&] { return click->IsResolved(); }, 5));

    const Ref<FW2::UIButtonClickEvent> closing = Click(true);
    _frame->ResolveClicksOnClose(closing);
    EXPECT_TRUE(_frame);
    ASSERT_TRUE(StepUntil([&] { return closing->IsResolved(); }, 5));
    // One more frame lets the removal take effect after the click is resolved; the handle then
    // tests false.
    Step();
    EXPECT_FALSE(_frame) << "the frame is gone once its click is resolved";
}

TEST_F(MigrationTransferLevelFrameTest, AClickThatIsResolvedAlreadyOrWaitsForNobodyLeavesTheFrame) {
    const Ref<FW2::UIButtonClickEvent> resolved = Click(true);
    // Resolving the click up front leaves the close nothing to wait for, and in that case the
    // frame must stay.
    resolved->ResolveAll();
    _frame->ResolveClicksOnClose(resolved);
    _frame->ResolveClicksOnClose(Click(false));
    Step(3);
    EXPECT_TRUE(_frame);
}

TEST(PlayerDataMigrationSceneOptionsTest, TravelUnderTheMigrationKey) {
    EXPECT_EQ(New<FW2::PlayerDataMigrationSceneOptions>()->GameSceneParamsKey(), "migration_options");
}

} // namespace

} // namespace Quill::Testing
