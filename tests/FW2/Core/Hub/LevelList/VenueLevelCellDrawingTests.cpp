#include "Engine/Core/Strings/Format.h"
#include "Engine/Graphics/Screen.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelContainer.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelDataSource.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Host/Support/DrawingTest.h"

namespace Quill::Testing {

namespace {

/// The first chapter's four cells in a column on a canvas: l01 done with three stars, l02 open, the lock chest in
/// l03's place with one key of two, and l04 hidden behind it.
class VenueLevelCellDrawingTest : public WithGame<DrawingTest> {
protected:
    void SetUp() override {
        Screen::SetSize(240, 1000);
        BootGame();
        ChapterSave();
        Ref<IChapterStandardLevelData> level;
        ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel("l01"), level);
        level->SetTotalStars(3);
        ChapterSave()->SetResource(Chapter()->Config()->UnlockKey(), 1);
        std::string cells;
        for (int cell = 1; cell <= 4; ++cell) {
            cells += Format(R"(, "/Cell{0}": {{"template": "@templates/levellist/VenueLevelCell", "anchor": "top",
                               "position": [0, {1}]}})",
                            cell, -20 - 245 * (cell - 1));
        }
        LoadGameScene(GameScene::LevelList, Format(R"({{
          "/List": {{"ChapterLevelListDataProvider": {{
            "seasonKey": "s01", "chapterKey": "c01",
            "levelAvailabilityEvaluator": {{}}, "levelCompletionEvaluator": {{}}, "levelLockEvaluator": {{}},
            "levelLockChestEvaluator": {{}}, "nextLevelSelector": {{}}}}}},
          "/Canvas": {{"Canvas": {{}},
            "/Back": {{"anchor": "fill", "Image": {{"color": "#264653"}}}},
            "/Grid": {{"anchor": "fill", "VenueLevelDataSource": {{"chapterLevelListDataProvider": "/List"}}{0}}}}}}})",
                                                   cells));
        const Handle<VenueLevelDataSource> source = Find<VenueLevelDataSource>("Grid");
        source->Initialize();
        for (int index = 0; index < 4; ++index) {
            const Handle<VenueLevelContainer> container =
                Find<VenueLevelContainer>("Grid/Cell" + std::to_string(index + 1));
            const Handle<IUICell> cell = source->OwnedCells()[static_cast<std::size_t>(index)];
            container->SetCell(cell);
            cell->SetContainer(container);
            container->SetLevelNumber(index + 1);
        }
        Step(2);
    }
};

TEST_F(VenueLevelCellDrawingTest, DrawsAColumnOfLevelsAndTheChest) {
    const Frame frame = Frame::Draw();
    frame.Save("level-cells-column");
    // The chest stands in the third cell; the fourth shows only the empty place.
    EXPECT_FALSE(frame.BoundsOf(Hex("#8a5a35")).size.x == 0.0f);
    EXPECT_FALSE(frame.BoundsOf(Hex("#f5c542")).size.x == 0.0f);
    // One key of two fills half the bar; the key drawn over its left end hides a few pixels of it.
    EXPECT_NEAR(frame.BoundsOf(Hex("#5fbf4a")).size.x, 90.0f, 4.0f);
}

} // namespace

} // namespace Quill::Testing
