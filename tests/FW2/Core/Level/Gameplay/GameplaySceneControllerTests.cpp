/*
 * Opens a level of the sample game and checks which catalogs the running game uses, then leaves
 * the level again. The fixture's Open boots the game, loads the level, keeps the chosen variant in
 * _variant and hands back the scene's controller; the test compares the active catalogs with what
 * that variant and its chapter hold. Going home must announce the unloading and then destroy the
 * scene.
 */
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Data/KeyedEnumerations.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Gameplay/VenueGameplaySceneController.h"
#include "FW2/Core/Level/Tools/ToolCatalogUtility.h"
#include "FW2/Support/GameTest.h"
#include "Vellum/Core/Catalog/ItemCatalogUtility.h"

namespace Quill::Testing {

namespace {

class GameplaySceneControllerTest : public GameTest {
protected:
    Handle<VenueGameplaySceneController> Open(const std::string& levelKey, const std::string& variantKey) {
        BootGame();
        const Handle<GameSceneInstance> instance = OpenSampleLevel(levelKey, variantKey);
        _variant = Chapter()->Config()->GetLevel(levelKey)->Config()->GetVariant(
            Constants::LevelVariantType::VariantForKey(variantKey));
        return instance->GetGameSceneController().Cast<VenueGameplaySceneController>();
    }

    Ref<ILevelVariant> _variant;
};

TEST_F(GameplaySceneControllerTest, TheLevelsCatalogsBecomeTheGamesAndHomeClosesTheScene) {
    const Handle<VenueGameplaySceneController> scene = Open("l01", "v1");
    ASSERT_TRUE(scene);
    ASSERT_TRUE(scene->GameplayController());
    // A variant without items of its own falls back on the chapter's catalog. The tools are
    // compared with the variant's alone.
    const Ref<IItemCatalog> expected = _variant->Items() ? _variant->Items() : Chapter()->Config()->Items();
    EXPECT_EQ(Vellum::ItemCatalogUtility::GetActiveItemCatalogInstance(), expected);
    EXPECT_EQ(ToolCatalogUtility::GetActiveToolCatalogInstance(), _variant->Tools());

    // A count, not a flag, so that an unloading announced twice would fail too.
    int unloading = 0;
    scene->OnSceneUnloadingAsObservable().Subscribe(this, [&] { ++unloading; });
    scene->OnHome();
    // The handle turns false once the controller is destroyed, and frames are stepped until it
    // does.
    ASSERT_TRUE(StepUntil([&] { return !scene; }));
    EXPECT_EQ(unloading, 1);
    // What the level installed stays until the next level replaces it.
    EXPECT_EQ(ToolCatalogUtility::GetActiveToolCatalogInstance(), _variant->Tools());
}

} // namespace

} // namespace Quill::Testing
