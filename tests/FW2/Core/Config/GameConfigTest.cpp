/*
 * Checks that the game's config tree loads from its asset files, initialises its branches in a
 * fixed order and answers lookups. The sample game is written out, read back after a restart and
 * held to the same expectations both times. For the order, each branch is replaced by a logging
 * subclass chosen through "$type", and all of them share one global BranchLog. The remaining tests
 * read short JSON texts to pin down which parts may be absent, how errors name their file and how
 * ties are broken.
 */
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Dialogue/StorySceneConfig.h"
#include "FW2/Core/Config/GameAdModuleConfig.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Levels/LockConfig.h"
#include "FW2/Core/Config/Patrons/PatienceRestoration.h"
#include "FW2/Core/Config/Patrons/PatronEvaluator.h"
#include "FW2/Core/Config/Patrons/PatronRarityConfig.h"
#include "FW2/Core/Config/Progression/ProgressRequirements.h"
#include "FW2/Core/Economy/EconomyFixture.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Shop/GameShopConfig.h"
#include "FW2/Core/Economy/Triggers/GameTriggersConfig.h"

namespace Quill::FW2 {
namespace {

/// The keys of the branches that were initialised, in order.
struct BranchLog {
    std::vector<std::string> keys;
};

// Replaces a branch's initialisation with an entry in the shared log. Whether it is initialised is
// read back from the same log, so removing a key there makes that branch count as uninitialised
// again. Branches need distinct keys, since two with the same key would answer as one.
template <class TBranch>
class LoggingBranch final : public TBranch {
public:
    void Initialize() override { Global<BranchLog>().keys.push_back(this->Key()); }
    bool IsInitialized() const override { return Contains(Global<BranchLog>().keys, this->Key()); }
};

using LoggingAds = LoggingBranch<GameAdModuleConfig>;
using LoggingBalance = LoggingBranch<GameBalanceConfig>;
using LoggingContent = LoggingBranch<GameContentConfig>;
using LoggingProgression = LoggingBranch<GameProgressionConfig>;
using LoggingShop = LoggingBranch<GameShopConfig>;
using LoggingTriggers = LoggingBranch<GameTriggersConfig>;

/// A condition that does not look at the patron.
class AlwaysApplies final : public PatronEvaluator {
    bool Evaluate(const Handle<IPatron>&) const override { return true; }
};

// These are the names that "$type" uses in the JSON below, so renaming a type here means changing
// those texts as well.
QUILL_REGISTER(LoggingAds, GameAdModuleConfig);
QUILL_REGISTER(LoggingBalance, GameBalanceConfig);
QUILL_REGISTER(LoggingContent, GameContentConfig);
QUILL_REGISTER(LoggingProgression, GameProgressionConfig);
QUILL_REGISTER(LoggingShop, GameShopConfig);
QUILL_REGISTER(LoggingTriggers, GameTriggersConfig);
QUILL_REGISTER(AlwaysApplies, Object);

class GameConfigTest : public EconomyFixture {
protected:
    static Ref<GameConfig> LoadSample() { return Global<AssetStore>().Load<GameConfigAsset>("config/game")->Data(); }

    // Maps each asset id under config/ to its JSON text. The type name is written along with it,
    // so that the text can later be loaded as a file of its own under the same id.
    static OrderedMap<std::string, std::string> WriteEveryFile() {
        OrderedMap<std::string, std::string> texts;
        for (const std::string& id : Global<AssetStore>().Ids("config/")) {
            texts.Add(id, WriteWithType(Global<AssetStore>().Require(id)).Dump());
        }
        return texts;
    }

