/*
 * Opens the real chapter-select screen on a booted game and checks what the player would see and
 * touch. The strip object carries both the scroller controller and the grid; the data source below
 * it supplies the cells, and the grid shows them in containers that can be bound to other cells.
 * Tests either act on the strip, by jumping or sending cell events, or rebind a container directly
 * to one of the source's rows. Thumbnails and springs need time, so tests step frames or seconds
 * before reading their results.
 */
#include "Engine/Graphics/Materials/Material.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Economy/Progression/RankConfig.h"
#include "FW2/Core/Hub/ChapterSelect/ChapterSelectCellContainers.h"
#include "FW2/Core/Hub/ChapterSelect/ChapterSelectDataSource.h"
#include "FW2/Core/Hub/ChapterSelect/ChapterSelectScrollerController.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Support/Placement.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/UI/Cells/UIGridSectionLayoutController.h"

#include <string>
#include <utility>

namespace Quill::Testing {

namespace {

/// The chapter-select screen as the game ships it, opened with no options on a save that has reached the first venue.
class ChapterSelectScreenTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        BootGame();
        // The record makes the first venue reached, and the rank gives its card a numeral to show.
        // Both must exist before the screen loads and reads the save.
        ChapterSave("c01")->AcquireRank(Chapter("c01")->Config()->Ranks()->GetDefinition("rank_1"));
        _screen = GameSceneManager::Instance()
                      ->LoadGameScene(GameScene::ChapterSelect, GameSceneLoadMode::Additive, {})
                      ->Owner();
        // Loading takes an unknown number of frames, so the fixture waits for the scene to report
        // itself ready. A fatal failure in SetUp keeps the test body from running with empty
        // handles.
        ASSERT_TRUE(StepUntil([&] { return _screen->IsInitialized(); })) << "The screen did not load.";
        Step(2);
        _strip = Find<ChapterSelectScrollerController>("ChapterSelect/Strip");
        _grid = Find<UIGridSectionLayoutController>("ChapterSelect/Strip");
    }

    // Returns the containers now in the section, not the cells of the grid, so there may be fewer
    // of them than there are chapters. The first is bound to c01 and the second to c02 when the
    // screen opens.
    std::vector<Handle<ChapterSelectCellContainer>> Chapters() const {
        return Find("ChapterSelect/Strip/Content/Section")->GetComponentsInChildren<ChapterSelectCellContainer>();
    }

    // Builds the event the grid would send for one of its own cells, so a test can show or hide a
    // cell without scrolling. The index must be within the grid's cells.
    UIGridLayoutEvent EventFor(int cellIndex) const { return {_grid, _grid->Cells()[cellIndex]}; }

    Handle<GameSceneInstance> _screen;
    Handle<ChapterSelectScrollerController> _strip;
    Handle<UIGridSectionLayoutController> _grid;
};

TEST_F(ChapterSelectScreenTest, OpensOnTheFirstSeasonWithEachVenueShowingOneThumbnail) {
    EXPECT_EQ(_strip->SeasonKey(), "s01");
    ASSERT_EQ(_grid->Cells().size(), 6u) << "both seasons' dividers and chapters";
    // The first season takes cells 0 to 3, a divider and three chapters, so the second season's
    // divider is cell 4.
    EXPECT_THAT(_strip->TargetCellIndices(), testing::ElementsAre(0, 4)) << "each season's divider";
    EXPECT_EQ(Find<Text>("ChapterSelect/Header")->GetText(), "The Brackwell Marches");

    const std::vector<Handle<ChapterSelectCellContainer>> chapters = Chapters();
    // Asserted because the second container is read below.
    ASSERT_GE(chapters.size(), 2u);
    for (const Handle<ChapterSelectCellContainer>& chapter : chapters) {
        // Bound and shown, the container refreshed twice; only the later thumbnail stays.
        EXPECT_EQ(chapter->GetObject()->FindChild("Thumbnail")->ChildCount(), 1) << chapter->GetObject()->Path();
    }
    EXPECT_TRUE(chapters[0]->IsUnlocked());
    EXPECT_FALSE(chapters[1]->IsUnlocked());
    EXPECT_TRUE(chapters[1]->GetObject()->FindChild("Lock")->IsActiveSelf());
    // The numeral comes from the rank_1 given in SetUp.
    EXPECT_EQ(chapters[0]->GetObject()->FindChild("Rank/Numeral")->GetComponent<Text>()->GetText(), "I");

    // A tap on a venue not reached yet says how to reach it, and opens nothing.
    chapters[1]->OnClick(nullptr);
    EXPECT_TRUE(chapters[1]->GetObject()->FindChild("Hint")->IsActiveSelf());
}

