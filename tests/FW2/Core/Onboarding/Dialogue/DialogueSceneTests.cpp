#include "Engine/UI/Controls/TextField.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Dialogue/DialogueConfig.h"
#include "FW2/Core/Config/Dialogue/StorySceneConfig.h"
#include "FW2/Core/Onboarding/Dialogue/DialogueSceneController.h"
#include "FW2/Core/Onboarding/Dialogue/DialogueSequenceController.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Support/Hand.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::Testing {

namespace {

/// The story screen of the game's content, opened over a screen of the test's own.
class DialogueSceneTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        LoadGameScene(GameScene::VenueHub, R"({"/Hub": {"Canvas": {}, "UICanvasView": {}}})");
        _hub = Find<UIView>("Hub");
    }

    void Open(const std::string& seasonKey, const std::string& chapterKey, int episode) {
        DialogueSceneController::LoadAndPresentDialogueScene(
            seasonKey, chapterKey, episode, _hub, [this] { _notes.push_back("presented"); },
            [this](const Handle<Object>& sender, const Handle<IUIView>&, const UIOptions& options) {
                _notes.push_back(
                    Format("dismissed from {0} with {1}", sender == _hub ? "the hub" : "elsewhere", options.size()));
            },
            {AnyValue(7)});
    }

    /// Taps the box until the line that has begun is shown whole.
    void TapThrough() {
        Hand(*this).Tap("Screen/Frame");
        ASSERT_TRUE(StepUntil([&] { return Find("Caret")->IsActiveSelf(); }));
    }

    bool Exists(std::string_view path) const {
        try {
            return Find(path)->IsActiveInHierarchy();
        } catch (const Exception&) {
            return false;
        }
    }

    bool IsOpen() const { return GameSceneManager::Instance()->HasLoadedGameSceneInstance(GameScene::Dialogue); }
    std::string Line() const { return Find<Text>("MessageSkipped")->GetText(); }

    Handle<UIView> _hub;
    std::vector<std::string> _notes;
};

TEST_F(DialogueSceneTest, TheOpeningStoryNamesThePlayerAsksAndAnswersAndClosesTheScreen) {
    Open(SampleSeasonKey, "c01", 1);
    ASSERT_TRUE(StepUntil([&] { return IsOpen() && !Line().empty() && Find("Caret")->IsActiveSelf(); }, 1200));
    EXPECT_THAT(_notes, testing::ElementsAre("presented"));
    EXPECT_TRUE(Line().starts_with("Welcome to the Tipsy Cauldron!"));

    Hand(*this).Tap("Screen/Frame");
    ASSERT_TRUE(StepUntil([&] { return Exists("Panel/Field"); }));
    Find<TextField>("Field")->SetText("Wren");
    Hand(*this).Tap("Panel/OK");
    ASSERT_TRUE(StepUntil([&] { return Line().starts_with("Wren!"); }));
    EXPECT_EQ(Save()->Profile()->Nickname(), "Wren");

    TapThrough();
    Hand(*this).Tap("Screen/Frame");
    ASSERT_TRUE(StepUntil([&] { return Exists("First"); }));
    Hand(*this).Tap("First");
    ASSERT_TRUE(StepUntil([&] { return Line().starts_with("Are you open?"); }));
    TapThrough();
    Hand(*this).Tap("Screen/Frame");
    EXPECT_EQ(Line(), "Then show Maple what you can do, Wren! I will be right here.");
    TapThrough();
    Hand(*this).Tap("Screen/Frame");
    ASSERT_TRUE(StepUntil([&] { return !IsOpen(); }));
    EXPECT_THAT(_notes, testing::ElementsAre("presented", "dismissed from the hub with 1"));
}

TEST_F(DialogueSceneTest, AStoryLoaderThatPresentsNothingHasTheStoryOfItsOptionsPlayedAndTheScreenClosed) {
    Ref<StorySceneDefinition> episode;
    ASSERT_TRUE(Chapter()->Config()->Episodes()->TryGetStoryScene(2, episode));
    const Ref<DialogueSceneOptions> options = New<DialogueSceneOptions>();
    options->SetStorySceneDefinition(episode);
    GameSceneManager::Instance()->LoadGameScene(GameScene::Dialogue, GameSceneLoadMode::Additive,
                                                {{std::string(DialogueSceneOptions::ParamKey), AnyValue(options)}});
    ASSERT_TRUE(StepUntil([&] { return IsOpen() && !Line().empty(); }, 1200));
    EXPECT_TRUE(Line().starts_with("That did the trick!"));

    Find<DialogueSequenceController>("Sequence")->OnConfirmSkip();
    ASSERT_TRUE(StepUntil([&] { return !IsOpen(); }));
}

TEST_F(DialogueSceneTest, AStoryOfAChapterNeverVisitedMakesTheChaptersRecordFirst) {
    const auto hasChapter = [] {
        const Ref<ISeasonSaveData> season = Save()->Progress()->GetSeason(SampleSeasonKey);
        return season && season->GetChapter("c02");
    };
    ASSERT_FALSE(hasChapter());
    Open(SampleSeasonKey, "c02", 1);
    EXPECT_TRUE(hasChapter());
}

} // namespace

} // namespace Quill::Testing
