#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelResult.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/LevelPlayer.h"
#include "Host/Play/PlayTargets.h"
#include "Support/Hand.h"

#include <gmock/gmock.h>

#include <sstream>

namespace Quill::Testing {

namespace {

/// A player who has won the first level once goes from the title to the hub and its level list, plays the first
/// level's second variant, whose reward is a mana, and comes back to the list, as a person does in one sitting.
class ManaRewardInOneSittingTest : public GameTest {
protected:
    void SetUp() override {
        Screen::SetSize(540, 960);
        Platform::InstallStandIns();
        App().Boot();
    }

    static Handle<SceneObject> Shown(const std::string& path) {
        const Handle<SceneObject> object = Global<SceneManager>().FindObject(path, Inactive::Skip);
        return object && object->IsActiveInHierarchy() ? object : Handle<SceneObject>();
    }

    bool WaitFor(const std::string& path, float seconds = 15.0f) {
        return StepUntil([&] { return static_cast<bool>(Shown(path)); }, static_cast<int>(seconds * 60.0f));
    }

    static std::string Screen() {
        std::ostringstream tree;
        Host::PlayTargets::PrintTree(tree);
        return tree.str();
    }

    bool TapWhenShown(const std::string& path, float seconds = 15.0f) {
        if (!WaitFor(path, seconds)) {
            return false;
        }
        StepSeconds(0.5f);
        Hand::Mouse(*this).Tap(path);
        StepSeconds(0.5f);
        return true;
    }

    /// Closes what the hub shows over itself now and then: the day's login calendar and an advertisement.
    void ClearHub() {
        for (int look = 0; look < 3; ++look) {
            StepSeconds(1.0f);
            if (Shown("DailyLoginPopup(Clone)/Holder/Panel/Claim")) {
                TapWhenShown("DailyLoginPopup(Clone)/Holder/Panel/Claim");
                TapWhenShown("DailyLoginPopup(Clone)/Close", 5.0f);
            } else if (Shown("AdPlaceholder(Clone)/Panel/Watch")) {
                TapWhenShown("AdPlaceholder(Clone)/Panel/Watch");
            }
        }
    }

    static std::string ListMana() {
        const Handle<SceneObject> count = Shown("List/Frame/Panel/Mana/ManaIndicator(Clone)/Count");
        return count ? count->GetComponent<Text>()->GetText() : std::string("(no mana counter)");
    }

    static int HeldMana() { return Save()->Inventory()->CountResource(Config()->Content()->UniversalMana()); }
};

TEST_F(ManaRewardInOneSittingTest, TheResultsOfferHalfTheShopsCoinsAndTheManaRewardShowsOnTheListOnceTheyAreLeft) {
    ASSERT_TRUE(WaitFor("Title/Play")) << Screen();
    PassFirstSession();
    Ref<IChapterStandardLevelData> first;
    ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel("l01"), first);
    first->SetTotalStars(1);
    GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
    ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));

    ASSERT_TRUE(TapWhenShown("Title/Play")) << Screen();
    ASSERT_TRUE(WaitFor("Hub/View/Buttons/Play")) << Screen();
    ClearHub();
    ASSERT_TRUE(TapWhenShown("Hub/View/Buttons/Play")) << Screen();
    ASSERT_TRUE(WaitFor("List/Frame/Panel/Mana/ManaIndicator(Clone)/Count")) << Screen();
    StepSeconds(1.0f);
    ASSERT_TRUE(TapWhenShown("Grids/c01/Content/Section/VenueLevelCell(Clone)")) << Screen();
    const int before = HeldMana();
    EXPECT_EQ(ListMana(), std::to_string(before) + "/5");

    ASSERT_TRUE(TapWhenShown("List/Frame/Panel/Stars/Play")) << Screen();
    Handle<VenueGameplayController> gameplay;
    ASSERT_TRUE(StepUntil(
        [&] {
            gameplay = Global<SceneManager>().FindComponent<VenueGameplayController>();
            return gameplay && gameplay->LevelDirector() && gameplay->LevelDirector()->RootSession();
        },
        20 * 60))
        << Screen();
    const Handle<LevelSession> session = gameplay->LevelDirector()->RootSession();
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
    ASSERT_TRUE(TapWhenShown("Hub/View/Buttons/Play")) << Screen();
    ASSERT_TRUE(WaitFor("List/Frame/Panel/Mana/ManaIndicator(Clone)/Count")) << Screen();
    StepSeconds(1.5f);
    EXPECT_EQ(ListMana(), std::to_string(before + 1) + "/5") << Screen();
}

} // namespace

} // namespace Quill::Testing
