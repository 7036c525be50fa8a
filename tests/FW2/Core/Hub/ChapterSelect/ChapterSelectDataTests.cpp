/*
 * Checks how chapter rows are built from the configuration and the player's save, and how the hub
 * shows them. Rows pass from the provider to the data source, which turns them into cells, while a
 * binding built around one row answers questions about its keys, stars, quests and rank. Most data
 * tests share a booted game, and they write the save before reading through the provider or
 * binding. Another test drives the season header with invented cell events, and a second fixture
 * drives the button's toggler with plain numbers. Several tests run their steps in sequence on one
 * object, so later expectations depend on what earlier steps left behind.
 */
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Progression/RankConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Tasks/QuestConfig.h"
#include "FW2/Core/Hub/ChapterSelect/ChapterSelectButtonProgressGroupToggler.h"
#include "FW2/Core/Hub/ChapterSelect/ChapterSelectCells.h"
#include "FW2/Core/Hub/ChapterSelect/ChapterSelectDataProvider.h"
#include "FW2/Core/Hub/ChapterSelect/ChapterSelectDataSource.h"
#include "FW2/Core/Hub/ChapterSelect/ChapterSelectScrollerController.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Tasks/TaskKinds.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

class ChapterSelectDataTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        BootGame();
    }

    // Loads a scene that holds nothing but the provider and returns its rows by value. A test has
    // to prepare the save before this call, because the returned list is a snapshot.
    std::vector<ChapterSelectData> Rows() {
        LoadGameScene(GameScene::ChapterSelect, R"({"/Provider": {"ChapterSelectDataProvider": {}}})");
        return Find<ChapterSelectDataProvider>("Provider")->GetChapterSelectData(true);
    }

    /// The first chapter's row, with the player's record of it.
    Ref<ChapterSelectBinding> FirstChapter() {
        // The row is built by hand, without the provider or a scene. The binding hands this same
        // record back through ChapterSave(), so a test can change the save after binding and see
        // the getters follow.
        const Ref<IChapterSaveData> save = ChapterSave("c01");
        return New<ChapterSelectBinding>(ChapterSelectData(false, Season(), Chapter("c01"), save),
                                         New<ChapterSelectSprites>());
    }

    static Ref<ISeasonDefinition> Season() { return Config()->Content()->Seasons()->GetSeason(SampleSeasonKey); }
};

TEST_F(ChapterSelectDataTest, ADividerOpensEachSeasonAndChaptersWithoutARecordAreLocked) {
    // Asking for the save is enough to create a record for c01. The other chapters are never asked
    // for, so they stay without one.
    ChapterSave("c01");
    const std::vector<ChapterSelectData> rows = Rows();
    // Two dividers and four chapters make six rows: the divider of s01 at 0, c01 to c03 at 1 to 3,
    // the divider of s02 at 4 and c04 at 5. The size is asserted because fixed indices are read
    // below.
    ASSERT_EQ(rows.size(), 6u) << "two seasons, of three chapters and one";
    EXPECT_TRUE(rows[0].IsSeasonDivider());
    EXPECT_FALSE(rows[0].ChapterDefinition());
    EXPECT_EQ(rows[0].SeasonDefinition()->Key(), SampleSeasonKey);
    EXPECT_TRUE(rows[4].IsSeasonDivider());
    EXPECT_EQ(rows[4].SeasonDefinition()->Key(), "s02");
    std::vector<std::string> chapters;
    std::vector<bool> reached;
    for (const ChapterSelectData& row : rows) {
        if (!row.IsSeasonDivider()) {
            chapters.push_back(row.ChapterDefinition()->Key());
            // A row carries a null save when the player has no record of the chapter, and that
            // null is what marks it as locked.
            reached.push_back(static_cast<bool>(row.ChapterSave()));
        }
    }
    EXPECT_THAT(chapters, testing::ElementsAre("c01", "c02", "c03", "c04"));
    EXPECT_THAT(reached, testing::ElementsAre(true, false, false, false));
}

