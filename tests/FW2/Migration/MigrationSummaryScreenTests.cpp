/*
 * Feeds a hand-made legacy summary to the migration summary screen and reads back the labels and
 * cell lists it fills. The fixture boots the game first, since the venues and patrons in the
 * summary refer to definitions from the loaded content. Control runs from
 * StorePlayerSaveDataSummary to SummarizeData, which fills the data sources and the player card.
 * The later tests leave the screen aside and check the level calculation and a venue row that is
 * reused for another venue.
 */
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Migration/MigrationSummaryCells.h"
#include "FW2/Migration/PlayerSaveDataSummaryController.h"
#include "FW2/Support/GameTest.h"

namespace Quill::FW2 {

namespace {

// The data sources share the one object "/Lists", which is why their references name a component
// after the colon. Patron and worker skins use the same component type, so each gets an object of
// its own. Paths inside the card and the venue row are relative to their own object.
constexpr const char* SummaryScene = R"({
  "/Screen": {"PlayerSaveDataSummaryController": {
      "playerInfo": "/Card", "totalGems": "/Total", "resourceConversionDataSource": "/Lists:ResourceConversionDataSource",
      "levelInfoCellDataSource": "/Lists:LevelInfoCellDataSource", "patronInfoCellDataSource": "/Lists:PatronInfoCellDataSource",
      "patronSkinCellDataSource": "/PatronSkins", "workerSkinCellDataSource": "/WorkerSkins",
      "avatarInfoCellDataSource": "/Lists:AvatarInfoCellDataSource", "venueInfoCellDataSource": "/Lists:VenueInfoCellDataSource"}},
  "/Lists": {"ResourceConversionDataSource": {}, "LevelInfoCellDataSource": {"containerReuseIdentifier": "level"},
             "PatronInfoCellDataSource": {}, "AvatarInfoCellDataSource": {}, "VenueInfoCellDataSource": {}},
  "/PatronSkins": {"CharacterSkinCellDataSource": {}}, "/WorkerSkins": {"CharacterSkinCellDataSource": {}},
  "/Total": {"Text": {}},
  "/Card": {"PlayerInfoSummaryViewController": {"playerName": "Name", "playerId": "Id", "accountCreation": "Made",
                                                "lastSave": "Saved"},
    "/Name": {"Text": {}}, "/Id": {"Text": {}}, "/Made": {"Text": {}}, "/Saved": {"Text": {}}},
  "/Venue": {"VenueInfoViewCellContainer": {"venueName": "Name", "venueProgress": "Progress", "venueShopItem": "Shop",
                                            "venueFurnishings": "Furnishings", "venueQuests": "Quests",
                                            "unknownVenueName": "migration.summary.venue_unknown"},
    "/Name": {"Text": {}}, "/Progress": {"Text": {}}, "/Shop": {"Text": {}}, "/Furnishings": {"Text": {}},
    "/Quests": {"Text": {}}}})";

class MigrationSummaryScreenTest : public Testing::GameTest {
protected:
    void SetUp() override {
        Testing::GameTest::SetUp();
        BootGame();
        LoadGameScene(GameScene::Migration, SummaryScene);
        _screen = Find<PlayerSaveDataSummaryController>("Screen");
    }

    // Builds a venue that maps onto chapter c01 of season s01. Fields that are not set here, such
    // as the quest counts, keep their defaults, which is where the "0/0" in a later test comes
    // from.
    static Ref<LegacyVenueInfo> Venue(int completed, int totalLevels, float progress, int shopItems = 0) {
        Ref<ISeasonDefinition> season;
        Config()->Content()->Seasons()->TryGetSeason("s01", season);
        Ref<IChapterDefinition> chapter;
        season->Config()->Chapters()->TryGetDefinition("c01", chapter);
        return New<LegacyVenueInfo>(LegacyVenueInfo::Values{.highestLevelCompleted = completed,
                                                            .totalLevels = totalLevels,
                                                            .shopItemLevels = shopItems,
                                                            .totalShopItemLevels = 20,
                                                            .totalProgress = progress,
                                                            .seasonDefinition = season,
                                                            .chapterDefinition = chapter});
    }

