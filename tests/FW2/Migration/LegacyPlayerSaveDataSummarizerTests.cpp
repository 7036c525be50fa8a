/*
 * Checks how a legacy save is condensed into a summary of player info, resources, inventory and
 * venue progress, and how the old currencies and skins are converted to gems. The fixture fills a
 * migration map and a conversion balance from JSON and gives both to a summarizer in the migration
 * scene. Player then builds a save from backend-style JSON, and the tests either call GetSummary
 * for the result or SummarizeLegacyPlayerSaveData, which also stores and announces it. The last
 * tests call the static counting functions directly and need no scene.
 */
#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Legacy/PatronSaveData.h"
#include "FW2/Legacy/PlayerInfoSaveData.h"
#include "FW2/Legacy/VenueSaveData.h"
#include "FW2/Migration/LegacyPlayerSaveDataSummarizer.h"
#include "FW2/Migration/Readers/LegacyPlayerSaveDataCloudHandler.h"
#include "FW2/Support/GameTest.h"

namespace Quill::FW2 {

namespace {

// Deliberately small, so that the tests can step outside it: the patron grof, the worker at index
// 1 and the venue 5 have no entry here. Avatar 410 has one, but with migrate off. Venue 0 has
// totals of 45 stars and 20 shop item levels, which the progress figures are divided by.
constexpr const char* MapJson = R"({
  "avatars": [{"migrate": true, "legacyIndex": 271, "newKey": "ember_cat"},
              {"migrate": true, "legacyIndex": 325, "newKey": "moss_witch"},
              {"migrate": false, "legacyIndex": 410, "newKey": "hoodedhero"}],
  "patrons": [{"legacyKey": "aeon", "newKey": "maple", "skinKeys": [{"legacyKey": "jade", "newKey": "harvest"}]}],
  "workers": [{"legacyIndex": 0, "newKey": "ember", "skinKeys": [{"legacyKey": "jing", "newKey": "blue_flame"}]}],
  "venues": [{"legacyIndex": 0, "newSeasonKey": "s01", "newChapterKey": "c01", "legacyTotalStandardLevels": 3,
              "legacyTotalStars": 45, "legacyTotalShopItemLevels": 20, "legacyTotalFurnishingLevels": 20}]})";

// Each currency has one tier, and its maxAmountInTier of 0 sets no limit: 900 coins are converted
// whole at 0.01 and give 9 gems. The rates differ between most currencies so that a mix-up shows
// in the total. legacyPatronTokensPerLevel is indexed by level - 1.
constexpr const char* BalanceJson = R"({
  "legacyGemsToGems": {"tiers": [{"maxAmountInTier": 0, "rate": 0.5}]},
  "legacyCoinsToGems": {"tiers": [{"maxAmountInTier": 0, "rate": 0.01}]},
  "legacyPrestigeMedalsToGems": {"tiers": [{"maxAmountInTier": 0, "rate": 1}]},
  "legacyEventTicketsToGems": {"tiers": [{"maxAmountInTier": 0, "rate": 2}]},
  "legacyPatronTokensToGems": {"tiers": [{"maxAmountInTier": 0, "rate": 1}]},
  "legacyShopItemSkinsToGems": {"tiers": [{"maxAmountInTier": 0, "rate": 10}]},
  "legacyFurnishingSkinsToGems": {"tiers": [{"maxAmountInTier": 0, "rate": 100}]},
  "legacyPatronTokensPerLevel": [10, 20, 30],
  "legacyUniversalFurnishingSkinKeys": ["gold"]})";

// A std::nullopt stands for a null entry in the list, which is not the same as an empty string;
// the counting has to pass over both.
Legacy::TextList Keys(std::initializer_list<std::optional<std::string>> keys) {
    return Legacy::NewList<std::optional<std::string>>(keys);
}

class LegacyPlayerSaveDataSummarizerTest : public Testing::GameTest {
protected:
    // The game is booted before the assets are made and the scene is loaded. SetAssets comes last
    // because it needs the summarizer from that scene, and a test may call it again to swap the
    // balance.
    void SetUp() override {
        Testing::GameTest::SetUp();
        BootGame();
        _map = New<PlayerSaveDataMigrationMapAsset>();
        ReadFields(Json::Parse(MapJson), *_map);
        _balance = New<PlayerSaveDataConversionBalanceAsset>();
        ReadFields(Json::Parse(BalanceJson), *_balance);
        LoadGameScene(GameScene::Migration, R"({"/Summary": {"LegacyPlayerSaveDataSummarizer": {}}})");
        _summarizer = Find<LegacyPlayerSaveDataSummarizer>("Summary");
        _summarizer->SetAssets(_map, _balance);
    }