TEST_F(ChapterSelectDataTest, AChapterCountsItsKeysStarsAndQuestsWhoseLastTierIsClaimed) {
    const Ref<ChapterSelectBinding> binding = FirstChapter();
    const Ref<IChapterSaveData> save = binding->ChapterSave();
    // Three keys of four and five stars of twelve are both partial amounts, so a getter that
    // swapped current and maximum would be caught.
    save->ModifyResource(Chapter("c01")->Config()->UnlockKey(), 3);
    save->SetTotalStars(5);

    // The outputs start at -1, a value no count can have, so a getter that left one of them
    // unwritten would fail.
    int currentKeys = -1;
    int maximumKeys = -1;
    binding->GetKeyProgress(currentKeys, maximumKeys);
    // Two keys for each of the two locks.
    EXPECT_EQ(currentKeys, 3);
    EXPECT_EQ(maximumKeys, 4);
    int currentStars = -1;
    int finishStars = -1;
    int maximumStars = -1;
    binding->GetStarProgress(currentStars, finishStars, maximumStars);
    EXPECT_EQ(currentStars, 5);
    // The stars needed to finish are a separate, lower figure than the maximum: with 5 stars the
    // chapter is past its 4 but still short of 12.
    EXPECT_EQ(finishStars, 4);
    EXPECT_EQ(maximumStars, 12);

    // Earlier claimed tiers do not count; the last one does, once.
    const Ref<QuestCatalog> quests = Chapter("c01")->Config()->Quests();
    // The quest and its tiers need records in the save before a claim can be stored. The tier
    // records are collected in configuration order, so front() is the first tier and back() the
    // last. The quest must have at least two tiers, or claiming the first would already claim the
    // last.
    const Ref<QuestDefinition> regulars = quests->GetQuest("regulars");
    Ref<IChapterQuestData> quest;
    save->InitializeQuest(regulars, quest);
    std::vector<Ref<QuestTierData>> tiers;
    for (const Ref<TaskTier>& tier : regulars->Config()->Tiers()) {
        Ref<QuestTierData> tierData;
        quest->InitializeTier(tier, tierData);
        tiers.push_back(tierData);
    }
    int currentQuests = -1;
    int maximumQuests = -1;
    tiers.front()->SetIsClaimed(true);
    binding->GetQuestProgress(currentQuests, maximumQuests);
    EXPECT_EQ(currentQuests, 0);
    // The maximum counts the quests defined for the chapter, not those with a record, since only
    // one has been initialised here.
    EXPECT_EQ(maximumQuests, static_cast<int>(quests->Definitions().size()));
    tiers.back()->SetIsClaimed(true);
    binding->GetQuestProgress(currentQuests, maximumQuests);
    // Two tiers are claimed by now, yet the count is 1, because it counts quests and not tiers.
    EXPECT_EQ(currentQuests, 1);

    // A row without a record has no progress at all.
    const Ref<ChapterSelectBinding> locked = New<ChapterSelectBinding>(
        ChapterSelectData(false, Season(), Chapter("c02"), nullptr), New<ChapterSelectSprites>());
    // The variables still hold 3, 4, 5, 4 and 12 from the first binding, so the zeros below show
    // that the getters overwrite their outputs even without a record.
    locked->GetKeyProgress(currentKeys, maximumKeys);
    locked->GetStarProgress(currentStars, finishStars, maximumStars);
    EXPECT_EQ(std::tie(currentKeys, maximumKeys, currentStars, finishStars, maximumStars),
              std::make_tuple(0, 0, 0, 0, 0));
    EXPECT_FALSE(locked->GetCurrentRankElement());
    EXPECT_FALSE(locked->CurrentRankRomanNum());
}

TEST_F(ChapterSelectDataTest, TheRankGivesItsElementForTheEmblemAndItsNumeral) {
    const Ref<ChapterSelectBinding> binding = FirstChapter();
    // A record alone gives no numeral; a rank has to be acquired first.
    EXPECT_FALSE(binding->CurrentRankRomanNum());
    binding->ChapterSave()->AcquireRank(Chapter("c01")->Config()->Ranks()->GetDefinition("rank_2"));
    // The key "rank_2" is split in two: "rank" is the element that picks the emblem and the 2
    // becomes "II".
    EXPECT_EQ(binding->GetCurrentRankElement(), "rank");
    EXPECT_EQ(binding->CurrentRankRomanNum(), "II");
    // The sprite set was created empty, so a known element finds no sprite, and neither does a
    // missing element. Both give an empty result instead of an error.
    EXPECT_FALSE(binding->GetContainerSprite(binding->GetCurrentRankElement()));
    EXPECT_FALSE(binding->GetContainerSprite(std::nullopt));

    // The conversion looks only at the key, so no save is needed. Five still has a Roman form,
    // while rank_6 falls back to the plain digit.
    for (const auto& [key, numeral] : std::vector<std::pair<std::string, std::string>>{
             {"rank_1", "I"}, {"rank_4", "IV"}, {"rank_5", "V"}, {"rank_6", "6"}}) {
        EXPECT_EQ(RankDefinition::KeyToRoman(key), numeral) << key;
    }
}