    // Calls Initialize itself and insists that nobody has done so before, so the same game object
    // cannot pass through here twice.
    static void ExpectTheSampleGame(GameConfig& game) {
        EXPECT_FALSE(game.IsInitialized());
        game.Initialize();
        EXPECT_TRUE(game.IsInitialized());

        const Ref<SeasonConfig> season = game.Content()->Seasons()->GetSeason(1)->Config();
        const Ref<ChapterConfig> chapter = season->GetChapter("c01")->Config();
        // Level 3 names its lock by key, and the chapter's own lock catalog turns that key into a
        // lock. The cast is needed because the lock key is read from the chapter's standard kind
        // of level.
        const auto third = chapter->GetLevel(3).Cast<ChapterStandardLevelDefinition>();
        EXPECT_EQ(chapter->LevelLocks()->GetLock(third->LockKey())->LockNumber(), 1);
        EXPECT_EQ(chapter->GetLevel(1)->Config()->GetPreGameplayStory(chapter->Episodes())->EpisodeNumber(), 1);
        EXPECT_EQ(chapter->UnlockKey()->Key(), "key");
        EXPECT_FALSE(IsSealed(season->GetChapter(2)->Config()->AvailabilityRequirements()));
        EXPECT_TRUE(IsSealed(season->GetChapter(3)->Config()->AvailabilityRequirements()));
        EXPECT_TRUE(game.Content()->Avatars()->GetDefinition("hoodedhero"));
        EXPECT_TRUE(game.Triggers()->Triggers()->GetTrigger("mana_refill"));

        Ref<IStoreListingDefinition> listing;
        // A listing is found by its whole address. The assertion ends this function on failure,
        // because the lines after it use the listing.
        ASSERT_TRUE(game.Shop()->TryGetStoreListing("resources/gems/gem.pouch", listing));
        EXPECT_TRUE(listing->Config()->IsBillable());
        EXPECT_TRUE(First(listing->PriceVariants()).Cast<BillablePriceVariant>()->PriceTag());
    }
};

TEST_F(GameConfigTest, TheSampleLoadsAndSurvivesBeingWrittenAndReadBack) {
    // Taken before the game is initialised. The second round below also writes first and
    // initialises afterwards, so both sets of texts describe the same state.
    const auto written = WriteEveryFile();
    ExpectTheSampleGame(*LoadSample());

    // Each text goes back in under the id it came from. After the restart the store loads the
    // written texts, which makes the second check one of the round trip.
    for (const auto& [id, text] : written) {
        AddFile(id + ".json", text);
    }
    Restart();
    for (const auto& [id, text] : WriteEveryFile()) {
        EXPECT_EQ(text, written.At(id)) << id;
    }
    ExpectTheSampleGame(*LoadSample());
    EXPECT_THAT(Warnings(), testing::IsEmpty());
}

TEST_F(GameConfigTest, InitialisesItsBranchesInOrderAndDoesNotAskTheAdModule) {
    // The branches are listed here in another order than the one expected below, which shows that
    // the order comes from GameConfig and not from the text.
    const auto game = Read<GameConfig>(R"({
        "adModule": {"$type": "LoggingAds", "key": "ads"}, "shop": {"$type": "LoggingShop", "key": "shop"},
        "triggers": {"$type": "LoggingTriggers", "key": "triggers"},
        "content": {"$type": "LoggingContent", "key": "content"},
        "balance": {"$type": "LoggingBalance", "key": "balance"},
        "progression": {"$type": "LoggingProgression", "key": "progression"}})");
    game->Initialize();
    std::vector<std::string>& log = Global<BranchLog>().keys;
    EXPECT_THAT(log, testing::ElementsAre("progression", "balance", "content", "triggers", "shop", "ads"));

    // The last key is that of the ads. The game still counts as initialised without it, but no
    // longer once the next key, that of the shop, is gone too.
    log.pop_back();
    EXPECT_TRUE(game->IsInitialized());
    log.pop_back();
    EXPECT_FALSE(game->IsInitialized());
}

TEST_F(GameConfigTest, NeedsNeitherShopNorAdsNorCatalogsAndInitialisesOnlyTheUniversalCoin) {
    // There is no shop and no ad module here, and progression and triggers are empty objects. Of
    // the content, the coin gets initialised, but the gem does not. The avatar can be found by key
    // while being uninitialised itself.
    const auto game = Read<GameConfig>(R"({"progression": {}, "triggers": {}, "balance": "@config/balance",
        "content": {"universalCoin": {"config": "@gold"}, "universalGem": {"config": "@ruby"},
                    "avatars": [{"key": "owl"}]}})");
    game->Initialize();
    EXPECT_TRUE(game->IsInitialized());
    EXPECT_FALSE(game->Shop());
    EXPECT_TRUE(game->Content()->UniversalCoin()->IsInitialized());
    EXPECT_FALSE(game->Content()->UniversalGem()->IsInitialized());
    EXPECT_FALSE(game->Content()->Avatars()->GetDefinition("owl")->IsInitialized());
}

