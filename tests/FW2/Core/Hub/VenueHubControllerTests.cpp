#include "Engine/UI/CanvasGroup.h"
#include "FW2/Core/AppServices/Screens/VenueSceneLoaders.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Economy/Progression/SeasonConfig.h"
#include "FW2/Core/Hub/VenueHubController.h"
#include "FW2/Support/GameTest.h"
#include "Support/Hand.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::Testing {

namespace {

/// The hub as the game ships it, opened on the first venue.
class VenueHubTest : public GameTest {
protected:
    void SetUp() override { BootGame(); }

    Handle<GameSceneInstance> OpenHub(const Ref<VenueHubSceneOptions>& options) {
        const Handle<GameSceneInstance> hub =
            GameSceneManager::Instance()
                ->LoadGameScene(GameScene::VenueHub, GameSceneLoadMode::Additive,
                                {{std::string(VenueHubSceneOptions::ParamKey), AnyValue(options)}})
                ->Owner();
        EXPECT_TRUE(StepUntil([&] { return hub->IsInitialized(); })) << "The hub did not load.";
        return hub;
    }

    static Ref<VenueHubSceneOptions> FirstLevel() {
        const Ref<VenueHubSceneOptions> options = New<VenueHubSceneOptions>();
        options->SetSeason(Config()->Content()->Seasons()->GetSeason(SampleSeasonKey));
        options->SetChapter(Chapter());
        options->SetLevel(Chapter()->Config()->GetLevel("l01"));
        options->SetLevelVariant(
            options->Level()->Config()->GetVariant(Constants::LevelVariantType::VariantForKey("v1")));
        return options;
    }
};

TEST_F(VenueHubTest, PlayOpensTheHubsLevelOverTheHubWhichComesBackWhenTheLevelGoes) {
    const Ref<VenueHubSceneOptions> options = FirstLevel();
    OpenHub(options);
    ASSERT_TRUE(StepUntil([&] {
        return Find("Hub/View/Venue")->GetComponent<VenueHubViewInstantiator>()->Instances().size() == 1;
    })) << "the venue of the chapter's default look is shown";

    const Handle<VenueGameplaySceneLoader> loader = Find<VenueGameplaySceneLoader>("Loaders/Gameplay");
    ASSERT_TRUE(loader->Options());
    EXPECT_EQ(loader->Options()->Level(), options->Level());
    EXPECT_EQ(loader->Options()->LevelVariant(), options->LevelVariant());

    Hand(*this).Tap("Hub/View/Buttons/Play");
    Handle<VenueGameplaySceneController> level;
    ASSERT_TRUE(StepUntil([&] {
        level = Global<SceneManager>().FindComponent<VenueGameplaySceneController>();
        return level && level->IsInitialized();
    }));
    EXPECT_FALSE(Find("Hub/View")->IsActiveSelf()) << "the hub hides while the level plays";
    EXPECT_TRUE(Find<CanvasGroup>("Hub")->IsInteractable()) << "the hub answered the click a frame after it";

    level->OnHome();
    ASSERT_TRUE(StepUntil([&] { return !level; }));
    EXPECT_TRUE(Find("Hub/View")->IsActiveSelf());
}

} // namespace

} // namespace Quill::Testing