    // Assembles a player with one mapped patron that is locked but owns a skin, one unlocked
    // patron without a counterpart, and an avatar without one. The entries with a null definition
    // are there to be left out of the lists.
    static Ref<LegacyPlayerSaveDataSummary> Summary(std::vector<Ref<LegacyVenueInfo>> venues) {
        const Ref<IPatronDefinitionBridge> maple = Config()->Content()->Patrons()->GetDefinition("maple");
        Ref<LegacyPatronInfo::PatronSkinConfig> harvest;
        maple->Config()->TryGetSkin("harvest", harvest);
        // The first set of amounts is what the legacy player owned, the second what it is worth in
        // gems. The total on the screen is the sum of the second set, 20 + 9 = 29.
        LegacyResourcesSummary::Amounts legacy{.gems = 40, .patronTokens = 3};
        LegacyResourcesSummary::Amounts gems{.gems = 20, .patronTokens = 9};
        return New<LegacyPlayerSaveDataSummary>(
            New<LegacyPlayerInfoSummary>(
                LegacyPlayerInfoSummary::Values{.playerId = "A1B2",
                                                .playerName = "Old Hand",
                                                .createdUTC = DateTime(2019, 3, 4, 15, 6, 7, DateTimeKind::Utc),
                                                .lastSaveUTC = DateTime(2020, 11, 12, 0, 30, 0, DateTimeKind::Utc)}),
            New<LegacyResourcesSummary>(legacy, gems),
            New<LegacyInventorySummary>(
                std::vector<Ref<LegacyPatronInfo>>{
                    New<LegacyPatronInfo>(false, "aeon", std::vector<std::string>{"jade"}, maple,
                                          std::vector<Ref<LegacyPatronInfo::PatronSkinConfig>>{harvest}),
                    New<LegacyPatronInfo>(true, "grof", std::vector<std::string>{}, nullptr,
                                          std::vector<Ref<LegacyPatronInfo::PatronSkinConfig>>{})},
                std::vector<Ref<LegacyWorkerInfo>>{},
                std::vector<Ref<LegacyAvatarInfo>>{New<LegacyAvatarInfo>(false, 410, nullptr)}),
            New<LegacyProgressSummary>(std::move(venues)));
    }

    // Collects the container identifiers of a data source's cells in list order, so a comparison
    // covers both which rows exist and how they are sorted.
    template <class Source>
    std::vector<std::string> Identifiers(std::string_view path) {
        std::vector<std::string> identifiers;
        for (const Handle<IUICell>& cell : Find<Source>(path)->Cells()) {
            identifiers.push_back(cell->ContainerReuseIdentifier());
        }
        return identifiers;
    }

    Handle<PlayerSaveDataSummaryController> _screen;
};

TEST_F(MigrationSummaryScreenTest, TheScreenListsWhatComesOverAndTheLevelsOnlyWhenTheyAreKept) {
    // No summary is stored yet, so this call must leave the labels as they are.
    _screen->SummarizeData();
    EXPECT_EQ(Find<Text>("Total")->GetText(), "") << "nothing before a summary";

    _screen->StorePlayerSaveDataSummary(Summary({Venue(4, 8, 0.5f), Venue(0, 8, 0.0f)}));
    _screen->SummarizeData();
    EXPECT_EQ(Find<Text>("Total")->GetText(), "29");
    // Gems and patron tokens are the two resources with an amount, so they alone get a row.
    EXPECT_EQ(Identifiers<ResourceConversionDataSource>("Lists"),
              (std::vector<std::string>{"cell_info_gem", "cell_info_token"}));
    EXPECT_TRUE(Find<LevelInfoCellDataSource>("Lists")->Cells().empty()) << "the levels start over by default";
    EXPECT_EQ(Find<PatronInfoCellDataSource>("Lists")->Cells().size(), 1u) << "the locked patron brings its skin";
    EXPECT_EQ(Find<CharacterSkinCellDataSource>("PatronSkins")->Cells().size(), 1u);
    EXPECT_TRUE(Find<AvatarInfoCellDataSource>("Lists")->Cells().empty());
    EXPECT_EQ(Find<VenueInfoCellDataSource>("Lists")->Cells().size(), 1u) << "an unplayed venue has no row";
    EXPECT_EQ(Find<Text>("Card/Name")->GetText(), "Old Hand");
    // The card prints a twelve-hour clock without a day half: 15:06:07 reads 03:06:07, and half
    // past midnight below reads 12:30:00. The UTC string keeps the 24-hour form.
    EXPECT_EQ(Find<Text>("Card/Made")->GetText(), "03/04/2019 03:06:07");
    EXPECT_EQ(Find<Text>("Card/Saved")->GetText(), "11/12/2020 12:30:00");
    EXPECT_EQ(_screen->Summary()->PlayerInfo()->CreatedUTCString(), "2019-03-04T15:06:07Z");

    // Passing true is what brings the levels over. The lists are filled again afterwards, and the
    // one played venue gets a row with the identifier set in the scene.
    _screen->ToggleSkipLevelDataMigration(true);
    _screen->SummarizeData();
    EXPECT_EQ(Identifiers<LevelInfoCellDataSource>("Lists"), (std::vector<std::string>{"level"}));
}

