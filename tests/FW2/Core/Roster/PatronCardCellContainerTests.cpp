/*
 * Boots the sample game, places one patron card on a canvas and checks what the card shows and
 * what it publishes. All tests but the last go through Open, which looks up Maple, claims her on
 * request so that a save record exists, loads a market or tutorial scene and hands the card an
 * initialised cell. The tests then drive the card through its setters, through signals on
 * PatronWorkerUIEventBroadcaster or through a simulated tap, and read the outcome from child
 * objects by path. The last test uses a cell alone, with no card and no scene, to pin down when
 * the save record is read.
 */
#include "Engine/Async/Task.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Roster/CharacterCardCell.h"
#include "FW2/Core/Roster/PatronCardCellContainer.h"
#include "FW2/Core/Rules/RewardUtility.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Widgets/PatronTokenGauge.h"
#include "FW2/Support/GameTest.h"
#include "Support/Hand.h"

namespace Quill::Testing {

namespace {

/// The sample game's card template, bound to Maple, who needs 5 tokens to reach level 2 of 2.
class PatronCardCellContainerTest : public GameTest {
protected:
    /// In a scene of the market's kind, or in a lesson's own scene.
    void Open(bool acquired = true, bool inALesson = false) {
        BootGame();
        ASSERT_TRUE(Config()->Content()->Patrons()->TryGetPatron("maple", maple));
        // The claim creates the save record. When it is left out, record stays null and the card
        // is bound to a patron whom the inventory does not hold.
        if (acquired) {
            ASSERT_TRUE(RewardUtility::TryClaim(maple->Config().As<IRewardable>(), 1, &IAcquisitionChannel::Default));
            record = Save()->Inventory()->GetPatron("maple");
        }
        // This fragment holds the members of the scene's root object without the outer braces, so
        // that each branch below can close it in its own way: the lesson appends a view and a
        // controller first, the market adds only the brace.
        const std::string card = R"("/Events": {"EventSystem": {}},
          "/Screen": {"Canvas": {}, "GraphicRaycaster": {}, "/Card": {"template": "@templates/roster/PatronCard"}})";
        if (inALesson) {
            LoadGameScene(GameScene::Tutorial, "{" + card + R"(, "/View": {"UICanvasView": {}},
              "/Controller": {"TutorialSceneController": {"gameSceneKey": "Tutorial", "view": "/View",
                "initializationSequence": ["OnObjectsLoaded"]}}})");
        } else {
            LoadGameScene(GameScene::Market, "{" + card + "}");
        }
        this->card = Find<PatronCardCellContainer>("Card");
        cell = New<CharacterCardCell>(maple);
        // A cell that was never initialised gives no Data(), as the last test shows, so this comes
        // before the card receives it.
        cell->Initialize();
        this->card->SetCell(cell);
        // Portraits load over several frames, and the first test expects the portrait to be in
        // place as soon as Open returns.
        Step(3);
    }

    // Reads the object's own active flag and ignores its parents, so a child of a hidden object
    // can still count as shown.
    bool Shown(const std::string& path) const { return Find(path)->IsActiveSelf(); }

    Ref<PatronDefinition> maple;
    Ref<IPatronSaveData> record;
    Ref<CharacterCardCell> cell;
    Handle<PatronCardCellContainer> card;
};

