/*
 * Checks how the mana cost of starting a level is paid. Two pools can pay, the universal mana in
 * the inventory and the chapter's own in its record, and one of them has to cover the whole cost.
 * A running infinite mana window lets the level start without payment.
 */
#include "Engine/Core/Time/DateTime.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Triggers/GameTriggersConfig.h"
#include "FW2/Core/Economy/Triggers/TriggerConfig.h"
#include "FW2/Core/Rules/Spending/LevelManaCheck.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Triggers/GiftTriggerRecords.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

/// Workers that cost 3 mana, paid from the universal mana or the first chapter's own.
class LevelManaCheckTest : public GameTest {
protected:
    // The boot comes first, because the visited chapter and both pools are set on the save.
    // Emptying the pools removes whatever mana the sample starts with.
    void SetUp() override {
        GameTest::SetUp();
        BootGame();
        GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
        SetMana(0, 0);
    }

    static void SetMana(int universal, int chapter) {
        Save()->Inventory()->SetResource(Config()->Content()->UniversalMana(), universal);
        ChapterSave()->SetResource(Chapter()->Config()->Mana(), chapter);
    }

    static int Universal() { return Save()->Inventory()->CountResource(Config()->Content()->UniversalMana()); }
    static int ChapterMana() { return ChapterSave()->CountResource(Chapter()->Config()->Mana()); }
    static bool Check(int cost) { return LevelManaCheck::CheckManaCost(Chapter(), nullptr, cost); }
};

TEST_F(LevelManaCheckTest, SpendsUniversalManaFirstThenTheChaptersAndNeverBoth) {
    // The first check takes 4 - 3 = 1 from the universal pool and leaves the chapter's 5 alone.
    SetMana(4, 5);
    EXPECT_TRUE(Check(3));
    EXPECT_EQ(Universal(), 1);
    EXPECT_EQ(ChapterMana(), 5);
    // The universal mana is short: the chapter's pays all of it.
    EXPECT_TRUE(Check(3));
    EXPECT_EQ(Universal(), 1);
    EXPECT_EQ(ChapterMana(), 2);
    // The pools hold 1 + 2 = 3, which would cover the cost if they were added together, but
    // neither can pay alone. The refusal takes nothing from either.
    EXPECT_FALSE(Check(3));
    EXPECT_EQ(Universal(), 1);
    EXPECT_EQ(ChapterMana(), 2);
    // Workers that cost nothing always pass.
    EXPECT_TRUE(Check(0));
}

TEST_F(LevelManaCheckTest, InfiniteManaStartsTheLevelWithoutSpending) {
    Ref<TriggerDefinition> definition;
    ASSERT_TRUE(Config()->Triggers()->Triggers()->TryGetTrigger("infinite_mana", definition));
    Ref<ITriggerData> record;
    Save()->Triggers()->InitializeTrigger(definition, record);
    const Ref<IInfiniteManaTriggerData> window = record.Cast<IInfiniteManaTriggerData>();
    // Five minutes leave room for a slow run, so the window cannot close before the check.
    window->SetEndManaTime(DateTime::UtcNow().AddMinutes(5));
    // Both pools are empty from SetUp, so the open window alone can make this pass.
    EXPECT_TRUE(Check(3));
    EXPECT_EQ(Universal(), 0);

    window->SetEndManaTime(DateTime::UtcNow().AddMinutes(-1));
    // Once the window has closed, the usual cost applies again, and empty pools cannot pay 3.
    EXPECT_FALSE(Check(3));
}

} // namespace

} // namespace Quill::Testing