TEST_F(MigrationSummaryScreenTest, ANewLevelIsTheLegacyShareRoundedUpAndAVenueWithoutTotalsHasNone) {
    const int levels = static_cast<int>(Venue(0, 1, 0.0f)->ChapterDefinition()->Config()->Levels()->Levels().size());
    // With a single level, half rounded up and the whole would both be 1, and the checks below
    // could not tell them apart.
    ASSERT_GT(levels, 1);
    // One of two legacy levels is half, and (levels + 1) / 2 is that half rounded up in integer
    // arithmetic: 4 levels give 2, 5 give 3.
    EXPECT_EQ(LevelInfoViewCellContainer::NewLevel(*Venue(1, 2, 0.1f)), (levels + 1) / 2);
    EXPECT_EQ(LevelInfoViewCellContainer::NewLevel(*Venue(2, 2, 0.1f)), levels);
    // Three completed levels of a total of 0 can be no share of anything, so the result is 0 and
    // not the full chapter.
    EXPECT_EQ(LevelInfoViewCellContainer::NewLevel(*Venue(3, 0, 0.1f)), 0) << "no division by zero";
}

TEST_F(MigrationSummaryScreenTest, AReusedVenueRowShowsTheNewSummarysFiguresForTheSameChapter) {
    const Handle<VenueInfoViewCellContainer> row = Find<VenueInfoViewCellContainer>("Venue");
    // Both passes use the same chapter with different figures. A row that skipped its refresh
    // because the chapter had not changed would still show "4/20" the second time.
    for (const auto& [progress, shopItems, expected] : {std::tuple{0.5f, 4, "4/20"}, std::tuple{0.755f, 9, "9/20"}}) {
        const Ref<VenueInfoViewCell> cell = New<VenueInfoViewCell>(Venue(1, 8, progress, shopItems));
        row->SetCell(cell);
        row->OnShow();
        EXPECT_EQ(Find<Text>("Venue/Shop")->GetText(), expected);
    }
    // The progress is a fraction shown as a whole percentage: 0.755 is 75.5 percent and appears as
    // 76%.
    EXPECT_EQ(Find<Text>("Venue/Progress")->GetText(), "76%");
    EXPECT_EQ(Find<Text>("Venue/Quests")->GetText(), "0/0");

    // The next summary's venue has no place in this game.
    row->SetCell(New<VenueInfoViewCell>(New<LegacyVenueInfo>(LegacyVenueInfo::Values{.totalProgress = 0.3f})));
    row->OnShow();
    EXPECT_EQ(Find<Text>("Venue/Name")->GetText(), "Not in this game");
    for (const char* label : {"Venue/Progress", "Venue/Shop", "Venue/Furnishings", "Venue/Quests"}) {
        EXPECT_EQ(Find<Text>(label)->GetText(), "\u2013") << label << " keeps nothing of the venue shown before";
    }
}

} // namespace

} // namespace Quill::FW2