TEST_F(ChapterSelectScreenTest, TheHintOnAVenueNotReachedYetGoesAgainAndNeverComesWithItsCardToAnotherVenue) {
    const Handle<ChapterSelectCellContainer> locked = Chapters()[1];
    const Handle<SceneObject> hint = locked->GetObject()->FindChild("Hint");
    locked->OnClick(nullptr);
    // The hint is still there after 1 second and gone after 3.5.
    StepSeconds(1.0f);
    EXPECT_TRUE(hint->IsActiveSelf());
    StepSeconds(2.5f);
    EXPECT_FALSE(hint->IsActiveSelf()) << "it has been read";

    locked->OnClick(nullptr);
    // Row 0 is the first divider, so row 1 is c01, the venue already reached. No time passes
    // between the tap and this check, so it is the rebinding that hides the hint, not its wait
    // running out.
    locked->SetCell(Find<ChapterSelectDataSource>("ChapterSelect/Strip/Rows")->Cells()[1]);
    EXPECT_FALSE(hint->IsActiveSelf()) << "the card now shows the venue already reached";
}

TEST_F(ChapterSelectScreenTest, AVenueInProgressCountsItsKeysAndStarsEachAfterItsIcon) {
    const Handle<SceneObject> progress = Chapters()[0]->GetObject()->FindChild("Progress");
    // The keys against the four the locks cost, the stars against the chapter's twelve.
    for (const auto& [group, figure] : {std::pair<std::string, std::string>{"Keys", "0/4"}, {"Stars", "0/12"}}) {
        const Handle<SceneObject> count = progress->FindChild(group);
        EXPECT_TRUE(count->IsActiveSelf()) << group;
        EXPECT_EQ(count->GetComponent<Text>()->GetText(), figure) << group;
        const Handle<SceneObject> icon = count->FindChild("Icon");
        ASSERT_TRUE(icon) << group;
        EXPECT_TRUE(icon->GetComponent<Image>()->Sprite()) << group;
        // The icon is a child of the count but lies wholly to its left: its right edge must come
        // before the count's left edge.
        EXPECT_LT(WorldRectOf(icon).Max().x, WorldRectOf(count).Min().x) << group << "'s icon stands before its count";
    }
    EXPECT_FALSE(progress->FindChild("Quests")->IsActiveSelf()) << "a venue in progress has no quest count to give";
}

TEST_F(ChapterSelectScreenTest, AVenueNotBuiltYetSaysComingSoonAsItsPlaceOnTheMapDoes) {
    const Handle<ChapterSelectCellContainer> container = Chapters()[0];
    // Row 3 is c03. Binding it to the first container avoids scrolling the strip to reach it.
    container->SetCell(Find<ChapterSelectDataSource>("ChapterSelect/Strip/Rows")->Cells()[3]);
    // The new thumbnail does not appear at once, so a few frames pass before it is read.
    Step(3);
    ASSERT_EQ(container->ThumbnailInstance()->Name(), "c03_thumbnail(Clone)");
    EXPECT_EQ(container->ThumbnailInstance()->FindChild("ComingSoon/Label")->GetComponent<Text>()->GetText(),
              "Coming soon");
}

TEST_F(ChapterSelectScreenTest, TheSeasonArrowsStandClearOfTheStripOfVenues) {
    // World rectangles are compared so that objects under different parents are measured in the
    // same space.
    const Rect strip = WorldRectOf(Find("ChapterSelect/Strip"));
    for (const std::string arrow : {"ChapterSelect/Previous", "ChapterSelect/Next"}) {
        EXPECT_FALSE(strip.Overlaps(WorldRectOf(Find(arrow)))) << arrow;
    }
}

TEST_F(ChapterSelectScreenTest, JumpsOnASpringToACellAndIgnoresCellsOutsideTheStrip) {
    // The cells shown as the strip opened set the current index.
    const int shownLast = _strip->CurrentIndex();
    // The strip has cells 0 to 5, so 99 and -1 both miss it. Neither may start a jump or change
    // the current index.
    _strip->JumpToSeason(99);
    _strip->JumpToSeason(-1);
    EXPECT_FALSE(_strip->IsJumping());
    EXPECT_EQ(_strip->CurrentIndex(), shownLast);

    // The offset is kept before the jump, because the check below measures movement from it.
    const Vec2 start = Find<UIScrollable>("ChapterSelect/Strip/Content")->ContentOffset();
    // The argument is a cell index: 3 is the cell of c03, the last one of the first season.
    _strip->JumpToSeason(3);
    EXPECT_TRUE(_strip->IsJumping());
    // The current index changes as soon as the jump starts, while the strip itself is still
    // moving.
    EXPECT_EQ(_strip->CurrentIndex(), 3);
    // The first season's divider lies before the current cell and the second season's after it.
    EXPECT_EQ(_strip->PrevSeasonIndex(), 0);
    EXPECT_EQ(_strip->NextSeasonIndex(), 4);
    // The strip moves on toward the cell, which lies to the right; at rest the jump gives the strip back.
    StepSeconds(1.0f);
    // Moving toward cells on the right lowers the content's x offset, so the strip must have
    // travelled more than 500 units in the first second.
    EXPECT_LT(Find<UIScrollable>("ChapterSelect/Strip/Content")->ContentOffset().x, start.x - 500.0f);
    StepSeconds(2.0f);
    EXPECT_FALSE(_strip->IsJumping());
}

