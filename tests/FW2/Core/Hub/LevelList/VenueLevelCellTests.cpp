#include "Engine/UI/Image.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Hub/LevelList/ChapterLevelListDataProvider.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelContainer.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelDataSource.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Core/Widgets/ProgressGroup.h"
#include "FW2/Support/GameTest.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollable.h"

namespace Quill::Testing {

namespace {

/// The sample's first chapter in a grid of four cells from the level cell template: levels l01 to l04, with lock 1
/// (2 keys) on l03 and lock 2 on l04. l01 pays a key for its first and second star.
class VenueLevelCellTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        BootGame();
    }

    void OpenGrid() {
        LoadGameScene(GameScene::LevelList, R"({
          "/List": {"ChapterLevelListDataProvider": {
            "seasonKey": "s01", "chapterKey": "c01",
            "levelAvailabilityEvaluator": {}, "levelCompletionEvaluator": {}, "levelLockEvaluator": {},
            "levelLockChestEvaluator": {}, "nextLevelSelector": {}}},
          "/Grid": {"anchor": "center", "size": [900, 400],
            "VenueLevelDataSource": {"chapterLevelListDataProvider": "/List"},
            "/Cell1": {"template": "@templates/levellist/VenueLevelCell", "anchor": "top-left", "position": [0, 0]},
            "/Cell2": {"template": "@templates/levellist/VenueLevelCell", "anchor": "top-left", "position": [200, 0]},
            "/Cell3": {"template": "@templates/levellist/VenueLevelCell", "anchor": "top-left", "position": [400, 0]},
            "/Cell4": {"template": "@templates/levellist/VenueLevelCell", "anchor": "top-left", "position": [600, 0]}}})");
        _provider = Find<ChapterLevelListDataProvider>("List");
        _source = Find<VenueLevelDataSource>("Grid");
        _source->Initialize();
        // The grid pairs each cell with a pooled container as it comes into view.
        for (int index = 0; index < 4; ++index) {
            const Handle<VenueLevelContainer> container =
                Find<VenueLevelContainer>("Grid/Cell" + std::to_string(index + 1));
            const Handle<IUICell> cell = _source->OwnedCells()[static_cast<std::size_t>(index)];
            container->SetCell(cell);
            cell->SetContainer(container);
        }
        Step();
    }

    static void GiveStars(const std::string& levelKey, int stars) {
        Ref<IChapterStandardLevelData> level;
        ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel(levelKey), level);
        level->SetTotalStars(stars);
    }

    bool Shown(int cell, const std::string& path) {
        return Find<SceneObject>("Grid/Cell" + std::to_string(cell) + "/" + path)->IsActiveInHierarchy();
    }

    /// Which of the three stars, then of the three key bubbles, a cell shows, as "110 100".
    std::string StarsAndBubbles(int cell) {
        std::string marks;
        for (const char* path : {"Level/Stars/Star1", "Level/Stars/Star2", "Level/Stars/Star3", "", "Level/Keys/Key1",
                                 "Level/Keys/Key2", "Level/Keys/Key3"}) {
            marks += std::string(path).empty() ? " " : (Shown(cell, path) ? "1" : "0");
        }
        return marks;
    }

    Handle<VenueLevelContainer> Container(int cell) {
        return Find<VenueLevelContainer>("Grid/Cell" + std::to_string(cell));
    }

    Handle<VenueLevelCell> Cell(int cell) {
        return Handle<IUICell>(_source->OwnedCells()[static_cast<std::size_t>(cell - 1)]).As<VenueLevelCell>();
    }

    Handle<ChapterLevelListDataProvider> _provider;
    Handle<VenueLevelDataSource> _source;
};