    /// A player from the backend's user data: the keys the tests change, over a plain player.
    static Ref<Legacy::PlayerSaveData> Player(const std::string& playerInfo, const std::string& venues = "[]",
                                              const std::string& patrons = "{}", const std::string& resources = "{}") {
        // The save starts from the cloud handler's empty container, so a test gives only the
        // sections it is about. The id is not part of the ingested JSON and is set separately.
        const Ref<Legacy::PlayerSaveData> save = LegacyPlayerSaveDataCloudHandler::CreateEmptyLocalDataContainer();
        save->IngestPlayerInfoJSON(playerInfo);
        save->IngestVenuesJSON(venues);
        save->IngestPatronsJSON(patrons);
        save->IngestResourcesJSON(resources);
        save->SetPlayFabId("A1B2");
        return save;
    }

    Ref<PlayerSaveDataMigrationMapAsset> _map;
    Ref<PlayerSaveDataConversionBalanceAsset> _balance;
    Handle<LegacyPlayerSaveDataSummarizer> _summarizer;
};

// One save that reaches each part of the summary, with entries that the map knows next to entries
// it does not. Unknown patrons, workers and venues stay in the summary but are not marked for
// migration or have no definition, so the expectations below come in pairs of mapped and unmapped.
TEST_F(LegacyPlayerSaveDataSummarizerTest, AFullPlayerIsSummedUpAndAnnounced) {
    const Ref<Legacy::PlayerSaveData> save = Player(
        R"({"_pName": "Old Hand", "_icon": 410, "_iaw": 2, "_pcc": 12, "_sal": [71], "_pal": [],
            "_wif": {"_wd": [{"_ups": ["jing", "zzz"]}, {"_ups": []}]}})",
        R"([{"_vID": 0, "_iUL": 1, "_cLvl": [3, 3, 2, 3, 0, 1], "_cChal": [1, 0], "_sItms": [5, 5], "_furns": [0],
             "_vqs": [2, 0, 1, 0], "_oss": [["a", "a", " "], ["a"]], "_ofs": [["gold"], ["gold", "x"]]},
            {"_vID": 5, "_cLvl": [1]}])",
        R"({"aeon": {"_key": "aeon", "_lvl": 3, "_tkns": 5, "_ups": ["jade", "nope"]},
            "grof": {"_key": "grof", "_lvl": 0, "_ups": ["old"]},
            "zulu": {"_key": "zulu", "_lvl": 0}})",
        R"({"_prem": 100, "_coins": [900, 5000], "_pm": 3, "_evtT": 4})");
    Ref<LegacyPlayerSaveDataSummary> announced;
    // The subscription has to be in place before the call below, because the summary is announced
    // during that call and the test steps no frames to wait for it.
    _summarizer->OnSummaryUpdatedAsObservable().Subscribe(_summarizer, [&](auto summary) { announced = summary; });
    _summarizer->SummarizeLegacyPlayerSaveData(save);
    ASSERT_TRUE(announced);
    EXPECT_EQ(announced, _summarizer->ActiveSaveDataSummary());
    EXPECT_EQ(_summarizer->ActiveSaveData(), save);

    const LegacyPlayerInfoSummary& info = *announced->PlayerInfo();
    EXPECT_EQ(info.PlayerId(), "A1B2");
    EXPECT_EQ(info.PlayerName(), "Old Hand");
    EXPECT_EQ(info.AvatarId(), 410);
    EXPECT_TRUE(info.AvatarDefinition()) << "looked up though the map does not carry it";
    EXPECT_EQ(info.InAppWeight(), 2);

    const LegacyResourcesSummary& resources = *announced->Resources();
    // These are the raw legacy amounts before conversion; the gem figures further down are derived
    // from them with the rates in BalanceJson.
    EXPECT_EQ(resources.LegacyGems(), 100);
    EXPECT_EQ(resources.LegacyCoins(), 900) << "continent 0 only";
    EXPECT_EQ(resources.LegacyPatronTokens(), 35) << "5 held and 30 for level 3; the locked ones count nothing";
    EXPECT_EQ(resources.LegacyShopItemSkinsOwned(), 2) << "once per shop item, blanks never";
    EXPECT_EQ(resources.LegacyFurnishingSkinsOwned(), 3) << "the universal once per furnishing";
    EXPECT_EQ(resources.GemsFromLegacyGems(), 50);
    EXPECT_EQ(resources.GemsFromLegacyCoins(), 9);
    // In order: 100 gems at 0.5, 900 coins at 0.01, 3 medals at 1, 4 event tickets at 2, 35 patron
    // tokens at 1, 2 shop item skins at 10 and 3 furnishing skins at 100, which makes 425.
    EXPECT_EQ(resources.TotalGems(), 50 + 9 + 3 + 8 + 35 + 20 + 300);

    const LegacyInventorySummary& inventory = *announced->Inventory();
    // Level 3 brings in aeon and a skin brings in grof, though its level is 0. zulu has neither
    // and is left out.
    ASSERT_EQ(inventory.Patrons().size(), 2u) << "met, or dressed";
    EXPECT_TRUE(inventory.Patrons()[0]->Migrate());
    // Only jade is in the map, so there is one skin to carry over, while the legacy keys below
    // keep the unknown nope as well.
    EXPECT_EQ(inventory.Patrons()[0]->Skins().size(), 1u);
    EXPECT_EQ(inventory.Patrons()[0]->LegacySkinKeys(), (std::vector<std::string>{"jade", "nope"}));
    EXPECT_FALSE(inventory.Patrons()[1]->Migrate()) << "grof is not in this game";
    ASSERT_EQ(inventory.Workers().size(), 2u);
    EXPECT_TRUE(inventory.Workers()[0]->MigrateSkins());
    EXPECT_EQ(inventory.Workers()[1]->LegacyIndex(), 1);
    EXPECT_FALSE(inventory.Workers()[1]->MigrateSkins());
    ASSERT_EQ(inventory.Avatars().size(), 1u);
    // The 71 in _sal comes out as legacy index 271. Avatar 410 is the player's icon, but being
    // worn does not add it to this list.
    EXPECT_EQ(inventory.Avatars()[0]->LegacyIndex(), 271) << "the rabbit stays outside Vietnam";
    EXPECT_TRUE(inventory.Avatars()[0]->Migrate());

    ASSERT_EQ(announced->Progress()->Venues().size(), 2u);
    const LegacyVenueInfo& venue = *announced->Progress()->Venues()[0];
    EXPECT_EQ(venue.HighestLevelCompleted(), 3) << "4 in a row, capped at the map's 3";
    // The levels give 3 + 3 + 2 + 3 + 0 + 1 = 12 stars and the challenges 1 more. Stars after the
    // gap at the fifth level still count, unlike in the run of completed levels above.
    EXPECT_EQ(venue.Stars(), 13);
    EXPECT_EQ(venue.QuestsCompleted(), 2);
    EXPECT_TRUE(venue.ChapterDefinition());
    // Stars give 13/45, shop items 10/20 and the last term 0.125, together about 0.914. The sum
    // stays below 1, so the cap is not involved here.
    EXPECT_FLOAT_EQ(venue.TotalProgress(), 13.0f / 45 + 10.0f / 20 + 0.25f * 0.5f);
    const LegacyVenueInfo& unmapped = *announced->Progress()->Venues()[1];
    EXPECT_EQ(unmapped.TotalStars(), 0);
    EXPECT_EQ(unmapped.Stars(), 1) << "nothing to cap at";
    EXPECT_EQ(unmapped.TotalProgress(), 0.0f) << "a venue without totals has no share of them, not an undefined one";
    EXPECT_FALSE(unmapped.ChapterDefinition());
}

