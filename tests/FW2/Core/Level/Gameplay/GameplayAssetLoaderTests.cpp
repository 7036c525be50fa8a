#include "Engine/Animation/Skeleton/SkeletonData.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Scene/SceneManager.h"
#include "FW2/Core/Level/Gameplay/GameplayAssetLoader.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

using testing::IsSupersetOf;

/// The sample game's level scene as it opens, before anyone has come in.
class GameplayAssetLoaderTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        PassFirstSession();
    }

    /// The ids of the figures that the scene's loader holds.
    std::vector<std::string> HeldFigures() const {
        std::vector<std::string> ids;
        const std::vector<Handle<GameplayAssetLoader>> loaders =
            Global<SceneManager>().FindComponents<GameplayAssetLoader>();
        EXPECT_EQ(loaders.size(), 1u);
        for (const AssetOperation& operation : At(loaders, 0)->Handles()) {
            if (const Handle<SkeletonData> figure = operation.Result().As<SkeletonData>()) {
                ids.push_back(Global<AssetStore>().IdOf(*figure));
            }
        }
        return ids;
    }
};

TEST_F(GameplayAssetLoaderTest, TheFiguresOfEveryPatronThatTheScriptCanBringAreReadBeforeTheLevelStarts) {
    ASSERT_TRUE(OpenSampleLevel("l01", "v1")->IsInitialized());
    // The plain patrons share the one figure; Maple, Tobin and Ysolde have their own.
    EXPECT_THAT(HeldFigures(), IsSupersetOf({"skeletons/patron.skeleton", "skeletons/maple.skeleton",
                                             "skeletons/tobin.skeleton", "skeletons/ysolde.skeleton"}));
}

TEST_F(GameplayAssetLoaderTest, AViewThatCannotBeReadLeavesTheLevelToLoadWithTheOtherFigures) {
    AddFile("templates/patrons/views/tobin.json", "{\"/Figure\": ");
    ASSERT_TRUE(OpenSampleLevel("l01", "v1")->IsInitialized());
    EXPECT_THAT(HeldFigures(), IsSupersetOf({"skeletons/patron.skeleton", "skeletons/maple.skeleton"}));
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("templates/patrons/views/tobin"));
}

} // namespace

} // namespace Quill::Testing