TEST_F(VenueLevelCellTest, CellsDrawTheChaptersRealProgress) {
    ChapterSave();
    GiveStars("l01", 3);
    OpenGrid();

    // Done with three stars: every star, no bubble.
    EXPECT_EQ(Cell(1)->LevelAvailability(), Constants::LevelAvailability::Completed);
    EXPECT_FALSE(Container(1)->IsLocked());
    EXPECT_EQ(StarsAndBubbles(1), "111 000");
    EXPECT_FALSE(Shown(1, "Level/Lock"));
    // Open with no star yet: the bubbles of the two stars that pay a key.
    EXPECT_EQ(Cell(2)->LevelAvailability(), Constants::LevelAvailability::Available);
    EXPECT_TRUE(Shown(2, "Level/Button"));
    EXPECT_EQ(StarsAndBubbles(2), "000 110");
    // The lock on the third level makes its cell the chest, with the keys against the price.
    EXPECT_TRUE(Cell(3)->IsChest());
    EXPECT_EQ(_source->GetCurrentChestCell(), Cell(3));
    EXPECT_TRUE(Shown(3, "Chest"));
    EXPECT_FALSE(Shown(3, "Level"));
    EXPECT_EQ(Find<Text>("Grid/Cell3/Chest/Keys/Label")->GetText(), "0/2");
    // A chest without a price draws an empty bar, not a division by zero.
    Container(3)->SetKeyProgressText(0, 0);
    EXPECT_EQ(Find<ProgressGroup>("Grid/Cell3/Chest/Keys")->Progress(), 0.0f);
    EXPECT_EQ(Find<Text>("Grid/Cell3/Chest/Keys/Label")->GetText(), "0/0");
    // Behind the shut lock: only the empty-level image.
    EXPECT_EQ(Cell(4)->LevelAvailability(), Constants::LevelAvailability::Hidden);
    EXPECT_TRUE(Shown(4, "Level/Empty"));
    EXPECT_FALSE(Shown(4, "Level/Button"));
    EXPECT_FALSE(Shown(4, "Level/Lock"));
    EXPECT_EQ(StarsAndBubbles(4), "000 000");
    EXPECT_TRUE(Container(4)->IsLocked());
}

TEST_F(VenueLevelCellTest, ALockedLevelShowsItsLockAndNamesTheLevelBefore) {
    ChapterSave();
    OpenGrid();

    EXPECT_EQ(Cell(2)->LevelAvailability(), Constants::LevelAvailability::Unavailable);
    EXPECT_TRUE(Container(2)->IsLocked());
    EXPECT_TRUE(Shown(2, "Level/Lock"));
    EXPECT_FALSE(Shown(2, "Level/Stars"));
    EXPECT_EQ(Find<Image>("Grid/Cell2/Level/Button")->Color(), Engine::Color::FromBytes(0x8a, 0x8f, 0x99));

    // A tap brings up its tip, whose text is reworked as it arrives.
    Container(2)->OnClick(nullptr);
    Step();
    EXPECT_TRUE(Shown(2, "Level/Tooltip"));
    EXPECT_EQ(Find<Text>("Grid/Cell2/Level/Tooltip/Container/Text")->GetText(), "Finish level 1 \nto open this \none ");
}

TEST_F(VenueLevelCellTest, EachLookShowsItsOwnPartsOfTheCell) {
    ChapterSave();
    OpenGrid();
    using Look = VenueLevelContainer::Look;
    // Button, extra shift, lock, selected, number, stars, key bubbles, empty picture; "L" when locked, "grey" in the
    // locked colour. Each look is shown after the open one, so what a look keeps is what that one left.
    const std::pair<Look, std::string> cases[] = {
        {Look::Unlocked, "b---ntk-"}, {Look::Selected, "b--sntk-"},   {Look::Locked, "b-l-----L grey"},
        {Look::Hidden, "-------eL"},  {Look::ExtraShift, "-x-s----"},
    };
    const Handle<VenueLevelContainer> container = Container(1);
    for (const auto& [look, expected] : cases) {
        ASSERT_TRUE(container->ShowLook(Look::Unlocked));
        ASSERT_TRUE(container->ShowLook(look));
        std::string parts;
        for (const auto& [path, mark] :
             std::initializer_list<std::pair<const char*, char>>{{"Level/Button", 'b'},
                                                                 {"Level/ExtraShift", 'x'},
                                                                 {"Level/Lock", 'l'},
                                                                 {"Level/Selected", 's'},
                                                                 {"Level/Button/Number", 'n'},
                                                                 {"Level/Stars", 't'},
                                                                 {"Level/Keys", 'k'},
                                                                 {"Level/Empty", 'e'}}) {
            parts += Find("Grid/Cell1/" + std::string(path))->IsActiveSelf() ? mark : '-';
        }
        parts += container->IsLocked() ? "L" : "";
        parts += Find<Image>("Grid/Cell1/Level/Button")->Color() == Engine::Color::FromBytes(0x8a, 0x8f, 0x99) ? " grey"
                                                                                                               : "";
        EXPECT_EQ(parts, expected) << static_cast<int>(look);
    }
    EXPECT_FALSE(Container(3)->ShowLook(Look::Locked)) << "the chest has a look of its own";
}

