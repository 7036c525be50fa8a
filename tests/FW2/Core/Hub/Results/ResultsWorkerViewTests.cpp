/*
 * Checks the results screen's worker panel on a small scene written as JSON in the test itself.
 * The fixture boots the game, adds a card template holding a progress bar, and loads a panel that
 * takes its cards from that template. A test puts workers into the save and the chapter's loadout,
 * calls LoadAssets with the points just gained, then looks at the cards and at the bar's start and
 * target.
 */
#include "Engine/Animation/Feedback/ProgressBar.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Hub/Results/ResultsWorkerCardView.h"
#include "FW2/Core/Hub/Results/ResultsWorkerView.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterLoadoutData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Support/GameTest.h"

namespace Quill::FW2 {

namespace {

class ResultsWorkerViewTest : public Testing::GameTest {
protected:
    void SetUp() override {
        BootGame();
        AddFile("templates/TestWorkerCard.json", R"json({"ResultsWorkerCardView": {"progressBar": "Bar"},
            "/Bar": {"ProgressBar": {"foreground": "Fill"}, "/Fill": {}}})json");
        LoadGameScene(GameScene::Results, R"json({"/Workers": {"ResultsWorkerView": {"panelRoot": "Cards",
            "workerCardAssetRef": "@templates/TestWorkerCard"}, "/Cards": {}}})json");
    }

    /// Ember, at its first level, holding these points unspent.
    void AcquireEmber(int points) {
        // Points are held as a resource on the worker's save, so the resource is added when it is
        // missing and its quantity then set outright.
        Ref<IWorkerSaveData> emberData = Testing::AcquireSampleWorker("ember");
        const Ref<IResourceDefinition> proficiency = Config()->Progression()->WorkerPP();
        if (!emberData->HasResource(proficiency)) {
            emberData->AddResource(proficiency);
        }
        emberData->GetResource<WorkerPPData>(proficiency)->SetQuantity(points);
    }

    Handle<ResultsWorkerView> Panel() { return Find<ResultsWorkerView>("Workers"); }
};

TEST_F(ResultsWorkerViewTest, EachEquippedWorkerThePlayerHasGetsACardFilledByTheGain) {
    AcquireEmber(15);
    // No worker named nobody is acquired, so this slot must be passed over and the single card
    // belongs to ember in slot 1.
    ChapterSave()->Loadout()->EquipWorker("nobody", 0);
    ChapterSave()->Loadout()->EquipWorker("ember", 1);
    // The 15 saved points already include the gain of 10, so the bar begins at 15 - 10 = 5 and
    // aims for 15 of 20, or 0.75.
    Panel()->LoadAssets(10);
    ASSERT_TRUE(StepUntil([&] { return Panel()->WorkerCardViews().size() == 1; }));
    Step(2);
    const Handle<ProgressBar> bar = Panel()->WorkerCardViews().front()->GetComponentInChildren<ProgressBar>();
    // The second level costs 20: the bar starts at 5 of 20 and fills to 15.
    EXPECT_FLOAT_EQ(bar->Progress(), 0.25f);
    Panel()->SimulateWorkerProficiency();
    EXPECT_FLOAT_EQ(bar->TargetProgress(), 0.75f);
    EXPECT_EQ(Find("Workers/Cards")->ChildCount(), 1);
}

TEST_F(ResultsWorkerViewTest, NobodyEquippedGivesNoCard) {
    AcquireEmber(15);
    Panel()->LoadAssets(10);
    // Cards come some steps after LoadAssets, so an empty list means something only after a wait.
    Step(30);
    EXPECT_TRUE(Panel()->WorkerCardViews().empty());
}

} // namespace

} // namespace Quill::FW2