// The same save is read with two neighbouring country codes: 241 turns legacy avatar 271 into 325,
// and 240 leaves it alone. Both the worn icon and the owned avatar must change, or the player
// would wear one that is not in the inventory.
TEST_F(LegacyPlayerSaveDataSummarizerTest, TheLunarNewYearRabbitIsACatInVietnam) {
    for (const auto& [country, avatar] : {std::pair{241, 325}, std::pair{240, 271}}) {
        const std::string info = R"({"_icon": 271, "_sal": [71], "_pcc": )" + std::to_string(country) + "}";
        const Ref<LegacyPlayerSaveDataSummary> summary = _summarizer->GetSummary(Player(info));
        EXPECT_EQ(summary->PlayerInfo()->AvatarId(), avatar) << country;
        ASSERT_EQ(summary->Inventory()->Avatars().size(), 1u);
        EXPECT_EQ(summary->Inventory()->Avatars()[0]->LegacyIndex(), avatar) << country;
    }
}

// Control characters are dropped one by one and the text around them is kept, so an escape
// sequence loses its escape but leaves [1m behind. The cut counts characters: the 16 kept of the
// accented name take 19 bytes in UTF-8. A name with nothing visible left becomes Keeper. The raw
// strings leave their backslash escapes for the JSON parser to decode.
TEST_F(LegacyPlayerSaveDataSummarizerTest, ALegacyNameIsHeldToWhatTheStorysNameWindowLetsAPlayerType) {
    const struct {
        const char* name;
        std::string stored;
        std::string summarized;
    } cases[] = {
        {"a name as typed", "Old Hand", "Old Hand"},
        {"NUL, line breaks, escape and the direction's override dropped", R"(B\u0000o\nb\r\u001b[1m\u202E!)",
         "Bob[1m!"},
        {"cut at 16 characters, not bytes", "Zoë Ünterwäldner-Smith", "Zoë Ünterwäldner"},
        {"900,000 letters", std::string(900000, 'a'), std::string(16, 'a')},
        {"nothing but controls, as the story's name window takes a name left blank", R"(\t\u0007\u202E)", "Keeper"},
        {"empty", "", "Keeper"},
        {"blank", " \u3000 ", "Keeper"},
    };
    for (const auto& c : cases) {
        const Ref<LegacyPlayerSaveDataSummary> summary =
            _summarizer->GetSummary(Player(R"({"_pName": ")" + c.stored + R"("})"));
        EXPECT_EQ(summary->PlayerInfo()->PlayerName(), c.summarized) << c.name;
    }
}