TEST_F(VenueLevelCellTest, StarUpAddsAStarItsKeyAndOpensTheNextLevel) {
    ChapterSave();
    OpenGrid();

    Container(1)->StarUp();
    EXPECT_EQ(Cell(1)->VenueLevelData().LevelData()->TotalStars(), 1);
    EXPECT_EQ(StarsAndBubbles(1), "100 010");
    EXPECT_TRUE(Shown(1, "Level/Selected"));
    EXPECT_EQ(_provider->ChestRewardKeyQuantity(), 1);
    EXPECT_EQ(Find<Text>("Grid/Cell3/Chest/Keys/Label")->GetText(), "1/2");
    EXPECT_EQ(Find<ProgressGroup>("Grid/Cell3/Chest/Keys")->Progress(), 0.5f);
    EXPECT_EQ(Cell(2)->LevelAvailability(), Constants::LevelAvailability::Available);
    EXPECT_FALSE(Shown(2, "Level/Lock"));

    // Three stars is the most.
    Container(1)->StarUp();
    Container(1)->StarUp();
    Container(1)->StarUp();
    EXPECT_EQ(Cell(1)->VenueLevelData().LevelData()->TotalStars(), 3);
    EXPECT_EQ(StarsAndBubbles(1), "111 000");
}

TEST_F(VenueLevelCellTest, TheChestOpensOnceWhenTheKeysAreThere) {
    ChapterSave();
    GiveStars("l01", 3);
    GiveStars("l02", 1);
    ChapterSave()->SetResource(Chapter()->Config()->UnlockKey(), 1);
    OpenGrid();

    // Too few keys: a tap toggles the tooltip, and the chest stays shut.
    EXPECT_EQ(Find<Text>("Grid/Cell3/Chest/Keys/Label")->GetText(), "1/2");
    EXPECT_TRUE(Shown(3, "Chest/Closed"));

    ChapterSave()->SetResource(Chapter()->Config()->UnlockKey(), 2);
    _provider->Reload();
    _source->ReloadLevelDataCells();
    EXPECT_EQ(Find<Text>("Grid/Cell3/Chest/Keys/Label")->GetText(), "2/2");
    EXPECT_FALSE(Shown(3, "Chest/Closed"));

    int completions = 0;
    Container(3)->OnChestUnlockComplete().Subscribe(Container(3), [&completions] { ++completions; });
    static_cast<void>(Container(3)->UnlockChest());
    static_cast<void>(Container(3)->UnlockChest());
    EXPECT_TRUE(Container(3)->DidChestUnlock());
    StepSeconds(0.5f);
    EXPECT_EQ(completions, 0);
    StepSeconds(0.7f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Container(3)->DidChestUnlock());
    EXPECT_EQ(ChapterSave()->HighestUnlockedLevelLockNumber(), 1);

    // The mark moves to the next lock's level, and the opened level draws as a level again.
    Container(3)->ReloadHiddenCellsAfterAnim();
    EXPECT_FALSE(Cell(3)->IsChest());
    EXPECT_TRUE(Cell(4)->IsChest());
    EXPECT_TRUE(Shown(3, "Level"));
    EXPECT_TRUE(Shown(4, "Chest"));
}

TEST(VenueLevelCellWords, WrapsAfterEveryNWords) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"one two three four five six seven", "one two three \nfour five six \nseven "},
        {"  one\r\ntwo  three", "one two three \n"},
        {"", ""},
    };
    for (const auto& [sentence, wrapped] : cases) {
        EXPECT_EQ(VenueLevelContainer::GetCutWordsInSentence(sentence, 3), wrapped) << sentence;
    }
}

TEST_F(VenueLevelCellTest, ReuseIdentifiersCannotBeChanged) {
    ChapterSave();
    OpenGrid();
    Cell(1)->SetContainerReuseIdentifier("other");
    EXPECT_TRUE(TookError("VenueLevelSelector's ContainerReuseIdentifier can't be set to other."));
    Container(1)->SetReuseIdentifier("other");
    EXPECT_TRUE(TookError("VenueLevelSelector's ReuseIdentifier can't be set to other."));
    EXPECT_EQ(Cell(1)->ContainerReuseIdentifier(), "venue_level_selector");
    EXPECT_EQ(Container(1)->ReuseIdentifier(), "venue_level_selector");
    // A cell of another class leaves the container's cell alone.
    Container(1)->SetCell(New<VenueLevelEndlessCell>());
    EXPECT_EQ(Container(1)->Cell(), Handle<IUICell>(Cell(1)));
}

} // namespace

} // namespace Quill::Testing
