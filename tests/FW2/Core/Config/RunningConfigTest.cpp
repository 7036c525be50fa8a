/*
 * Checks the parts of the config that work against a running game: paths that resolve keys to
 * definitions, the refill schedule that writes to the player's save, and the choices offered for
 * dialogue. Each test boots the game first, because the helpers reach the current config and save
 * through it. Switching the save slot changes which refill record the schedule works on.
 */
#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataService.h"
#include "FW2/Core/Config/DialogueChoices.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/LevelDefinitionPath.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Triggers/GameTriggersConfig.h"
#include "FW2/Core/Rules/Shop/StoreListingDefinitionPath.h"
#include "FW2/Core/Rules/Triggers/RefillThresholdRefreshEvaluator.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"
#include "FW2/Support/GameTest.h"

namespace Quill::FW2 {
namespace {

class RunningConfigTest : public Testing::GameTest {
protected:
    void SetUp() override { BootGame(); }

    // Season and level are fixed, so the chapter and variant keys decide how far a path leads.
    static Ref<LevelDefinitionPath> PathTo(const std::string& chapterKey, const std::string& variantKey) {
        return ReadJson<Ref<LevelDefinitionPath>>(Json::MakeObject(
            {{"seasonKey", "s01"}, {"chapterKey", chapterKey}, {"levelKey", "l02"}, {"variantKey", variantKey}}));
    }

    /// Also makes sure that the save has a refill record, which it returns.
    static Ref<ITriggerData> GiveMana(int quantity) {
        // The record belongs to whichever save is active at the time of the call, so this has to
        // be called again after a change of slot.
        Save()->Inventory()->SetResource(Config()->Content()->UniversalMana(), quantity);
        Ref<ITriggerData> record;
        Save()->Triggers()->InitializeTrigger(Config()->Triggers()->Triggers()->GetTrigger("mana_refill"), record);
        return record;
    }
};

TEST_F(RunningConfigTest, ALevelPathResolvesAsFarAsItsKeysLead) {
    EXPECT_EQ(PathTo("c01", "h2")->Variant(), Chapter()->Config()->GetLevel(2)->Config()->Variants()[1]);
    EXPECT_FALSE(PathTo("c01", "v2")->Variant()) << "The hard twin does not stand in.";

    Ref<SeasonDefinition> season;
    Ref<ChapterDefinition> chapter;
    Ref<LevelDefinition> level;
    Ref<LevelVariant> variant;
    // The call fails at the unknown chapter but keeps the season it had already found, so a false
    // result does not mean that all four results are empty.
    EXPECT_FALSE(PathTo("c99", "v1")->TryFetchDefinitions(season, chapter, level, variant));
    EXPECT_TRUE(season);
    EXPECT_FALSE(chapter);

    // A path made from definitions hands them back even though the game's config does not list
    // them.
    const LevelDefinitionPath unlisted(New<SeasonDefinition>(), New<ChapterDefinition>(), New<LevelDefinition>(),
                                       New<LevelVariant>());
    EXPECT_TRUE(unlisted.TryFetchDefinitions(season, chapter, level, variant));
}

TEST_F(RunningConfigTest, AListingPathFindsItsOtherHalf) {
    const std::string address = "resources/gems/gem.pouch";
    // Goes from address to listing and back to the address. An unknown address gives null, and a
    // listing that the shop does not contain gives an empty address.
    EXPECT_EQ(StoreListingDefinitionPath(StoreListingDefinitionPath(address).StoreListingDefinition()).Address(),
              address);
    EXPECT_FALSE(StoreListingDefinitionPath("resources/nothing").StoreListingDefinition());
    EXPECT_EQ(StoreListingDefinitionPath(New<StandardStoreListingDefinition>()).Address(), "");
}

TEST_F(RunningConfigTest, FullManaRestartsTheRefillClockOfWhicheverSlotIsActive) {
    // Evaluate receives the time of the last refresh and the current time. With 5 mana it refuses
    // to refill and moves the record's time to the current one.
    const DateTime last = DateTime::UtcNow();
    const DateTime later = last.AddHours(1);
    RefillThresholdRefreshEvaluator schedule;
    const Ref<ITriggerData> firstSlots = GiveMana(5);
    EXPECT_FALSE(schedule.Evaluate(last, later)) << "The threshold counts from the very first check.";
    EXPECT_EQ(firstSlots->LastRefreshUTC(), later);

    // The same schedule object is used before and after the switch. It has to find the new slot's
    // record each time it is asked, because holding on to the first one would change the wrong
    // save.
    Await(PlayerDataService::Instance()->SetActiveSlotAsync(1));
    Await(PlayerDataService::Instance()->LoadOrCreateIntoActiveSlotAsync());
    const Ref<ITriggerData> secondSlots = GiveMana(5);
    EXPECT_FALSE(schedule.Evaluate(last, later.AddHours(1)));
    EXPECT_EQ(secondSlots->LastRefreshUTC(), later.AddHours(1));
    EXPECT_EQ(firstSlots->LastRefreshUTC(), later);

    // With 4 mana the wait counts. It runs from the time passed in, not from the record, which is
    // hours ahead by now. After 599 seconds it is too early, and 600 are enough.
    GiveMana(4);
    EXPECT_FALSE(schedule.Evaluate(last, last.AddSeconds(599)));
    EXPECT_TRUE(schedule.Evaluate(last, last.AddSeconds(600)));
}

TEST_F(RunningConfigTest, AuthorsAreOfferedTheGamesCast) {
    EXPECT_THAT(DialogueChoices::SelectCharacter(), testing::Contains("Veska"));
    // A character outside the cast yields no animations to choose from.
    EXPECT_FALSE(DialogueChoices::SelectAnimation({.character = "Nobody"}));
}

} // namespace
} // namespace Quill::FW2
