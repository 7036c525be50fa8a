#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelCell.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelContainer.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelResult.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/LevelPlayer.h"
#include "Host/Play/PlayTargets.h"
#include "Support/Hand.h"

#include <sstream>

namespace Quill::Testing {

namespace {

/// A player who has won the first two levels once and opened the first lock with their keys wins the second level's
/// second star, whose variant pays a key, in one sitting on a phone's screen.
class LevelKeysInOneSittingTest : public GameTest {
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
        StepSeconds(1.0f);
        Hand::Mouse(*this).Tap(path);
        StepSeconds(1.0f);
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

    /// The list's container of a level's cell, or none while the list does not show it.
    static Handle<VenueLevelContainer> CellOf(const std::string& levelKey) {
        for (const Handle<VenueLevelContainer>& container :
             Global<SceneManager>().FindComponents<VenueLevelContainer>()) {
            const Handle<VenueLevelCell>& cell = container->LevelCell();
            if (container->GetObject()->IsActiveInHierarchy() && cell && cell->VenueLevelData().LevelDefinition() &&
                cell->VenueLevelData().LevelDefinition()->Key() == levelKey) {
                return container;
            }
        }
        return nullptr;
    }

    static int Keys() { return ChapterSave()->CountResource(Chapter()->Config()->UnlockKey()); }
};

TEST_F(LevelKeysInOneSittingTest, AStarWhoseKeyWouldNotCountShowsNoKeyOnTheResultsOrTheList) {
    ASSERT_TRUE(WaitFor("Title/Play")) << Screen();
    PassFirstSession();
    for (const char* key : {"l01", "l02"}) {
        Ref<IChapterStandardLevelData> level;
        ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel(key), level);
        level->SetTotalStars(1);
    }
    ChapterSave()->SetHighestUnlockedLevelLockNumber(1);
    ChapterSave()->SetResource(Chapter()->Config()->UnlockKey(), 0);
    GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
    ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));

    ASSERT_TRUE(TapWhenShown("Title/Play")) << Screen();
    ASSERT_TRUE(WaitFor("Hub/View/Buttons/Play")) << Screen();
    ClearHub();
    ASSERT_TRUE(TapWhenShown("Hub/View/Buttons/Play")) << Screen();
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(CellOf("l02")); }, 15 * 60)) << Screen();
    StepSeconds(2.0f);
    Hand::Mouse(*this).Tap(CellOf("l02")->GetObject());
    StepSeconds(2.0f);
    EXPECT_FALSE(Shown("List/Frame/Panel/Stars/Row/Key2")) << "the star panel draws no key on the second star\n"
                                                           << Screen();
    for (const char* bubble : {"Level/Keys/Key1", "Level/Keys/Key2", "Level/Keys/Key3"}) {
        const Handle<SceneObject> key = CellOf("l02")->GetObject()->FindChild(bubble);
        EXPECT_TRUE(!key || !key->IsActiveInHierarchy()) << bubble << " on the cell of a level before the open lock";
    }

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
    ASSERT_EQ(session->LevelVariant()->Key(), "h2") << "the second star's variant, which pays a key";
    LevelPlayer player(*this);
    ASSERT_TRUE(player.PlayToEnd()) << player.Log();
    ASSERT_TRUE(session->Result()->IsSuccess()) << player.Log();

    ASSERT_TRUE(WaitFor("Buttons/Continue", 40.0f)) << Screen();
    StepSeconds(2.0f);
    EXPECT_FALSE(Shown("KeyCard(Clone)")) << "the results promise no key that the list would take back\n" << Screen();
    EXPECT_EQ(Keys(), 0);
    ASSERT_TRUE(TapWhenShown("Buttons/Continue")) << Screen();
    ASSERT_TRUE(WaitFor("Hub/View/Buttons/Play")) << Screen();
    ClearHub();
    ASSERT_TRUE(TapWhenShown("Hub/View/Buttons/Play")) << Screen();
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(CellOf("l02")); }, 15 * 60)) << Screen();
    StepSeconds(2.0f);
    EXPECT_EQ(Keys(), 0) << "what the results said is what the list keeps";
}

} // namespace

} // namespace Quill::Testing