TEST_F(GameConfigTest, MistakesNameTheirFile) {
    // The duplicate chapter sits inside a season, well below the content that is being
    // initialised, yet the message has to contain the name of the file. The exception also ends
    // the initialisation before the avatars get their turn.
    AddFile("twice.json", R"({"$type": "GameContentConfigAsset", "avatars": [{"key": "owl"}],
        "seasons": [{"key": "s", "chapters": [{"key": "c"}, {"key": "c"}]}]})");
    const auto content = Global<AssetStore>().Load<GameContentConfigAsset>("twice")->Data();
    EXPECT_THAT([&] { content->Initialize(); }, testing::ThrowsMessage<ArgumentError>(testing::HasSubstr("twice")));
    EXPECT_FALSE(content->Avatars()->IsInitialized()) << "Seasons come first.";

    // A reference that leads nowhere is reported as an error when the file is loaded, before
    // anything is initialised, and it does not throw.
    AddFile("dangling.json", R"({"$type": "GameConfigAsset", "shop": "@config/shop/shoop"})");
    Global<AssetStore>().Require("dangling");
    EXPECT_TRUE(TookError("dangling"));
}

TEST_F(GameConfigTest, BalanceAnswersBeforeItIsInitialised) {
    const auto balance = Read<GameBalanceConfig>(R"({
        "baseComboBonuses": [{"percentBonus": 10, "valueBonus": 2}], "basePaymentTips": [{"valueTip": 3}],
        "patronRarities": [{"key": "rare", "rarity": "Rare"}],
        "basePatienceRestorations": [{"tags": ["order", "appetizer"], "valueRestored": 4}]})");
    // The combo tier is a zero-based index into the list, so with one entry both -1 and 1 give
    // null.
    EXPECT_EQ(balance->GetBaseComboBonusForComboTier(0)->ToString(),
              "ComboBonus { PercentBonus = 10, ValueBonus = 2 }");
    EXPECT_FALSE(balance->GetBaseComboBonusForComboTier(-1));
    EXPECT_FALSE(balance->GetBaseComboBonusForComboTier(1));
    // Heart levels are shifted by one against the list: level 0 is an empty tip, level 1 is the
    // first entry with its value of 3, and level 2 is past the end and gives null.
    EXPECT_EQ(balance->GetTipForHeartLevel(0), PaymentTip());
    EXPECT_EQ(balance->GetTipForHeartLevel(1), PaymentTip(0, 3));
    EXPECT_FALSE(balance->GetTipForHeartLevel(2));
    EXPECT_EQ(balance->GetPatronRarity(Constants::PatronRarity::Rare)->Key(), "rare");
    EXPECT_FALSE(balance->GetPatronRarity(Constants::PatronRarity::Epic));

    const Ref<PatienceRestoration> restoration = First(balance->BasePatienceRestorations());
    // The second tag is used to show that a restoration is found by each of its tags, not just by
    // the first. A null tag matches nothing.
    EXPECT_EQ(balance->GetBasePatienceRestorationForTag(At(restoration->Tags(), 1)), restoration);
    EXPECT_FALSE(balance->GetBasePatienceRestorationForTag(nullptr));
}

TEST_F(GameConfigTest, TheFirstOfTheHeaviestAffinityRulesThatApplyWins) {
    // The rule of weight 9 drops out because a join without members evaluates to false. Of the
    // rest, two share the highest weight of 5, and the earlier one, at index 2, wins.
    const auto balance = Read<GameBalanceConfig>(R"({"affinityRules": [
        {"weight": 3, "patronEvaluator": {"$type": "AlwaysApplies"}},
        {"weight": 9, "patronEvaluator": {"$type": "LogicalJoinPatronEvaluator"}},
        {"weight": 5, "patronEvaluator": {"$type": "AlwaysApplies"}},
        {"weight": 5, "patronEvaluator": {"$type": "AlwaysApplies"}}]})");
    Ref<AffinityRule> rule;
    EXPECT_TRUE(balance->TryGetAffinityRuleForPatron({}, rule));
    EXPECT_EQ(rule, balance->AffinityRules()[2]);
    // Without rules the call fails and also clears the rule left over from the call before.
    EXPECT_FALSE(New<GameBalanceConfig>()->TryGetAffinityRuleForPatron({}, rule));
    EXPECT_FALSE(rule);
}

} // namespace
} // namespace Quill::FW2
