/*
 * Drives the skin row of a patron's detail window through preview, equip, purchase and confirm,
 * and checks the outcome in the save data, the scene and the transcript of signals. Each test
 * begins with Open, which prepares the save, loads the window and initializes it. EquipSkin and
 * TryPurchaseSkin take no key, so the skin is chosen by an earlier OnSkinPreview. EquipSkin puts
 * on a skin that is owned and shows the confirm panel for one that is not.
 */
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Data/AcquisitionChannel.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Events/RosterSignals.h"
#include "FW2/Core/Roster/DetailWindow/CharacterSkinScroller.h"
#include "FW2/Core/Roster/DetailWindow/CharacterSkinSelectionController.h"
#include "FW2/Core/Roster/Patrons/PatronDetailWindow.h"
#include "FW2/Core/Rules/RewardUtility.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Resources/CountableResourceData.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

/// Maple's skins in her window: her own look, and the harvest look at 40 gems. The signals of the skin row are kept
/// as a transcript: "s:key" for a skin tried on, "p:key" for one bought, "e:key" for one put on.
class CharacterSkinSelectionTest : public GameTest {
protected:
    // Returns void because the ASSERT_ macros leave a function with a plain return. The patron is
    // claimed before her record is fetched, and the gems are set after the claim, so a test starts
    // from exactly the number it gives.
    void Open(int gems, const std::string& worn = "") {
        BootGame();
        ASSERT_TRUE(Config()->Content()->Patrons()->TryGetPatron("maple", maple));
        ASSERT_TRUE(RewardUtility::TryClaim(maple->Config().As<IRewardable>(), 1, &IAcquisitionChannel::Default));
        record = Save()->Inventory()->GetPatron("maple");
        if (!worn.empty()) {
            Ref<PatronSkinData> skin;
            ASSERT_TRUE(record->TryAcquireSkin(worn, &IAcquisitionChannel::Default, skin));
            ASSERT_TRUE(record->TryEquipSkin(std::string_view(worn)));
        }
        Save()->Inventory()->SetResource(Config()->Content()->UniversalGem(), gems);
        GameSessionUtility::SetLastVisitedSeasonChapter(std::string(SampleSeasonKey), "c01");
        LoadGameScene(GameScene::Market, R"({"/Events": {"EventSystem": {}},
          "/Screen": {"Canvas": {}, "GraphicRaycaster": {},
                      "/Window": {"template": "@templates/roster/PatronDetailWindow"}}})");
        // Subscribing before Initialize means that a signal raised while the window opens would be
        // recorded too. The expected transcripts begin with the preview, so opening must send none
        // of the three.
        _signals += PatronWorkerUIEventBroadcaster::Subscribe<OnCharacterSkinSelectedData>(
            Find("Window"), [this](const OnCharacterSkinSelectedData& e) { transcript += "s:" + e.skinKey + " "; });
        _signals += PatronWorkerUIEventBroadcaster::Subscribe<OnCharacterSkinPurchasedData>(
            Find("Window"), [this](const OnCharacterSkinPurchasedData& e) { transcript += "p:" + e.skinKey + " "; });
        _signals += PatronWorkerUIEventBroadcaster::Subscribe<OnCharacterSkinEquippedData>(
            Find("Window"), [this](const OnCharacterSkinEquippedData& e) { transcript += "e:" + e.skinKey + " "; });
        Await(Find<PatronDetailWindow>("Window")->Initialize(maple, record));
        skins = Find<CharacterSkinSelectionController>("Window/Skins");
    }

    void TearDown() override {
        // The handlers capture this fixture and write to its transcript, so they are dropped
        // before the base teardown runs.
        _signals.Clear();
        GameTest::TearDown();
    }

    int Gems() const { return Save()->Inventory()->CountResource(Config()->Content()->UniversalGem()); }
    bool ConfirmShown() const { return Find("Window/Confirm")->IsActiveSelf(); }

    Ref<PatronDefinition> maple;
    Ref<IPatronSaveData> record;
    Handle<CharacterSkinSelectionController> skins;
    std::string transcript;

private:
    Subscriptions _signals;
};

TEST_F(CharacterSkinSelectionTest, TheRowOffersTheOwnLookAndThePricedOneAndKnowsWhichIsWorn) {
    Open(100);
    const Handle<CharacterSkinScrollerDataSource> row = Find<CharacterSkinScrollerDataSource>("Window/Skins/Row/Cells");
    ASSERT_EQ(row->Data().size(), 2u);
    EXPECT_EQ(row->Data()[0]->GetKey(), "default");
    EXPECT_TRUE(row->Data()[0]->IsOwned());
    // Her own look has no price object at all, rather than a price of 0, so Price() has to be
    // tested before its quantity is read.
    EXPECT_FALSE(row->Data()[0]->Price());
    EXPECT_EQ(row->Data()[1]->GetKey(), "harvest");
    EXPECT_FALSE(row->Data()[1]->IsOwned());
    EXPECT_EQ(row->Data()[1]->Price()->Quantity(), 40);
    EXPECT_EQ(skins->EquippedSkinKey(), "default");
}

TEST_F(CharacterSkinSelectionTest, AWindowOpenedOnAWornSkinNamesItAndShowsItsFigure) {
    Open(100, "harvest");
    EXPECT_EQ(skins->EquippedSkinKey(), "harvest");
    EXPECT_EQ(Find<Text>("Window/Skins/Name")->GetText(), "Harvest Best");
    EXPECT_EQ(Find("Window/Panel/Portrait/Stage")->ChildAt(0)->Name(), "maple_harvest(Clone)");
}