TEST_F(PatronCardCellContainerTest, AnAcquiredPatronShowsNameLevelTokensAndTheNewMarker) {
    Open();
    EXPECT_EQ(card->Cell(), Handle<IUICell>(cell));
    EXPECT_TRUE(card->IsUnLocked());
    EXPECT_TRUE(card->PortraitInstance()) << "The worn skin's portrait.";
    EXPECT_EQ(Find<Text>("Card/Plate/Name")->GetText(), "Maple");
    EXPECT_EQ(Find<Text>("Card/Shield/Level")->GetText(), "1");
    EXPECT_EQ(card->PatronTokensToNext(), 5);
    EXPECT_EQ(Find<Text>("Card/Gauge/Count")->GetText(), "0/5");
    // The marker is hidden by the alpha of its group and not by deactivation, which is why Shown
    // would not tell. The expected value follows the record's own flag.
    EXPECT_FLOAT_EQ(Find<CanvasGroup>("Card/New")->Alpha(), record->IsNew() ? 1.0f : 0.0f);
    EXPECT_FALSE(Shown("Card/Lock"));
    EXPECT_EQ(Find<Image>("Card")->Color(), Color::FromBytes(255, 255, 255));
}

TEST_F(PatronCardCellContainerTest, APatronNotAcquiredIsGreyedAndLocked) {
    Open(false);
    EXPECT_FALSE(card->IsUnLocked());
    EXPECT_TRUE(Shown("Card/Lock"));
    EXPECT_EQ(Find<Image>("Card/Lock")->Sprite()->AssetName(), "lock")
        << "the padlock that every other locked thing shows, not a flat patch over the face";
    EXPECT_FALSE(Shown("Card/Gauge"));
    EXPECT_FALSE(Shown("Card/Plate"));
    EXPECT_EQ(Find<Image>("Card")->Color(), Color::FromBytes(128, 128, 128));
    EXPECT_FLOAT_EQ(Find<CanvasGroup>("Card/New")->Alpha(), 0.0f);
}

TEST_F(PatronCardCellContainerTest, EnoughTokensLightTheGaugeIconAndTheTopLevelReadsOneOfOne) {
    Open();
    struct Case {
        int tokens;
        bool variant;
    };
    // The gauge needs 5 tokens, so the cases sit at, just below and above that mark. The 7 has to
    // stay last, because the check at the top level further down expects the card to have kept it.
    for (const Case& c : {Case{5, true}, Case{4, false}, Case{7, true}}) {
        SCOPED_TRACE(c.tokens);
        card->SetTokensOwned(c.tokens);
        EXPECT_EQ(Shown("Card/Gauge/IconSlot/IconVariant"), c.variant);
        EXPECT_EQ(Shown("Card/Gauge/Icon"), !c.variant);
    }
    // The level is raised before the tokens are set. With the top level in place the 3 is ignored:
    // the count reads 1/1 and the stored 7 survives.
    card->SetPatronLevel(Config()->Progression()->MaxPatronLevel());
    card->SetTokensOwned(3);
    EXPECT_EQ(Find<Text>("Card/Gauge/Count")->GetText(), "1/1");
    EXPECT_TRUE(Shown("Card/Gauge/MaxText"));
    EXPECT_EQ(card->PatronTokens(), 7) << "At the top the tokens are not kept.";
}

TEST_F(PatronCardCellContainerTest, OnlyItsOwnPatronsLevelSignalRereadsTheRecord) {
    Open();
    // Changing the record does not redraw the card by itself. The gauge keeps its old 0/5 through
    // Tobin's signal and turns to 4/5 at Maple's, which shows that the signal's key is compared
    // with the card's patron.
    record->SetCurrentTokens(4);
    PatronWorkerUIEventBroadcaster::Publish(OnLevelChangedData{{}, "tobin"});
    EXPECT_EQ(Find<Text>("Card/Gauge/Count")->GetText(), "0/5");
    PatronWorkerUIEventBroadcaster::Publish(OnLevelChangedData{{}, "maple"});
    EXPECT_EQ(Find<Text>("Card/Gauge/Count")->GetText(), "4/5");
}

