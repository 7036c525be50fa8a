/*
 * Checks how one roster card redraws when worker cells are set on it in turn. The fixture boots
 * the game, loads a scene that holds a single card and keeps a handle to it. A test arranges the
 * save records it needs, shows a worker by catalog key, then reads the card's texts, active flags,
 * colours and gauge values. The card object stays the same within a test, so anything left over
 * from one worker's look would show under the next.
 */
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Roster/CharacterCardCell.h"
#include "FW2/Core/Roster/Workers/WorkerCardCellContainer.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Widgets/PatronTokenGauge.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

/// The sample roster's worker card, handed one worker after another as a pooled card is.
class WorkerCardCellContainerTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        LoadGameScene(GameScene::Market,
                      R"({"/Screen": {"Canvas": {}, "/Card": {"template": "@templates/roster/WorkerCard"}}})");
        _card = Find<WorkerCardCellContainer>("Screen/Card");
    }

    // The cell is initialized before the card receives it, and three steps pass before a test
    // reads the card. A key missing from the catalog ends only this helper, because a fatal
    // assertion returns from the function it stands in.
    void Show(const std::string& workerKey) {
        Ref<WorkerDefinition> definition;
        ASSERT_TRUE(Config()->Content()->Workers()->TryGetDefinition(workerKey, definition));
        const Ref<CharacterCardCell> cell = New<CharacterCardCell>(definition);
        cell->Initialize();
        _card->SetCell(cell);
        Step(3);
    }

    std::string TextAt(const std::string& path) const { return Find<Text>("Screen/Card/" + path)->GetText(); }
    bool Shown(const std::string& path) const { return Find("Screen/Card/" + path)->IsActiveSelf(); }

    Handle<WorkerCardCellContainer> _card;
};

TEST_F(WorkerCardCellContainerTest, ACardPassedFromATopLevelWorkerToALowerOneTakesTheLowerOnesLook) {
    const Ref<IWorkerSaveData> ember = AcquireSampleWorker("ember");
    ember->SetLevel(10);
    const Ref<IWorkerSaveData> bram = AcquireSampleWorker("bram");
    // Four points at level 1, whose target is 20, give the count "4/20" further down.
    bram->ModifyResource(Config()->Progression()->WorkerPP(), 4);

    Show("ember");
    EXPECT_EQ(TextAt("Gauge/Level"), "Level 10");
    EXPECT_TRUE(Shown("Gauge/MaxText"));
    EXPECT_EQ(_card->ProficiencyGauge()->ValueLeft(), 10) << "the top level reads ten of ten";
    EXPECT_EQ(_card->ProficiencyGauge()->ValueRight(), 10);

    Show("bram");
    EXPECT_EQ(TextAt("Gauge/Level"), "Level 1");
    EXPECT_FALSE(Shown("Gauge/MaxText")) << "the card was handed on, and its look with it";
    EXPECT_TRUE(Shown("Gauge/Count"));
    EXPECT_FALSE(_card->ProficiencyGauge()->IsMaxLevel());
    EXPECT_EQ(TextAt("Gauge/Count"), "4/20");
    EXPECT_EQ(TextAt("Mana/Label"), "1");
    EXPECT_TRUE(Shown("Mana/Icon")) << "the corner's number stands beside the mana's flask, which says what it counts";
    EXPECT_EQ(TextAt("Plate/Name"), "Bram");
}

// Tansy gets no save record here, so her card has only the catalog definition to go by. The marker
// is judged by its alpha, whether or not its object is active.
TEST_F(WorkerCardCellContainerTest, AWorkerNotAcquiredIsGreyedAndLockedWithoutNumbers) {
    Show("tansy");
    EXPECT_FALSE(_card->IsUnLocked());
    EXPECT_TRUE(Shown("Lock"));
    EXPECT_TRUE(Shown("GlowLocked"));
    EXPECT_FALSE(Shown("Glow"));
    EXPECT_FALSE(Shown("Gauge"));
    EXPECT_FALSE(Shown("Mana"));
    EXPECT_EQ(Find<Image>("Screen/Card")->Color(), Color::FromBytes(128, 128, 128));
    EXPECT_FLOAT_EQ(Find<CanvasGroup>("Screen/Card/New")->Alpha(), 0.0f);
}

// The record is acquired without clearing its new flag, so the marker is fully opaque, and the
// card's tint is plain white.
TEST_F(WorkerCardCellContainerTest, ANewlyAcquiredWorkerShowsTheNewMarker) {
    AcquireSampleWorker("wisp");
    Show("wisp");
    EXPECT_TRUE(_card->IsUnLocked());
    EXPECT_FLOAT_EQ(Find<CanvasGroup>("Screen/Card/New")->Alpha(), 1.0f);
    EXPECT_EQ(Find<Image>("Screen/Card")->Color(), Color::FromBytes(255, 255, 255));
}

} // namespace

} // namespace Quill::Testing