TEST_F(ChapterSelectScreenTest, TheFirstDividerIsTheFirstTargetAndTheBackButtonClosesTheScreen) {
    // The first season's divider is the first target, and only the first-target events fire for it.
    _strip->OnCellHidden(EventFor(0));
    // With the first target out of view there is something to go back to, so only the Previous
    // arrow appears.
    EXPECT_TRUE(Find("ChapterSelect/Previous")->IsActiveSelf());
    EXPECT_FALSE(Find("ChapterSelect/Next")->IsActiveSelf());
    // Showing the same cell again takes the Previous arrow away, and the Next arrow is untouched
    // both times.
    _strip->OnCellShown(EventFor(0));
    EXPECT_FALSE(Find("ChapterSelect/Previous")->IsActiveSelf());
    EXPECT_FALSE(Find("ChapterSelect/Next")->IsActiveSelf());

    _strip->OnBackButton(nullptr);
    // The handle turns false once the scene instance is gone, which takes some frames after the
    // tap.
    EXPECT_TRUE(StepUntil([&] { return !_screen; })) << "The screen stayed open.";
}

TEST_F(ChapterSelectScreenTest, AContainerReboundQuicklyShowsOnlyTheLastRowsThumbnail) {
    const Handle<ChapterSelectCellContainer> container = Chapters()[0];
    const UICellList rows = Find<ChapterSelectDataSource>("ChapterSelect/Strip/Rows")->Cells();
    ASSERT_EQ(rows.size(), 6u);
    // Three rows are bound with no frame between them, so the earlier thumbnails have had no time
    // to appear. A late result for c01 or c02 would show up as a second child or a wrong name.
    container->SetCell(rows[1]);
    container->SetCell(rows[2]);
    container->SetCell(rows[3]);
    Step(3);
    const Handle<SceneObject> thumbnails = container->GetObject()->FindChild("Thumbnail");
    ASSERT_EQ(thumbnails->ChildCount(), 1);
    EXPECT_EQ(thumbnails->ChildAt(0)->Name(), "c03_thumbnail(Clone)");
    // A locked venue keeps the template's grey look; the one reached draws without it.
    EXPECT_TRUE(container->ThumbnailInstance()->GetComponent<Image>()->Material()->GetFloat("_GrayPhase") > 0.5f);
    // Going back to the reached venue must clear the grey left by the locked one, since the
    // container is the same.
    container->SetCell(rows[1]);
    Step(3);
    EXPECT_EQ(container->ThumbnailInstance()->GetComponent<Image>()->Material()->GetFloat("_GrayPhase"), 0.0f);

    // A divider's cell does not fit a chapter's container.
    EXPECT_THROW(container->SetCell(rows[0]), InvalidCastError);
}

TEST_F(ChapterSelectScreenTest, TheGridCellTakesItsChildrenFromTheStripsSourceAndTheStripScrollsOnASpring) {
    const Handle<ChapterSelectGridCellContainer> section =
        Find<ChapterSelectGridCellContainer>("ChapterSelect/Strip/Content/Section");
    const UICellList rows = Find<ChapterSelectDataSource>("ChapterSelect/Strip/Rows")->Cells();
    // The wrapped cell answers with the source's cells through the hooks of its container.
    EXPECT_EQ(section->WrappedCell()->ChildCells(), rows);
    EXPECT_FALSE(section->WrappedCell()->ParentCell()) << "no parent source";
    EXPECT_FALSE(section->WrappedCell()->ReusesContainer());
    // The size starts at 1 so that the check below can tell that a failed query still writes zero.
    Vec2 size(1.0f);
    EXPECT_FALSE(section->WrappedCell()->TryGetPreferredSize(size));
    EXPECT_EQ(size, Vec2(0.0f));

    const Handle<ChapterSelectScrollable> content = Find<ChapterSelectScrollable>("ChapterSelect/Strip/Content");
    // The rectangle starts at x -700 and is 200 wide, so its centre is at -700 + 100 = -600, which
    // is where the offset has to settle.
    content->ScrollRectToVisible(Rect{Vec2(-700.0f, -40.0f), Vec2(200.0f, 80.0f)});
    // The spring takes control of the content at once; the offset is only read after it has come
    // to rest.
    EXPECT_TRUE(content->IsControlled());
    StepSeconds(3.0f);
    EXPECT_FALSE(content->IsScrolling());
    EXPECT_NEAR(content->ContentOffset().x, -600.0f, 0.5f) << "the rectangle's centre";
}

} // namespace

} // namespace Quill::Testing