TEST_F(PatronCardCellContainerTest, ACardHandedAnotherPatronWhileANewSkinLoadsKeepsTheOtherPatronsPortrait) {
    Open();
    Ref<PatronDefinition> tobin;
    ASSERT_TRUE(Config()->Content()->Patrons()->TryGetPatron("tobin", tobin));
    const Ref<CharacterCardCell> tobinCell = New<CharacterCardCell>(tobin);
    tobinCell->Initialize();
    // Loading Tobin's portrait ahead of time lets the card take it at once, so that Maple's is the
    // one that comes late.
    const Task<Handle<SceneObject>> tobinPortrait = tobinCell->GetPortrait(nullptr);
    Step(3);
    ASSERT_TRUE(tobinPortrait.Result());
    // Maple's new portrait is still loading when the pooled card is handed Tobin, whose portrait is at hand.
    PatronWorkerUIEventBroadcaster::Publish(OnCharacterSkinEquippedData{{}, "maple", "default"});
    card->SetCell(tobinCell);
    // These frames give Maple's pending load time to finish. Checked straight after SetCell, the
    // portrait could be right merely because the late one had not arrived yet.
    Step(3);
    EXPECT_EQ(card->PortraitInstance(), tobinPortrait.Result()) << "Maple's portrait arrives for a card that left her.";
}

TEST_F(PatronCardCellContainerTest, ATapOutsideTheRosterTellsWhoWasChosenAndOpensNothing) {
    Open();
    std::vector<Handle<IPatronTokenCard>> chosen;
    PatronWorkerUIEventBroadcaster::Subscribe<OnPatronUISelectedEventData>(
        this, [&chosen, this](const OnPatronUISelectedEventData& e) {
            EXPECT_EQ(e.patron, maple);
            EXPECT_EQ(e.patronData, record);
            chosen.push_back(e.container);
        });
    Hand(*this).Tap("Card");
    Step(2);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen.front(), card);
    // The second tap proves that the first did not leave the card blocked.
    Hand(*this).Tap("Card");
    Step(2);
    EXPECT_EQ(chosen.size(), 2u) << "The click was resolved, so the card answers again.";
}

TEST_F(PatronCardCellContainerTest, ACardInALessonsOwnSceneTellsNobodyThatItWasChosen) {
    // Patron, card and tap are the same as in the test before. The kind of scene is what differs,
    // so the silence comes from the scene and not from a missing record.
    Open(true, true);
    int chosen = 0;
    PatronWorkerUIEventBroadcaster::Subscribe<OnPatronUISelectedEventData>(
        this, [&chosen](const OnPatronUISelectedEventData&) { ++chosen; });
    Hand(*this).Tap("Card");
    Step(2);
    EXPECT_EQ(chosen, 0) << "A lesson's card opens the window over the roster, which is not loaded here.";
}

TEST_F(PatronCardCellContainerTest, ACardReadsItsRecordWhenFirstAskedForAndNotBefore) {
    BootGame();
    ASSERT_TRUE(Config()->Content()->Patrons()->TryGetPatron("maple", maple));
    ASSERT_FALSE(Save()->Inventory()->GetPatron("maple")) << "a new player holds no record of Maple";
    cell = New<CharacterCardCell>(maple);
    EXPECT_FALSE(cell->Data()) << "a card that was never initialised";

    // A roster of thousands initialises every card as it opens and shows a few of them.
    cell->Initialize();
    // The claim comes after Initialize on purpose. Had the cell looked up its record while
    // initialising, it would have found none and Data() would be null below.
    ASSERT_TRUE(RewardUtility::TryClaim(maple->Config().As<IRewardable>(), 1, &IAcquisitionChannel::Default));
    record = Save()->Inventory()->GetPatron("maple");
    ASSERT_TRUE(record);
    EXPECT_EQ(cell->Data(), record) << "the record as it stands when the card is first shown";
    EXPECT_TRUE(cell->PortraitReference().IsSet()) << "the worn skin's portrait";

    cell->Dispose();
    EXPECT_FALSE(cell->Data()) << "a disposed card forgets the record until it is initialised again";
    cell->Initialize();
    EXPECT_EQ(cell->Data(), record);
}

} // namespace

} // namespace Quill::Testing