// Unlike a name, an id is never trimmed into shape: one that is too long or holds a wrong
// character becomes empty as a whole, since a shortened id would be a different one. The limit of
// 64 is tested from both sides.
TEST_F(LegacyPlayerSaveDataSummarizerTest, OnlyAPlayerIdThatReadsAsTheBackendsIsCarriedOver) {
    const struct {
        const char* name;
        std::string stored;
        std::string summarized;
    } cases[] = {
        {"the backend's letters and digits", "5E1F00A7C2D4B9E3", "5E1F00A7C2D4B9E3"},
        {"as long as an id may be", std::string(64, 'F'), std::string(64, 'F')},
        {"longer", std::string(65, 'F'), ""},
        {"a megabyte of it", std::string(1 << 20, '7'), ""},
        {"with a line break and an escape", "A1B2\n\x1b[2J", ""},
        {"with a space", "A1 B2", ""},
        {"none", "", ""},
    };
    for (const auto& c : cases) {
        const Ref<Legacy::PlayerSaveData> save = Player("{}");
        // Replaces the id that Player has set. Going around the JSON lets the line break and the
        // escape arrive as they are.
        save->SetPlayFabId(c.stored);
        EXPECT_EQ(_summarizer->GetSummary(save)->PlayerInfo()->PlayerId(), c.summarized) << c.name;
    }
}

// Thirteen levels with 3 stars and one with 1 make 40, so stars give 40/45 and shop items 10/20,
// about 1.39 together, which is held at 1. The empty quest list must not lead to a division by
// zero.
TEST_F(LegacyPlayerSaveDataSummarizerTest, AProgressThatAddsUpBeyondTheWholeIsCompleteAndEmptyAmountsAreNoGems) {
    const Ref<LegacyPlayerSaveDataSummary> summary =
        _summarizer->GetSummary(Player("{}", R"([{"_vID": 0, "_cLvl": [3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1],
                          "_sItms": [5, 5], "_vqs": []}])"));
    const LegacyVenueInfo& venue = *summary->Progress()->Venues()[0];
    EXPECT_EQ(venue.Stars(), 40);
    EXPECT_EQ(venue.TotalProgress(), 1.0f);
    EXPECT_EQ(venue.TotalProgressPercent(), 100.0f);
    EXPECT_EQ(summary->Resources()->TotalGems(), 0);
}

