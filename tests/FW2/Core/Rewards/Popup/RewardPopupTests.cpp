#include "Engine/Core/Strings/Format.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Economy/Packs/PackCatalogs.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Events/RosterSignals.h"
#include "FW2/Core/Rewards/Popup/PatronTokenRewarder.h"
#include "FW2/Core/Rewards/Popup/RewardItemFrame.h"
#include "FW2/Core/Rewards/Popup/RewardPopup.h"
#include "FW2/Core/Roster/PatronCardCellContainer.h"
#include "FW2/Core/Roster/PatronTokenCardList.h"
#include "FW2/Core/Rules/RewardUtility.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Resources/UnpackableAssetData.h"
#include "FW2/Core/Widgets/PatronTokenGauge.h"
#include "FW2/Core/Widgets/Resources/ResourceIndicator.h"
#include "FW2/Support/GameTest.h"
#include "Support/Hand.h"
#include "Trellis/GameSkeleton/UI/Navigation/UINavigationStack.h"
#include "Trellis/GameSkeleton/UI/Navigation/UIStackableContainer.h"

namespace Quill::Testing {

namespace {

class RewardPopupTest : public GameTest {
protected:
    void SetUp() override { Open(); }

    void Open(const std::string& overrides = "{}") {
        BootGame(overrides);
        LoadGameScene(GameScene::Market, R"({"/Events": {"EventSystem": {}},
          "/Screen": {"Canvas": {}, "GraphicRaycaster": {}, "UICanvasView": {}, "UINavigationStack": {"viewStack": ["."]},
            "/Popup": {"template": "@templates/rewards/RewardPopup"}}})");
        Step();
        Find<UINavigationStack>("Screen")->Push(Find<UIStackableContainer>("Popup"));
        Step();
    }

    static Ref<IRewardable> Resource(const std::string& key) {
        return Config()->Content()->Resources()->GetDefinition(key)->Config().As<IRewardable>();
    }
    static Ref<IPlayerInventoryData> Inventory() { return Save()->Inventory(); }
    static int Count(const std::string& key) {
        return Inventory()->CountResource(Config()->Content()->Resources()->GetDefinition(key));
    }

    static void Hold(const std::string& packKey) {
        Ref<IUnpackableAssetData> held;
        Ref<IRuntimeDefinition> definition;
        Ref<RewardPackDefinition> chest;
        if (Config()->Content()->RewardPacks()->TryGetDefinition(packKey, chest)) {
            definition = chest;
        } else {
            definition = Config()->Content()->ResourcePacks()->GetDefinition(packKey);
        }
        ASSERT_TRUE(Inventory()->TryAddAsset(definition, held)) << packKey;
    }

    Handle<RewardPopup> Popup() const { return Find<RewardPopup>("Popup"); }
    bool Shows(const std::string& path) const { return Find(path)->IsActiveInHierarchy(); }

    /// The names or amounts of the listed frames, as the player reads them.
    std::vector<std::string> Listed() const {
        std::vector<std::string> listed;
        for (const Handle<SceneObject>& frame : Popup()->AddedRewards()) {
            const Handle<SceneObject> label =
                frame->FindChild("Amount")->IsActiveSelf() ? frame->FindChild("Amount") : frame->FindChild("Name");
            listed.push_back(label->GetComponent<Text>()->GetText());
        }
        return listed;
    }