TEST_F(ChapterSelectDataTest, EveryInitialisationAppendsACellForEachBinding) {
    ChapterSave("c01");
    LoadGameScene(GameScene::ChapterSelect,
                  R"({"/Provider": {"ChapterSelectDataProvider": {}}, "/Source": {"ChapterSelectDataSource": {}}})");
    const Handle<ChapterSelectDataSource> source = Find<ChapterSelectDataSource>("Source");
    source->InjectSaveData(Find<ChapterSelectDataProvider>("Provider")->GetChapterSelectData(true),
                           New<ChapterSelectSprites>());
    // The index limit comes from the injected bindings and is already 6 before Initialize() has
    // made any cell.
    EXPECT_EQ(source->MaxIndex(), 6);
    source->Initialize();
    const UICellList cells = source->Cells();
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells[0]->ContainerReuseIdentifier(), "season_divider_cell");
    EXPECT_EQ(cells[1]->ContainerReuseIdentifier(), "chapter_select_cell");
    EXPECT_TRUE(cells[1]->ReusesContainer());
    // The cell ignores an attempt to change its identifier, so it keeps asking for the container
    // of its own kind.
    cells[1]->SetContainerReuseIdentifier("other");
    EXPECT_EQ(cells[1]->ContainerReuseIdentifier(), "chapter_select_cell");
    // Initialising again does not clear the list: six cells and six more make twelve.
    source->Initialize();
    EXPECT_EQ(source->Cells().size(), 12u);
    // A new injection replaces the bindings, not the cells.
    source->InjectSaveData({}, New<ChapterSelectSprites>());
    EXPECT_EQ(source->MaxIndex(), 0);
    EXPECT_EQ(source->Cells().size(), 12u);
    // Rank strings are looked up in the bindings, which are now empty, so index 0 is out of range
    // although twelve cells remain. The cast only discards the result.
    EXPECT_THROW(static_cast<void>(source->GetRankStrings(0)), OutOfRangeError);
}

TEST_F(ChapterSelectDataTest, TheHeaderNamesTheSeasonUnderViewAwayFromTheEndsOfItsSpan) {
    // Three seasons whose dividers stand at cells 0, 6 and 8 of an empty grid: the first span is wide enough for a
    // padding of one cell at each end, the second is not, and the last ends at the grid's cell count of 0.
    LoadGameScene(GameScene::ChapterSelect, R"({
      "/Header": {"Text": {}, "LocalizedText": {}},
      "/Grid": {"UIGridSectionLayoutController": {}},
      "/Strip": {"ChapterSelectScrollerController": {
        "seasonLabel": "/Header", "seasonNames": ["season.s01", "chapter.c02", "chapter.c03"],
        "seasonHeaderPadding": 1, "grid": "/Grid", "targetCellIndices": [0, 6, 8]}}})");
    const Handle<ChapterSelectScrollerController> strip = Find<ChapterSelectScrollerController>("Strip");
    // Sends the controller a made-up cell that carries nothing but its index, with no grid behind
    // the event, and returns the header's text afterwards. The controller and header keep their
    // state between calls, so the order of the checks below matters.
    const auto show = [&](int cellIndex) {
        const Ref<UIGridCell> node = New<UIGridCell>();
        node->cellIndex = cellIndex;
        strip->OnCellShown({nullptr, node});
        return Find<Text>("Header")->GetText();
    };
    EXPECT_EQ(show(0), "") << "within the padding of the first span";
    // With a padding of 1, the span from 0 to 6 switches the header on cells 1 to 5; cell 0 left
    // it empty.
    EXPECT_EQ(show(1), "The Brackwell Marches");
    EXPECT_EQ(show(5), "The Brackwell Marches");
    EXPECT_EQ(show(6), "Lantern Wharf") << "a span of two cells switches on every cell";
    // Cell 8 opens the third season, but that span runs from 8 to 0, so the header keeps the
    // second season's name.
    EXPECT_EQ(show(8), "Lantern Wharf");
    // Scrolling back works the same way: cell 3 is inside the first span and brings its name back.
    EXPECT_EQ(show(3), "The Brackwell Marches");
    EXPECT_EQ(strip->CurrentIndex(), 3);

    // A season without a name leaves the header as it is.
    strip->UpdateSeasonHeaderText(7);
    EXPECT_EQ(Find<Text>("Header")->GetText(), "The Brackwell Marches");
}

