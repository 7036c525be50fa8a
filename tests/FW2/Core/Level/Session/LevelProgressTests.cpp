/*
 * Tests how gains collected during a level are gathered and then written to the player's save. The
 * fixture places three fake patrons in a scene, gives the player one of the two patron kinds and
 * begins a level, whose progress object the tests fill. Gains stay in the progress object until an
 * Apply method is called, and that method returns whether it credited something. Fractions are
 * kept while gains add up and are dropped when they are credited.
 */
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Level/LevelFixture.h"
#include "FW2/Core/Level/Visitors/VisitorFakes.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"

namespace Quill::FW2 {

namespace {

/// Two patrons of the sample game's Maple, whom the player has, and Corvin, whom the player has not met.
class LevelProgressTest : public Testing::LevelFixture {
protected:
    // The order counts: the scene must be loaded before the fakes can be found, and they need
    // their configuration before progress can tell their kinds apart. The level begins last, with
    // the save already holding Maple.
    void SetUp() override {
        LevelFixture::SetUp();
        LoadGameScene(GameScene::DialogueTester, R"({
          "/Maple": {"FakePatron": {}}, "/MapleAgain": {"FakePatron": {}}, "/Corvin": {"FakePatron": {}}})");
        // Two fakes get the key "maple" and so the same configuration, which is what makes them
        // one kind.
        for (const auto& [name, key] : {std::pair{"Maple", "maple"}, {"MapleAgain", "maple"}, {"Corvin", "corvin"}}) {
            Ref<PatronDefinition> patron;
            ASSERT_TRUE(Config()->Content()->Patrons()->TryGetPatron(key, patron));
            Find<Testing::FakePatron>(name)->SetConfig(patron->Config());
        }
        Ref<PatronDefinition> maple;
        Config()->Content()->Patrons()->TryGetPatron("maple", maple);
        Ref<IPatronSaveData> record;
        // Only Maple is acquired. Corvin is left out so that the tests can show what happens to
        // gains without a save record.
        Save()->Inventory()->TryAcquirePatron(Config()->Progression(), maple, &IAcquisitionChannel::Default, record);
        mapleData = Save()->Inventory()->GetPatron("maple");
        progress = Begin("l02", "v1")->Progress();
    }

    Handle<Testing::FakePatron> Patron(const std::string& name) const { return Find<Testing::FakePatron>(name); }

    Ref<IPatronSaveData> mapleData;
    Ref<ILevelProgress> progress;
};

TEST_F(LevelProgressTest, PatronsOfOneKindShareAnEntryAndOnlyGainsThatTheSaveKnowsAreCredited) {
    // Both fakes add to one entry, 2.5 + 1.0 = 3.5, which can be read through either of them.
    progress->AddAffinityModificationForPatron(Patron("Maple"), 2.5f);
    progress->AddAffinityModificationForPatron(Patron("MapleAgain"), 1.0f);
    progress->AddAffinityModificationForPatron(Patron("Corvin"), 4.0f);
    float loyalty = 0.0f;
    EXPECT_TRUE(progress->TryGetAffinityModificationForPatron(Patron("MapleAgain"), loyalty));
    EXPECT_FLOAT_EQ(loyalty, 3.5f);
    progress->SetAffinityModificationForPatron(Patron("Corvin"), 0.0f);
    EXPECT_FALSE(progress->TryGetAffinityModificationForPatron(Patron("Corvin"), loyalty)) << "0 reads as none.";

    const int loyaltyBefore = mapleData->GetLoyaltyValueForChapter(Chapter());
    // Of the 3.5 gathered, 3 reach the save, as the fraction is cut off and not rounded up.
    EXPECT_TRUE(progress->ApplyAffinityModifications(Chapter(), Save()));
    EXPECT_EQ(mapleData->GetLoyaltyValueForChapter(Chapter()), loyaltyBefore + 3) << "Without its fraction.";

    const int tokensBefore = mapleData->CurrentTokens();
    EXPECT_FALSE(progress->ApplyPatronTokenModifications(Save())) << "No tokens were earned.";
    progress->AddPatronTokens(Patron("Maple"), 4);
    // These 6 tokens have no record to go to. They must neither create one nor stop Maple's 4 from
    // being credited.
    progress->AddPatronTokens(Patron("Corvin"), 6);
    EXPECT_TRUE(progress->ApplyPatronTokenModifications(Save()));
    EXPECT_EQ(mapleData->CurrentTokens(), tokensBefore + 4);
    EXPECT_FALSE(Save()->Inventory()->GetPatron("corvin")) << "A patron never met gets no record.";
}

TEST_F(LevelProgressTest, EveryEquippedWorkerGetsTheWholeProficiency) {
    Ref<IWorkerSaveData> emberData = Testing::AcquireSampleWorker("ember");
    progress->AddWorkerPP(7.9f);
    // The failed call must not use up the points, since the same 7.9 are paid out further down.
    EXPECT_FALSE(progress->ApplyWorkerPPGained(Save(), ChapterSave())) << "Nobody is equipped.";

    ChapterSave()->Loadout()->EquipWorker("ember", 0);
    // "nobody" is a key without an acquired worker. It is passed over and takes no share, so ember
    // gets 7 and not half of it.
    ChapterSave()->Loadout()->EquipWorker("nobody", 1);
    const int before = emberData->CountResource(Config()->Progression()->WorkerPP());
    EXPECT_TRUE(progress->ApplyWorkerPPGained(Save(), ChapterSave()));
    EXPECT_EQ(emberData->CountResource(Config()->Progression()->WorkerPP()), before + 7);
}

} // namespace

} // namespace Quill::FW2