    void OpenTheChest() {
        Hand(*this).Tap("Popup/Content/Chest/Button");
        // The reveal takes some 1.5 s, then 0.7 s for each reward and 0.4 s more.
        StepSeconds(6.0f);
    }
};

TEST_F(RewardPopupTest, ChestsOpenInTierOrderOneTapEachAndTheListSumsEverythingGranted) {
    Hold("chest_wood");
    Hold("chest_lock");
    const int gems = Count("gem");
    RewardAmounts given;
    AddReward(given, Resource("gem"), 2.0f);
    EXPECT_TRUE(Popup()->InitializePresentRewards(given, &IAcquisitionChannel::Default, nullptr, true));
    Step(3);
    EXPECT_TRUE(Shows("Popup/Content/Chest"));
    EXPECT_TRUE(Shows("Popup/Content/Chest/TapHint"));
    EXPECT_EQ(Inventory()->Unpackables().ToVector().size(), 1u) << "The lock chest comes first, whatever the order.";
    EXPECT_EQ(Inventory()->Unpackables().ToVector()[0]->Key(), "chest_wood");
    const RewardAmounts lockChest = Popup()->CurrentChestRewards();
    const float lockGems = lockChest.GetOrDefault(Resource("gem"));
    EXPECT_GE(lockGems, 5.0f);
    EXPECT_LE(lockGems, 10.0f);
    EXPECT_EQ(lockChest.GetOrDefault(Resource("mana_global")), 2.0f);
    EXPECT_EQ(Count("gem"), gems + static_cast<int>(lockGems)) << "Claimed once, as the chest is opened.";

    // However fast the taps, one chest opens once and no click stays locked.
    Hand(*this).Tap("Popup/Content/Chest/Button");
    Hand(*this).Tap("Popup/Content/Chest/Button");
    Hand(*this).Tap("Popup/Content/Chest/Button");
    StepSeconds(1.0f);
    EXPECT_FALSE(Shows("Popup/Content/Chest/TapHint"));
    StepSeconds(3.0f);
    EXPECT_TRUE(Inventory()->Unpackables().ToVector().empty()) << "The wooden chest is next.";
    const RewardAmounts woodChest = Popup()->CurrentChestRewards();
    EXPECT_EQ(woodChest.GetOrDefault(Resource("gem")), 3.0f);
    EXPECT_EQ(Count("gem"), gems + static_cast<int>(lockGems) + 3);

    OpenTheChest();
    EXPECT_TRUE(Shows("Popup/Content/Collect"));
    EXPECT_FALSE(Shows("Popup/Content/Chest"));
    RewardAmounts everything = given;
    AddRewards(everything, lockChest);
    AddRewards(everything, woodChest);
    ASSERT_EQ(Popup()->AddedRewards().size(), static_cast<size_t>(everything.Count()));
    EXPECT_EQ(Listed().front(), Format("{0}x", 2.0f + lockGems + 3.0f)) << "One entry for all the gems.";
    EXPECT_EQ(Find("Popup/Content/Grid")->GetTransform()->LocalScale().x, 1.25f);

    bool claimed = false;
    Popup()->OnRewardsClaimedAsObservable().Subscribe(this, [&claimed] { claimed = true; });
    Hand(*this).Tap("Popup/Content/Collect");
    StepSeconds(1.0f);
    EXPECT_TRUE(claimed);
    EXPECT_EQ(Count("gem"), gems + static_cast<int>(lockGems) + 3) << "Showing the list grants nothing more.";
}

TEST_F(RewardPopupTest, ASingleResourceLeavesItToTheCounterButAPatronIsListed) {
    RewardAmounts gems;
    AddReward(gems, Resource("gem"), 4.0f);
    EXPECT_FALSE(Popup()->InitializePresentRewards(gems, &IAcquisitionChannel::Default, nullptr, false));
    Step(3);
    EXPECT_FALSE(Popup()->GetObject()->IsActiveSelf());

    Popup()->GetObject()->SetActive(true);
    Find<UINavigationStack>("Screen")->Push(Find<UIStackableContainer>("Popup"));
    Step();
    Ref<PatronDefinition> maple;
    ASSERT_TRUE(Config()->Content()->Patrons()->TryGetPatron("maple", maple));
    RewardAmounts patron;
    AddReward(patron, maple->Config().As<IRewardable>(), 1.0f);
    EXPECT_TRUE(Popup()->InitializePresentRewards(patron, &IAcquisitionChannel::Default, nullptr, false));
    StepSeconds(1.0f);
    EXPECT_EQ(Listed().size(), 1u);
    EXPECT_TRUE(Shows("Popup/Content/Collect"));
}

// A rank of a patron and gems lists no mana, and a list of a patron and experience no counter at all.
TEST_F(RewardPopupTest, ThePopupShowsItsOwnCountersOfWhatItGrantsAndNoOthers) {
    Ref<PatronDefinition> maple;
    ASSERT_TRUE(Config()->Content()->Patrons()->TryGetPatron("maple", maple));
    ASSERT_TRUE(RewardUtility::TryClaim(Resource("gem"), 15, &IAcquisitionChannel::Default));
    RewardAmounts rank;
    AddReward(rank, maple->Config().As<IRewardable>(), 1.0f);
    AddReward(rank, Resource("gem"), 15.0f);
    EXPECT_TRUE(Popup()->InitializePresentRewards(rank, &IAcquisitionChannel::Default, nullptr, false));
    StepSeconds(1.0f);
    EXPECT_TRUE(Shows("Popup/Counters/Gems"));
    EXPECT_FALSE(Shows("Popup/Counters/Mana"));
    EXPECT_EQ(Find<ResourceIndicator>("Popup/Counters/Gems")->CurrentValue(), Count("gem") - 15)
        << "shown, it still counts the gems in from what was held";

    Hand(*this).Tap("Popup/Content/Collect");
    StepSeconds(1.0f);
    Popup()->GetObject()->SetActive(true);
    Find<UINavigationStack>("Screen")->Push(Find<UIStackableContainer>("Popup"));
    Step();
    RewardAmounts quest;
    AddReward(quest, maple->Config().As<IRewardable>(), 1.0f);
    AddReward(quest, Config()->Progression()->PlayerXP()->Config().As<IRewardable>(), 30.0f);
    EXPECT_TRUE(Popup()->InitializePresentRewards(quest, &IAcquisitionChannel::Default, nullptr, false));
    StepSeconds(1.0f);
    EXPECT_FALSE(Shows("Popup/Counters/Gems"));
    EXPECT_FALSE(Shows("Popup/Counters/Mana"));
}

TEST_F(RewardPopupTest, HeldTokensGoToTheChosenPatronThroughThePicker) {
    Ref<PatronDefinition> maple;
    ASSERT_TRUE(Config()->Content()->Patrons()->TryGetPatron("maple", maple));
    ASSERT_TRUE(RewardUtility::TryClaim(maple->Config().As<IRewardable>(), 1, &IAcquisitionChannel::Default));
    const Ref<IPatronSaveData> record = Inventory()->GetPatron("maple");
    const int tokens = record->CurrentTokens();
    Hold("keepsake");
    Hold("keepsake");

    EXPECT_TRUE(Popup()->InitializePresentRewards({}, &IAcquisitionChannel::Default, nullptr, true));
    Step();
    EXPECT_TRUE(Shows("Popup/GiveTokens"));
    Hand(*this).Tap("Popup/GiveTokens/Panel/Choose");
    Hand(*this).Tap("Popup/GiveTokens/Panel/Choose");
    Step(3);
    const Handle<PatronTokenRewarder> picker = Find<PatronTokenRewarder>("PatronTokenPicker(Clone)");
    EXPECT_EQ(picker->TokenQuantity(), 10);
    EXPECT_EQ(Find<Text>("PatronTokenPicker(Clone)/Panel/Header")->GetText(), "You have 10 friendship tokens to give");

    // A card of a patron at the highest level cannot be chosen.
    const Ref<IPatronSaveData> maxed = New<PatronSaveData>();
    maxed->SetLevel(Config()->Progression()->MaxPatronLevel());
    PatronWorkerUIEventBroadcaster::Publish(OnPatronUISelectedEventData{{}, maple, maxed, nullptr});
    EXPECT_FALSE(picker->HasChoice());
    PatronWorkerUIEventBroadcaster::Publish(OnPatronUISelectedEventData{{}, maple, record, nullptr});
    Step();
    EXPECT_EQ(Find<Text>("PatronTokenPicker(Clone)/Panel/Confirm")->GetText(), "Give 10 tokens to Maple");

    Hand(*this).Tap("PatronTokenPicker(Clone)/Panel/Give");
    picker->OnConfirm(nullptr);
    Step(2);
    EXPECT_EQ(record->CurrentTokens(), tokens + 10) << "Every token, once.";
    EXPECT_TRUE(Inventory()->Unpackables().ToVector().empty());
    ASSERT_TRUE(StepUntil([this] { return Shows("PatronTokenPicker(Clone)/TapAnywhere"); })) << "The tokens fly.";
    Hand(*this).Tap("PatronTokenPicker(Clone)/TapAnywhere");
    StepSeconds(1.0f);
    EXPECT_FALSE(picker);
    EXPECT_FALSE(Popup()->GetObject()->IsActiveSelf()) << "Nothing else to show: the popup closed.";
}

TEST_F(RewardPopupTest, ThePickerListsTheCardsThatCanTakeTokensAndFillsTheChosenGaugeOnce) {
    for (const std::string key : {"maple", "corvin"}) {
        Ref<PatronDefinition> patron;
        ASSERT_TRUE(Config()->Content()->Patrons()->TryGetPatron(key, patron));
        ASSERT_TRUE(RewardUtility::TryClaim(patron->Config().As<IRewardable>(), 1, &IAcquisitionChannel::Default));
    }
    Inventory()->GetPatron("corvin")->SetLevel(Config()->Progression()->MaxPatronLevel());
    const Ref<IPatronSaveData> maple = Inventory()->GetPatron("maple");
    const int tokens = maple->CurrentTokens();
    Hold("keepsake");
    Hold("keepsake");
    EXPECT_TRUE(Popup()->InitializePresentRewards({}, &IAcquisitionChannel::Default, nullptr, true));
    Step();
    Hand(*this).Tap("Popup/GiveTokens/Panel/Choose");
    Step(3);
    const Handle<PatronTokenRewarder> picker = Find<PatronTokenRewarder>("PatronTokenPicker(Clone)");
    const Handle<PatronTokenCardList> list = Find<PatronTokenCardList>("PatronTokenPicker(Clone)/Panel/Cards");
    ASSERT_EQ(list->Cards().size(), 1u) << "A patron at the highest level gets no card.";
    const Handle<PatronCardCellContainer> card = list->Cards().front();
    EXPECT_EQ(card->PatronDefinition()->Key(), "maple");
    EXPECT_TRUE(card->IsUnLocked());
    EXPECT_EQ(Find<Text>(card->GetObject()->Path() + "/Plate/Name")->GetText(), "Maple");

    Hand(*this).Tap(card->GetObject()->Path());
    Step(2);
    EXPECT_TRUE(picker->HasChoice());
    EXPECT_EQ(Find<Text>("PatronTokenPicker(Clone)/Panel/Confirm")->GetText(), "Give 10 tokens to Maple");
    Hand(*this).Tap("PatronTokenPicker(Clone)/Panel/Give");
    Hand(*this).Tap("PatronTokenPicker(Clone)/Panel/Give");
    picker->OnConfirm(nullptr);
    EXPECT_EQ(maple->CurrentTokens(), tokens + 10) << "Every token, once, however fast the taps.";
    EXPECT_EQ(card->GetObject()->Parent(), Find("PatronTokenPicker(Clone)/Panel/Chosen"))
        << "The chosen card comes forward.";
    EXPECT_FALSE(Find("PatronTokenPicker(Clone)/Panel/Cards")->IsActiveSelf());
    EXPECT_EQ(picker->TokenGauge(), card->TokenGauge());
    ASSERT_TRUE(StepUntil([this] { return Shows("PatronTokenPicker(Clone)/TapAnywhere"); }));
    StepSeconds(2.0f);
    EXPECT_EQ(card->TokenGauge()->TrueValueLeft(), tokens) << "The gauge moves from the tokens it showed.";
    EXPECT_EQ(Find<Text>(card->TokenGauge()->GetObject()->Path() + "/Count")->GetText(),
              Format("{0} / {1}", 10, card->TokenGauge()->ValueRight()));
    Hand(*this).Tap("PatronTokenPicker(Clone)/TapAnywhere");
    Hand(*this).Tap("PatronTokenPicker(Clone)/TapAnywhere");
    StepSeconds(1.0f);
    EXPECT_FALSE(picker);
    EXPECT_EQ(maple->CurrentTokens(), tokens + 10);
}

TEST_F(RewardPopupTest, TokensAreConvertedWithoutThePickerWhenEveryPatronIsAtTheTop) {
    Ref<PatronDefinition> maple;
    ASSERT_TRUE(Config()->Content()->Patrons()->TryGetPatron("maple", maple));
    ASSERT_TRUE(RewardUtility::TryClaim(maple->Config().As<IRewardable>(), 1, &IAcquisitionChannel::Default));
    Inventory()->GetPatron("maple")->SetLevel(Config()->Progression()->MaxPatronLevel());
    Hold("keepsake");
    const int gems = Count("gem");
    EXPECT_TRUE(Popup()->InitializePresentRewards({}, &IAcquisitionChannel::Default, nullptr, true));
    StepSeconds(1.0f);
    EXPECT_FALSE(Shows("Popup/GiveTokens"));
    EXPECT_EQ(Count("gem"), gems + 1) << "Five tokens are worth a gem.";
    EXPECT_EQ(Listed(), std::vector<std::string>{"1x"}) << "One gem shows its number, as more would.";
}

TEST_F(RewardPopupTest, TheCountersAreSetBackByWhatIsListedSoThatTheFlyingIconsCountThemUp) {
    ASSERT_TRUE(RewardUtility::TryClaim(Resource("vc_potluck"), 2, &IAcquisitionChannel::Default));
    ASSERT_TRUE(RewardUtility::TryClaim(Resource("gem"), 4, &IAcquisitionChannel::Default));
    RewardAmounts granted;
    AddReward(granted, Resource("vc_potluck"), 2.0f);
    AddReward(granted, Resource("gem"), 4.0f);
    EXPECT_TRUE(Popup()->InitializePresentRewards(granted, &IAcquisitionChannel::Default, nullptr, false));
    StepSeconds(1.0f);
    const Handle<ResourceIndicator> gems = Find<ResourceIndicator>("Popup/Counters/Gems");
    EXPECT_EQ(gems->CurrentValue(), Count("gem") - 4);
    EXPECT_EQ(gems->TargetValue(), Count("gem"));
    const Handle<ResourceIndicator> vouchers = Find<ResourceIndicator>("Popup/Counters/Potluck");
    EXPECT_EQ(vouchers->CurrentValue(), Count("vc_potluck")) << "A voucher counter starts from what is held.";
    EXPECT_TRUE(vouchers->canPlayerAfter);
}

TEST_F(RewardPopupTest, TheCountersShowWhatWasHeldBeforeTheRewardsFromTheFirstChestToTheList) {
    const int gems = Count("gem");
    const int mana = Count("mana_global");
    // A bundle as the market grants it, with a chest inside, before it opens the popup that reads the counters.
    Popup()->GetObject()->SetActive(false);
    ASSERT_TRUE(RewardUtility::TryClaim(Resource("gem"), 100, &IAcquisitionChannel::Shop));
    ASSERT_TRUE(RewardUtility::TryClaim(Resource("mana_global"), 10, &IAcquisitionChannel::Shop));
    Hold("chest_wood");
    Hold("chest_lock");
    RewardAmounts bundle;
    AddReward(bundle, Resource("gem"), 100.0f);
    AddReward(bundle, Resource("mana_global"), 10.0f);
    Popup()->GetObject()->SetActive(true);

    std::string shown;
    const auto note = [this, &shown](const std::string& moment) {
        shown += Format("{0} {1}/{2}; ", moment, Find<Text>("Popup/Counters/Gems/Amount")->GetText(),
                        Find<Text>("Popup/Counters/Mana/Amount")->GetText());
    };
    EXPECT_TRUE(Popup()->InitializePresentRewards(bundle, &IAcquisitionChannel::Shop, nullptr, false));
    Step();
    note("first chest");
    Hand(*this).Tap("Popup/Content/Chest/Button");
    StepSeconds(1.5f);
    note("opening");
    StepSeconds(4.0f);
    note("second chest");
    OpenTheChest();
    ASSERT_TRUE(Shows("Popup/Content/Collect"));
    note("list");
    const std::string before = Format("{0}/{1}; ", gems, mana);
    EXPECT_EQ(shown, "first chest " + before + "opening " + before + "second chest " + before + "list " + before)
        << "Never what the save holds with the rewards already in it.";
    EXPECT_EQ(Find<ResourceIndicator>("Popup/Counters/Gems")->TargetValue(), Count("gem"))
        << "The flight counts them in from there.";
}

class RewardPopupWithoutRatesTest : public RewardPopupTest {
protected:
    void SetUp() override {
        AddFile("config/economy.json", R"({"$type": "GameEconomyConfigAsset", "key": "economy", "version": "1"})");
        Open();
    }
};

TEST_F(RewardPopupWithoutRatesTest, TokensWithNothingToBecomeStayAndTheChestsComeNext) {
    Ref<PatronDefinition> maple;
    ASSERT_TRUE(Config()->Content()->Patrons()->TryGetPatron("maple", maple));
    ASSERT_TRUE(RewardUtility::TryClaim(maple->Config().As<IRewardable>(), 1, &IAcquisitionChannel::Default));
    Inventory()->GetPatron("maple")->SetLevel(Config()->Progression()->MaxPatronLevel());
    Hold("keepsake");
    Hold("chest_wood");
    EXPECT_TRUE(Popup()->InitializePresentRewards({}, &IAcquisitionChannel::Default, nullptr, true));
    Step();
    EXPECT_TRUE(Shows("Popup/Content/Chest"));
    ASSERT_EQ(Inventory()->Unpackables().ToVector().size(), 1u);
    EXPECT_TRUE(Inventory()->Unpackables().ToVector()[0].Is<FriendshipTokenData>()) << "The tokens are not lost.";
    OpenTheChest();
    EXPECT_TRUE(Shows("Popup/Content/Collect"));
}

} // namespace

} // namespace Quill::Testing
