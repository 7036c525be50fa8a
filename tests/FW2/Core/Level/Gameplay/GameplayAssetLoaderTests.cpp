/*
 * Tests that the level scene's loader reads patron figures and the templates of patrons and pests
 * before the level counts as initialized. Each test opens or loads a sample level and compares the
 * ids of what the loader holds with those it expects. Some first replace a content file with
 * broken JSON, either to see a failed read reported without stopping the level, or to prove that a
 * second level does not read the file again.
 */
#include "Engine/Animation/Skeleton/SkeletonData.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Scene/SceneManager.h"
#include "FW2/Core/Level/Gameplay/GameplayAssetLoader.h"
#include "FW2/Support/GameTest.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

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
    std::vector<std::string> HeldFigures() const { return HeldIds<SkeletonData>(); }

    /// The ids of the templates and assets that the scene's loader holds.
    template <class T = Object>
    std::vector<std::string> HeldIds() const {
        std::vector<std::string> ids;
        const std::vector<Handle<GameplayAssetLoader>> loaders =
            Global<SceneManager>().FindComponents<GameplayAssetLoader>();
        // The lists are read from the one loader in the open scenes, so an earlier level must be
        // gone before a later one is examined.
        EXPECT_EQ(loaders.size(), 1u);
        for (const AssetOperation& operation : At(loaders, 0)->Handles()) {
            // A result of another type is passed over, and so is an operation that has no result,
            // which keeps failed reads out of the list. With the default type the list takes in
            // templates and figures alike.
            if (const Handle<T> held = operation.Result().As<T>()) {
                ids.push_back(Global<AssetStore>().IdOf(*held));
            }
        }
        return ids;
    }
};

TEST_F(GameplayAssetLoaderTest, TheFiguresOfEveryPatronThatTheScriptCanBringAreReadBeforeTheLevelStarts) {
    ASSERT_TRUE(OpenSampleLevel("l01", "v1")->IsInitialized());
    // Each patron of the catalog has a figure of its own.
    EXPECT_THAT(HeldFigures(), IsSupersetOf({"skeletons/maple.skeleton", "skeletons/tobin.skeleton",
                                             "skeletons/ysolde.skeleton", "skeletons/corvin.skeleton"}));
}

TEST_F(GameplayAssetLoaderTest, EachFigureIsReadInAFrameOfItsOwnSoThatNoFrameOfTheLoadingScreenMeasuresThemAll) {
    // Loaded without waiting for it to finish, so that the test itself can step through the
    // loading and count after each step.
    const Handle<GameSceneInstance> level = LoadSampleLevel("l01", "v1");
    size_t held = 0;
    size_t mostInAFrame = 0;
    ASSERT_TRUE(StepUntil([&] {
        // HeldFigures expects a loader to exist, and the scene that brings it is not there in the
        // first steps.
        if (!Global<SceneManager>().FindComponents<GameplayAssetLoader>().empty()) {
            const size_t now = HeldFigures().size();
            // Keeps the largest growth between two looks: counts of 0, 1, 2, 3, 4 give 1, while a
            // jump from 0 to 4 gives 4. The subtraction is unsigned and relies on the count never
            // falling; a fall would wrap to a huge number and fail the check below.
            mostInAFrame = std::max(mostInAFrame, now - held);
            held = now;
        }
        return level->IsInitialized();
    }));
    EXPECT_GE(held, 4u);
    EXPECT_EQ(mostInAFrame, 1u);
}

TEST_F(GameplayAssetLoaderTest, AViewThatCannotBeReadLeavesTheLevelToLoadWithTheOtherFigures) {
    // The text breaks off in the middle, so it cannot be parsed. It is added before the level
    // opens, while the view is still to be read.
    AddFile("templates/patrons/views/tobin.json", "{\"/Figure\": ");
    ASSERT_TRUE(OpenSampleLevel("l01", "v1")->IsInitialized());
    EXPECT_THAT(HeldFigures(), IsSupersetOf({"skeletons/maple.skeleton", "skeletons/corvin.skeleton"}));
    const std::vector<std::string> errors = TakeErrors();
    // Stops the test here if the count is wrong, as the next line reads the first error.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("templates/patrons/views/tobin"));
}

TEST_F(GameplayAssetLoaderTest, TheTemplatesThatPatronsAndPestsAreMadeFromAreLoadedBeforeTheLevelStarts) {
    ASSERT_TRUE(OpenSampleLevel("l02", "v3", "c02")->IsInitialized());
    // A patron's base, the item its orders show, and a pest's base and look.
    EXPECT_THAT(HeldIds(), IsSupersetOf({"templates/patrons/Patron", "templates/items/entry",
                                         "templates/pests/Pinchling", "templates/pests/PinchlingLook"}));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(GameplayAssetLoaderTest, APestTemplateThatCannotBeReadIsReportedAndTheLevelStillLoads) {
    AddFile("templates/pests/PinchlingLook.json", "{\"/Look\": ");
    ASSERT_TRUE(OpenSampleLevel("l02", "v3", "c02")->IsInitialized());
    EXPECT_THAT(HeldIds(), IsSupersetOf({"templates/patrons/Patron", "templates/pests/Pinchling"}));
    const std::vector<std::string> errors = TakeErrors();
    // More than one error is allowed here, but the first has to name the broken template.
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors[0], testing::HasSubstr("templates/pests/PinchlingLook"));
}

TEST_F(GameplayAssetLoaderTest, ASecondLevelFindsWhatTheFirstLoadedWithoutReadingItAgain) {
    const Handle<GameSceneInstance> first = OpenSampleLevel("l02", "v3", "c02");
    GameSceneManager::Instance()->UnloadGameScene(first);
    // Unloading takes some steps; the handle turns false when the first level is really gone.
    ASSERT_TRUE(StepUntil([&first] { return !first; }));
    // Read again, these would no longer load.
    for (const char* name : {"templates/patrons/Patron.json", "templates/pests/Pinchling.json"}) {
        // The files are broken only after the first level has read them, so a second read would
        // leave an error and a missing template.
        AddFile(name, "{\"/Broken\": ");
    }
    ASSERT_TRUE(OpenSampleLevel("l03", "v1", "c02")->IsInitialized());
    EXPECT_THAT(HeldIds(), IsSupersetOf({"templates/patrons/Patron", "templates/pests/Pinchling"}));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace

} // namespace Quill::Testing
