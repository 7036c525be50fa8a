/*
 * Drives a results card through a small JSON scene and checks what a player would see: level text,
 * bar progress, which bar objects are active and when the portrait appears. Each test gives the
 * card its state first, then triggers the animation or load, and steps the engine where the
 * outcome takes time. The bar's full event is observed through a scene object that the event
 * activates.
 */
#include "Engine/Animation/Feedback/ProgressBar.h"
#include "Engine/Assets/AssetReference.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Hub/Results/ResultsWorkerCardView.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "Support/EngineTest.h"

namespace Quill::FW2 {

namespace {

class ResultsWorkerCardTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        // Gold and Full start inactive and Plain starts active, so a later change in any of them
        // must come from the card or its bar event. Full sits outside the card, hence the leading
        // slash in the event's path.
        LoadScene(R"json({"/Card": {"ResultsWorkerCardView": {"progressBar": "Bar", "workerLevelText": "Level",
            "portraitParent": "Portrait", "defaultBarObjs": ["Plain"], "goldBarObjs": ["Gold"],
            "onBarFull": "/Full:SetActive(true)"},
          "/Bar": {"ProgressBar": {"foreground": "Fill"}, "/Fill": {}}, "/Level": {"Text": {}}, "/Portrait": {},
          "/Plain": {}, "/Gold": {"active": false}},
          "/Full": {"active": false}})json");
        _card = Find<ResultsWorkerCardView>("Card");
    }

    static Ref<WorkerPPData> Points(int consumed, int quantity) {
        const Ref<WorkerPPData> points = New<WorkerPPData>();
        points->SetConsumed(consumed);
        points->SetQuantity(quantity);
        return points;
    }

    Handle<ProgressBar> Bar() { return Find<ProgressBar>("Card/Bar"); }
    // Nothing here switches Full off again, so this stays true after the first fill, even once the
    // bar has restarted.
    bool BarFull() { return Find("Full")->IsActiveSelf(); }

    Handle<ResultsWorkerCardView> _card;
};

TEST_F(ResultsWorkerCardTest, PointsThatStayWithinTheLevelFillThePartOfTheBarTheyEarned) {
    // 100 spent on earlier levels, 30 held of which 20 came from this level, 50 for the next: the range is 0 to 150.
    _card->SetDataValues(4, Points(100, 30), 20, 50);
    EXPECT_EQ(Find<Text>("Card/Level")->GetText(), "4");
    // The start leaves out this level's gain: 100 + 30 - 20 = 110.
    EXPECT_FLOAT_EQ(Bar()->Progress(), 110.0f / 150.0f);
    _card->SimulateAddProficiency();
    EXPECT_FLOAT_EQ(Bar()->TargetProgress(), 130.0f / 150.0f);
    StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(Bar()->Progress(), 130.0f / 150.0f);
    EXPECT_FALSE(BarFull());
}

TEST_F(ResultsWorkerCardTest, AGainThatReachesTheNextLevelFillsTheBarAndStartsAgainFromWhatIsLeft) {
    // All 60 held came from this level, and the next level costs 50.
    _card->SetDataValues(2, Points(100, 60), 60, 50);
    // The start is 100 + 60 - 60 = 100, and the gain leads to 160, past the end of the range at
    // 150.
    EXPECT_FLOAT_EQ(Bar()->Progress(), 100.0f / 150.0f);
    _card->SimulateAddProficiency();
    // The target is read only after the fill, because the restart gives it a new value: the 60
    // held, over the same 150.
    ASSERT_TRUE(StepUntil([&] { return BarFull(); }, 240));
    EXPECT_FLOAT_EQ(Bar()->TargetProgress(), 60.0f / 150.0f);
}

TEST_F(ResultsWorkerCardTest, AWorkerAtItsTopLevelShowsAFullGoldBar) {
    _card->SetMaxLevel(10);
    EXPECT_FALSE(Find("Card/Plain")->IsActiveSelf());
    EXPECT_TRUE(Find("Card/Gold")->IsActiveSelf());
    EXPECT_FLOAT_EQ(Bar()->Progress(), 1.0f);
    _card->SimulateAddProficiency();
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(Bar()->Progress(), 1.0f) << "Without points there is nothing to add.";
}

TEST_F(ResultsWorkerCardTest, WithoutAPortraitThePortraitRootShows) {
    // Hidden beforehand, so that only the load with an empty reference can make it active.
    Find("Card/Portrait")->SetActive(false);
    _card->LoadAsset(AssetReference());
    EXPECT_TRUE(Find("Card/Portrait")->IsActiveSelf());
}

TEST_F(ResultsWorkerCardTest, APortraitThatBringsItsPictureShowsOnceItIsMade) {
    // As the workers' portraits are: a picture of their own, and no loader of another to wait for.
    AddFile("templates/Likeness.json", R"({"Image": {}})");
    _card->LoadAsset(AssetReference("templates/Likeness"));
    EXPECT_FALSE(Find("Card/Portrait")->IsActiveSelf()) << "hidden while it is on its way";
    StepSeconds(0.5f);
    EXPECT_TRUE(Find("Card/Portrait")->IsActiveSelf());
    // Exactly one child shows that the template was made once, under the portrait root.
    EXPECT_EQ(Find("Card/Portrait")->Children().size(), 1u);
}

} // namespace

} // namespace Quill::FW2