TEST_F(CharacterSkinSelectionTest, ABoughtSkinIsPaidOnceGrantedAndAnnouncedInOrder) {
    Open(100);
    skins->OnSkinPreview("harvest");
    skins->OnSkinPreview("harvest");
    skins->EquipSkin();
    ASSERT_TRUE(ConfirmShown()) << "a skin she lacks is offered";
    EXPECT_EQ(Find<Text>("Window/Confirm/Panel/Price/Amount")->GetText(), "40");
    skins->ConfirmPurchase();
    Find<CharacterSkinSelectionConfirmPurchaseWindow>("Window/Confirm")->OnConfirmEvent().Raise();
    Find<CharacterSkinSelectionConfirmPurchaseWindow>("Window/Confirm")->OnConfirmEvent().Raise();
    // 100 - 40 = 60, where a second payment would leave 20. Payment and grant are complete here
    // without a Step, while the purchase and equip signals are still to come.
    EXPECT_EQ(Gems(), 60) << "two confirms, one payment";
    EXPECT_TRUE(record->HasSkin("harvest"));
    EXPECT_EQ(transcript, "s:harvest ") << "the preview of the same key ran once; the rest waits for the sequence";
}

TEST_F(CharacterSkinSelectionTest, AnOwnedSkinAlreadyWornIsNeitherOfferedNorCharged) {
    Open(100);
    Ref<PatronSkinData> harvest;
    // The skin goes straight into the record after the window was initialized, so the controller
    // has to notice it there and cannot rely on what it found on opening.
    ASSERT_TRUE(record->TryAcquireSkin(std::string("harvest"), &IAcquisitionChannel::Default, harvest));
    ASSERT_TRUE(record->TryEquipSkin(std::string_view("harvest")));
    skins->OnSkinPreview("harvest");
    skins->EquipSkin();
    EXPECT_FALSE(ConfirmShown());
    // Called directly, past the confirm panel, so the purchase itself has to turn down an owned
    // skin. 100 gems would cover the price of 40, so a lack of gems cannot explain the unchanged
    // count.
    skins->TryPurchaseSkin();
    EXPECT_EQ(Gems(), 100);
    EXPECT_EQ(transcript, "s:harvest ");
}

TEST_F(CharacterSkinSelectionTest, AnOwnedSkinIsPutOnWithOneSignal) {
    Open(10);
    Ref<PatronSkinData> harvest;
    ASSERT_TRUE(record->TryAcquireSkin(std::string("harvest"), &IAcquisitionChannel::Default, harvest));
    skins->OnSkinPreview("harvest");
    skins->EquipSkin();
    // The 10 gems are fewer than the price of 40, which does not matter for an owned skin. The
    // equip signal arrives within the call, unlike the signals of a purchase.
    EXPECT_EQ(transcript, "s:harvest e:harvest ");
    EXPECT_EQ(skins->EquippedSkinKey(), "harvest");
    EXPECT_FALSE(ConfirmShown());
}

TEST_F(CharacterSkinSelectionTest, ASkinThatCannotBeGrantedOnceItIsPaidForCostsNothing) {
    Open(100);
    // The skin reaches her by another road while the price is taken, so that this purchase has nothing to grant.
    Ref<CountableResourceData> gems;
    ASSERT_TRUE(Save()->Inventory()->TryGetResource(Config()->Content()->UniversalGem()->Key(), gems));
    Subscriptions meanwhile;
    // Taking the price changes the gem resource and raises this event, which puts the skin into
    // the record between the payment and the purchase's own grant. If the event is raised again as
    // the gems come back, the skin is already owned and the result is ignored.
    meanwhile += gems->PropertyChanged().Subscribe(this, [this](const Handle<Object>&, const std::string&) {
        Ref<PatronSkinData> harvest;
        record->TryAcquireSkin(std::string("harvest"), &IAcquisitionChannel::Default, harvest);
    });
    skins->OnSkinPreview("harvest");
    skins->EquipSkin();
    skins->TryPurchaseSkin();
    meanwhile.Clear();
    EXPECT_EQ(Gems(), 100) << "the price came back";
    EXPECT_EQ(transcript, "s:harvest ") << "nothing was bought";
    // A count of 100 would also fit a purchase that never took the price. The warning shows that
    // it was taken and returned.
    EXPECT_THAT(Warnings(), testing::Contains(testing::HasSubstr("its price was given back")));
}

TEST_F(CharacterSkinSelectionTest, TooFewGemsBuyNothingAndSaySo) {
    Open(10);
    skins->OnSkinPreview("harvest");
    skins->EquipSkin();
    skins->TryPurchaseSkin();
    EXPECT_EQ(Gems(), 10);
    EXPECT_FALSE(record->HasSkin("harvest"));
    EXPECT_TRUE(Find("Window/Confirm/Panel/Short")->IsActiveSelf());
}

TEST_F(CharacterSkinSelectionTest, QuickPreviewsLeaveOnlyTheLastSkinsFigure) {
    Open(100);
    skins->OnSkinPreview("harvest");
    skins->OnSkinPreview("default");
    // No Step runs between the previews, so the requests for their figures overlap. The first and
    // third share a key, so comparing keys alone could not tell the old request from the new one.
    skins->OnSkinPreview("harvest");
    Step(10);
    EXPECT_EQ(Find("Window/Panel/Portrait/Stage")->ChildCount(), 1) << "the figures of the earlier previews went";
    EXPECT_EQ(Find("Window/Panel/Portrait/Stage")->ChildAt(0)->Name(), "maple_harvest(Clone)");
}

} // namespace

} // namespace Quill::Testing