/// The toggler on a chapter button, with its three texts and a record of the events it raised.
class ChapterSelectTogglerTest : public GameTest {
protected:
    // The toggler takes its figures as arguments, so a bare scene is enough and no game is booted.
    void SetUp() override {
        GameTest::SetUp();
        // Each event writes its own word into the State text, so that text tells which event was
        // raised last. The three groups start with old texts, which shows whether a state rewrote
        // a text or left it alone.
        LoadScene(R"json({
          "/Toggler": {"ChapterSelectButtonProgressGroupToggler": {
            "keyText": "Keys", "starText": "Stars", "questText": "Quests",
            "hideProgressGroups": "State:SetText('hidden')",
            "chapterShownAsLocked": "State:SetText('locked')",
            "chapterShownAsInProgress": "State:SetText('in progress')",
            "chapterShownAsFinished": "State:SetText('finished')",
            "chapterShownAsComplete": "State:SetText('complete')"},
            "/Keys": {"Text": {"text": "old keys"}}, "/Stars": {"Text": {"text": "old stars"}},
            "/Quests": {"Text": {"text": "old quests"}}, "/State": {"Text": {}}}})json");
        _toggler = Find<ChapterSelectButtonProgressGroupToggler>("Toggler");
    }

    // Gives one digit for each group in the order keys, stars, quests: "011" means the keys are
    // hidden and the other two shown.
    std::string Shown() const {
        std::string shown;
        for (const char* name : {"Keys", "Stars", "Quests"}) {
            shown += Find(std::string("Toggler/") + name)->IsActiveSelf() ? "1" : "0";
        }
        return shown;
    }

    std::string TextOf(const std::string& name) const { return Find<Text>("Toggler/" + name)->GetText(); }

    Handle<ChapterSelectButtonProgressGroupToggler> _toggler;
};

TEST_F(ChapterSelectTogglerTest, ShowsEachStateWithItsTexts) {
    struct Case {
        std::tuple<int, int> keys;
        std::tuple<int, int, int> stars;
        std::tuple<int, int> quests;
        std::string state;
        std::string shown;
        std::string keyText;
        std::string starText;
        std::string questText;
    };
    // The cases run in order on one toggler, and a hidden or skipped text keeps its earlier value;
    // that is why "1/5" from the first case is expected to the end. Outstanding keys put the
    // chapter in progress. With 5 of 5 keys, 3 stars against the 4 needed give only "finished",
    // and so do 4 stars with 1 of 2 quests. With 4 stars and no quests it is "complete".
    const std::vector<Case> cases = {
        // Keys still to collect: the stars against all the chapter's, as the map counts them; the quest text shows
        // whatever it had.
        {{1, 5}, {2, 4, 12}, {0, 2}, "in progress", "111", "1/5", "2/12", "old quests"},
        {{5, 5}, {3, 4, 12}, {2, 2}, "finished", "011", "1/5", "3/12", "2/2"},
        {{0, 0}, {4, 4, 12}, {1, 2}, "finished", "011", "1/5", "4/12", "1/2"},
        {{0, 0}, {4, 4, 12}, {0, 0}, "complete", "000", "1/5", "4/12", "1/2"},
        // Without levels the quests do not hold the chapter back.
        {{0, 0}, {0, 0, 0}, {0, 3}, "complete", "000", "1/5", "4/12", "1/2"},
    };
    for (const Case& test : cases) {
        _toggler->Initialize(true, test.keys, test.stars, test.quests);
        EXPECT_EQ(TextOf("State"), test.state);
        EXPECT_EQ(Shown(), test.shown) << test.state;
        EXPECT_EQ(TextOf("Keys"), test.keyText);
        EXPECT_EQ(TextOf("Stars"), test.starText);
        EXPECT_EQ(TextOf("Quests"), test.questText);
    }
    // The last case already hid the groups, so here the State text is what tells the locked state
    // from the complete one.
    _toggler->InitializeLocked();
    EXPECT_EQ(TextOf("State"), "locked");
    EXPECT_EQ(Shown(), "000");
    // This call takes no figures: it brings the three groups back and raises the event.
    _toggler->ShowChapterAsInProgress();
    EXPECT_EQ(TextOf("State"), "in progress");
    EXPECT_EQ(Shown(), "111");
}

} // namespace

} // namespace Quill::Testing
