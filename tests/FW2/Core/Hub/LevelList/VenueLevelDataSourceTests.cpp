#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Hub/LevelList/ChapterLevelListDataProvider.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelCell.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelDataSource.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollable.h"

namespace Quill::Testing {

namespace {

/// The first chapter's grid in a vertical scroll view far taller than its viewport, five cells a row, 210 pixels
/// apart.
class VenueLevelDataSourceTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        BootGame();
        LoadGameScene(GameScene::LevelList, R"({
          "/List": {"ChapterLevelListDataProvider": {
            "seasonKey": "s01", "chapterKey": "c01",
            "levelAvailabilityEvaluator": {}, "levelCompletionEvaluator": {}, "levelLockEvaluator": {},
            "levelLockChestEvaluator": {}, "nextLevelSelector": {}}},
          "/Layout": {"UIGridSectionLayoutController": {"cellSize": [180, 180], "cellSpacing": [20, 30]}},
          "/Scroll": {"template": "@templates/ui/ScrollList", "/Content": {"size": [300, 3000]}},
          "/Grid": {"VenueLevelDataSource": {"chapterLevelListDataProvider": "/List", "content": "/Scroll/Content",
                                              "grid": "/Layout"}}})");
        _source = Find<VenueLevelDataSource>("Grid");
        _content = Find<UIScrollable>("Scroll/Content");
    }

    std::vector<bool> ChestMarks() {
        std::vector<bool> marks;
        for (const Ref<IUICell>& cell : _source->OwnedCells()) {
            marks.push_back(cell.As<VenueLevelCell>()->IsChest());
        }
        return marks;
    }

    Handle<VenueLevelDataSource> _source;
    Handle<UIScrollable> _content;
};

TEST_F(VenueLevelDataSourceTest, MakesOneCellALevelAndMarksTheNextLocksLevelAsTheChest) {
    ChapterSave();
    _source->Initialize();
    EXPECT_TRUE(_source->IsInitialized());
    EXPECT_THAT(ChestMarks(), testing::ElementsAre(false, false, true, false));
    const Handle<VenueLevelCell> first = Handle<IUICell>(_source->OwnedCells()[0]).As<VenueLevelCell>();
    EXPECT_EQ(first->LevelAvailability(), Constants::LevelAvailability::Available);
    EXPECT_EQ(first->LevelDataSource(), _source);

    // A second initialisation keeps the cells; refreshing swaps their entries in place.
    _source->Initialize();
    EXPECT_EQ(Handle<IUICell>(_source->OwnedCells()[0]), Handle<IUICell>(first));
    Ref<IChapterStandardLevelData> level;
    ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel("l01"), level);
    level->SetTotalStars(3);
    _source->ReloadLevelDataCells();
    EXPECT_EQ(first->LevelAvailability(), Constants::LevelAvailability::Completed);

    // Moving the chest on, and then to no lock at all.
    _source->UpdateNextChestCell(3, _source->GetCurrentChestCell());
    EXPECT_THAT(ChestMarks(), testing::ElementsAre(false, false, false, true));
    _source->UpdateNextChestCell(-1, _source->GetCurrentChestCell());
    EXPECT_THAT(ChestMarks(), testing::ElementsAre(false, false, false, false));
    EXPECT_FALSE(_source->GetCurrentChestCell());
}

TEST_F(VenueLevelDataSourceTest, ScrollsAtOnceToTheSelectedRow) {
    _source->Initialize();
    _source->UpdateContentOffset(12);
    EXPECT_EQ(_source->LevelSpacing(), 210);
    EXPECT_EQ(_content->ContentOffset().y, 420.0f);
    // Past the end of the content it stops at the bounds.
    _source->UpdateContentOffset(500);
    EXPECT_EQ(_content->ContentOffset().y, _content->ContentOffsetMax().y);
}

TEST_F(VenueLevelDataSourceTest, AnimatesAlongTheRowToTheSelectedCell) {
    _source->Initialize();
    _source->UpdateContentOffset(0);
    _source->SetSelectedCellIndex(2);
    _source->AutoScrollToSelectLevel();
    EXPECT_FALSE(_content->IsScrollable());
    StepSeconds(0.5f);
    // It ends on the row's axis at the selected cell, within the bounds, which a vertical grid keeps still.
    const Vec2 end = _content->ContentOffset();
    _content->SetContentOffset(Vec2(-420.0f, 0.0f), true);
    EXPECT_EQ(end, _content->ContentOffset());
    EXPECT_TRUE(_content->IsScrollable());
}

} // namespace

} // namespace Quill::Testing