// 2,000,000,000 at a rate of 1000 is far beyond the int range, so each conversion has to stop at
// the maximum. Adding two such results would overflow again, which is why the total is checked
// separately.
TEST_F(LegacyPlayerSaveDataSummarizerTest, HugeAmountsStopAtTheLargestInteger) {
    const Ref<PlayerSaveDataConversionBalanceAsset> balance = New<PlayerSaveDataConversionBalanceAsset>();
    ReadFields(Json::Parse(R"({"legacyGemsToGems": {"tiers": [{"maxAmountInTier": 0, "rate": 1000}]},
                               "legacyCoinsToGems": {"tiers": [{"maxAmountInTier": 0, "rate": 1000}]}})"),
               *balance);
    _summarizer->SetAssets(_map, balance);
    const Ref<LegacyPlayerSaveDataSummary> summary =
        _summarizer->GetSummary(Player("{}", "[]", "{}", R"({"_prem": 2000000000, "_coins": [2000000000]})"));
    EXPECT_EQ(summary->Resources()->GemsFromLegacyCoins(), std::numeric_limits<int>::max());
    EXPECT_EQ(summary->Resources()->TotalGems(), std::numeric_limits<int>::max());
}

// A patron of level n adds its held tokens and the table's entry n - 1, not the sum of the entries
// before it: level 3 with 5 tokens gives 30 + 5. Level 4 is past the table's end and adds only the
// held 5. At level 0 even the 9 held tokens do not count.
TEST(LegacyResourceCountsTest, PatronTokensCountHeldTokensAndTheLevelsTableWhileItReaches) {
    const auto patron = [](int level, int tokens) {
        const Ref<Legacy::PatronSaveData> made = New<Legacy::PatronSaveData>();
        made->SetLevel(static_cast<std::uint16_t>(level));
        made->SetTokenCount(static_cast<std::uint16_t>(tokens));
        return made;
    };
    const std::vector<int> table{10, 20, 30};
    EXPECT_EQ(LegacyPlayerSaveDataSummarizer::CountPatronTokens({patron(3, 5)}, table), 35);
    EXPECT_EQ(LegacyPlayerSaveDataSummarizer::CountPatronTokens({patron(4, 5)}, table), 5);
    EXPECT_EQ(LegacyPlayerSaveDataSummarizer::CountPatronTokens({patron(0, 9), patron(1, 0)}, table), 10);
    EXPECT_EQ(LegacyPlayerSaveDataSummarizer::CountPatronTokens({}, table), 0);
}

// The shared sets remember, by position in the list, which universal keys were already counted,
// and they must live across the calls for all venues. The vector starts empty and the counting
// extends it.
TEST(LegacyResourceCountsTest, AUniversalSkinCountsOncePerPositionAcrossVenues) {
    const std::vector<std::string> universals{"gold"};
    std::vector<std::set<std::string>> shared;
    int count = 0;
    // The first venue counts gold at the second position; the other two find it in the shared set
    // and add 0.
    for (int venue = 0; venue < 3; ++venue) {
        count += LegacyPlayerSaveDataSummarizer::CountNonEmpty({Keys({}), Keys({"gold"})}, &universals, &shared);
    }
    EXPECT_EQ(count, 1) << "furnishing 2 of three venues";
    EXPECT_EQ(LegacyPlayerSaveDataSummarizer::CountNonEmpty({Keys({"gold"}), Keys({"gold"})}, &universals, &shared), 1)
        << "a new position counts again";
    // Repeats within one list count once even without the shared sets. The null list at the end
    // stands for a furnishing with no list and must be passed over, not read.
    EXPECT_EQ(LegacyPlayerSaveDataSummarizer::CountNonEmpty({Keys({"gold", "gold", std::nullopt, "", "\t"}), nullptr},
                                                            nullptr, nullptr),
              1)
        << "without the shared sets a universal key is like any other, and blanks never count";
}

} // namespace

} // namespace Quill::FW2
