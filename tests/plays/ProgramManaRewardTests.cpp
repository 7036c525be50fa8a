#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Level/Session/LevelResult.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/LevelPlayer.h"
#include "FW2/Support/OneSittingTest.h"

#include <gmock/gmock.h>

namespace Quill::Testing {

namespace {

/// A player who has won the first level once goes from the title to the hub and its level list, plays the first
/// level's second variant, whose reward is a mana, and comes back to the list, as a person does in one sitting.
class ManaRewardInOneSittingTest : public OneSittingTest {
protected:
    static std::string ListMana() {
        const Handle<SceneObject> count = Shown("List/Frame/Panel/Mana/ManaIndicator(Clone)/Count");
        return count ? count->GetComponent<Text>()->GetText() : std::string("(no mana counter)");
    }

    static int HeldMana() { return Save()->Inventory()->CountResource(Config()->Content()->UniversalMana()); }
};

TEST_F(ManaRewardInOneSittingTest, TheResultsOfferHalfTheShopsCoinsAndTheManaRewardShowsOnTheListOnceTheyAreLeft) {
    ASSERT_NO_FATAL_FAILURE(AsAPlayerWhoHasWon({"l01"}));
    ASSERT_NO_FATAL_FAILURE(FromTheTitleToTheHub());
    ASSERT_NO_FATAL_FAILURE(OpenTheList());
    ASSERT_TRUE(WaitFor("List/Frame/Panel/Mana/ManaIndicator(Clone)/Count")) << Screen();
    ASSERT_NO_FATAL_FAILURE(SelectLevel("l01"));
    const int before = HeldMana();
    EXPECT_EQ(ListMana(), std::to_string(before) + "/5");

    const Handle<LevelSession> session = PlayTheOfferedLevel();
    ASSERT_TRUE(session) << Screen();
    ASSERT_EQ(session->LevelVariant()->Key(), "v2") << "the variant whose reward is a mana";
    LevelPlayer player(*this);
    ASSERT_TRUE(player.PlayToEnd()) << player.Log();
    ASSERT_TRUE(session->Result()->IsSuccess()) << player.Log();

    ASSERT_TRUE(WaitFor("Buttons/Continue", 40.0f)) << Screen();
    // The offer pays half of what the shop took, which the card of the level's coins does not say alone.
    const Handle<SceneObject> offer = Shown("Buttons/Bonus/Label");
    ASSERT_TRUE(offer) << Screen();
    EXPECT_EQ(offer->GetComponent<Text>()->GetText(), "Watch: +50% of the shop's coins");
    ASSERT_TRUE(TapWhenShown("Buttons/Continue")) << Screen();
    ASSERT_TRUE(WaitFor("Hub/View/Buttons/Play")) << Screen();
    ClearHub();
    EXPECT_EQ(HeldMana(), before + 1) << "the mana that the game shows and spends";
    ASSERT_NO_FATAL_FAILURE(OpenTheList());
    ASSERT_TRUE(WaitFor("List/Frame/Panel/Mana/ManaIndicator(Clone)/Count")) << Screen();
    StepSeconds(0.5f);
    EXPECT_EQ(ListMana(), std::to_string(before + 1) + "/5") << Screen();
}

} // namespace

} // namespace Quill::Testing
