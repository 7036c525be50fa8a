/*
 * Plays decoration mode and build mode in the game's own hub: markers, cards, buying, the exchange
 * of gems for missing coins, and the rewards that fly afterwards. The fixture prepares a save,
 * opens the hub on a chosen season and chapter, and enters decoration mode by a tap, after which
 * the tests mix taps with direct calls on the controllers. Results are read in the save, in the
 * interface and in a string of signals, so a step that happens twice shows up in one of them. The
 * hub reads the save as it opens, so whatever must be owned by then goes into the prepare
 * callback.
 */
#include "Engine/Core/Strings/Strings.h"
#include "Engine/IO/Files.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Decorations/DecorationCatalog.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Data/AcquisitionChannel.h"
#include "FW2/Core/Events/ProgressSignals.h"
#include "FW2/Core/Events/ServiceSignals.h"
#include "FW2/Core/Hub/LevelList/VenueSceneLoaders.h"
#include "FW2/Core/Hub/VenueHubController.h"
#include "FW2/Core/Level/Decorations/DecorationDescriptor.h"
#include "FW2/Core/Rules/Spending/CurrencyExchangeUtility.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Resources/ResourceRecords.h"
#include "FW2/Core/Save/Venue/VenueRecords.h"
#include "FW2/Core/Shop/Decorations/DecorationCardSelectionController.h"
#include "FW2/Core/Shop/Decorations/DecorationMarkerSelectionController.h"
#include "FW2/Core/Shop/Decorations/DecorationPurchaser.h"
#include "FW2/Core/Shop/Decorations/DecorationRewardAnimator.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"
#include "FW2/Core/Widgets/Popups/NotEnoughCoinsController.h"
#include "FW2/Support/GameTest.h"
#include "Support/Hand.h"
#include "Support/Placement.h"
#include "Support/SourceTree.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"

namespace Quill::Testing {

namespace {

/// The hub as the game ships it, on the first venue, in decoration mode: the lantern may be built for 150 coins, and
/// the tip jar is locked.
class BuildModeTest : public GameTest {
protected:
    // Opens the hub with nothing prepared. Tests that need another save or other content derive
    // from the class that overrides this.
    void SetUp() override { Open(); }

    /// `prepare` runs on the save before the hub opens.
    void Open(const Function<void()>& prepare = {}) {
        // The game is booted first, then the save is arranged, and the hub is loaded last. Coins
        // are set to 0 before `prepare`, which may set them again. A failed ASSERT in here returns
        // from Open alone and not from the test that called it.
        BootGame();
        PassTodaysLoginCalendar();
        PassFirstSession();
        GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
        SetCoins(0);
        if (prepare) {
            prepare();
        }
        const Ref<VenueHubSceneOptions> options = New<VenueHubSceneOptions>();
        options->SetSeason(Season());
        options->SetChapter(Chapter());
        const Handle<GameSceneInstance> hub =
            GameSceneManager::Instance()
                ->LoadGameScene(GameScene::VenueHub, GameSceneLoadMode::Additive,
                                {{std::string(VenueHubSceneOptions::ParamKey), AnyValue(options)}})
                ->Owner();
        ASSERT_TRUE(StepUntil([&] { return hub->IsInitialized(); }));
        Hand(*this).Tap("Hub/View/Buttons/Decorate");
        ASSERT_TRUE(StepUntil([&] { return Find("Hub/View/DecorationMode")->IsActiveSelf(); }));
        Step(2);
        cards = Find<DecorationCardSelectionController>("Hub/Build");
        // Subscribed at the very end, so what `prepare` acquired or the hub raised while opening
        // does not appear in `signals`.
        GameSessionEventBroadcaster::Subscribe<OnDecorationOwned>(this, [this](const auto&) { signals += "owned "; });
        GameSessionEventBroadcaster::Subscribe<OnDecorationUnlocked>(this,
                                                                     [this](const auto&) { signals += "unlocked "; });
    }

    static Ref<SeasonDefinition> Season() { return Config()->Content()->Seasons()->GetSeason(SampleSeasonKey); }
    static Ref<ICoinData> Coins() {
        Ref<ICoinData> coins;
        Save()->Inventory()->TryGetCoinsForSeason(Season(), coins);
        return coins;
    }
    // Sets the amount outright instead of adding to it, so a test starts from an exact sum.
    static void SetCoins(int quantity) { Save()->Inventory()->SetResource(Season()->Config()->Coin(), quantity); }
    static int Gems() { return CurrencyExchangeUtility::CountHeld(Config()->Content()->UniversalGem()); }
    // A chapter that has earned no fame has no record of it yet, which counts as 0.
    static int Fame() {
        Ref<CountableResourceData> fame;
        return ChapterSave()->TryGetResource(Chapter()->Config()->Fame(), fame) ? fame->Quantity() : 0;
    }
    // Null until the lantern is acquired, so the tests use it directly as the answer to whether it
    // has been built.
    static Ref<IDecorationSaveData> Lantern() {
        Ref<IDecorationSaveData> record;
        ChapterSave()->TryGetDecoration("glow_lantern", record);
        return record;
    }
    // Puts the lantern into the save without a purchase, so no coins are taken. With no look named
    // it keeps the one it comes with; a named look has to be acquired before it can be equipped.
    static void OwnLantern(const std::string& worn = "") {
        Ref<IDecorationSaveData> record;
        ASSERT_TRUE(ChapterSave()->TryAcquireDecoration(
            Chapter()->Config()->Decorations()->GetDecoration("glow_lantern"), &IAcquisitionChannel::Shop, record));
        if (!worn.empty()) {
            Ref<DecorationSkinData> skin;
            ASSERT_TRUE(record->TryAcquireSkin(worn, &IAcquisitionChannel::Shop, skin));
            ASSERT_TRUE(record->TryEquipSkin(std::string_view(worn)));
        }
    }

    bool IsActive(const std::string& path) { return Find(path)->IsActiveSelf(); }
    std::string TextOf(const std::string& path) { return Find<Text>(path)->GetText(); }
    float ModeAlpha() { return Find<CanvasGroup>("Hub/View/DecorationMode")->Alpha(); }
    // Counts the popups in the loaded scenes, which lets a test notice a second one.
    int Popups() { return static_cast<int>(Global<SceneManager>().FindComponents<NotEnoughCoinsController>().size()); }
    /// Counts the fliers that leave, by kind: "fame 10, xp 3".
    void CountFliers() {
        const Handle<ResourceAnimator> fliers = Find<ResourceAnimator>("Hub/View/Fliers");
        // The kind is captured by value because the listeners run long after the loop has ended.
        // The subscriptions are collected in a member so that they last as long as the test
        // object.
        for (const std::string kind : {"fame", "xp", "gem"}) {
            flierSubscriptions += fliers->AddOnResourceSpawnListener(
                kind, fliers, [this, kind](const Handle<SceneObject>& /*icon*/) { ++fliersLeft[kind]; });
        }
    }

    // Icons that have left, by kind. A kind that never flew reads as 0.
    OrderedMap<std::string, int> fliersLeft;
    Subscriptions flierSubscriptions;

    // Waits for build mode to show and then five frames more, so that the cards have been filled
    // before a test reads them.
    void TapLantern() {
        Hand(*this).Tap("DecorationMode/Lantern");
        ASSERT_TRUE(StepUntil([&] { return IsActive("Hub/View/BuildMode"); }));
        Step(5);
    }

    Handle<DecorationCardSelectionController> cards;
    // One word and a space for each signal in the order they came, so a decoration built twice
    // would read "owned unlocked owned unlocked ".
    std::string signals;
};

/// The fame's own picture, as its rewards and the venue's ranks show it.
constexpr std::string_view FameIcon = "crown";

TEST_F(BuildModeTest, ALockedMarkerShowsItsLockAndHintAndOpensNothingWhileAnUnbuiltOneAdvertisesItsRewards) {
    EXPECT_TRUE(IsActive("DecorationMode/TipJar/Pin/Lock"));
    EXPECT_FALSE(IsActive("DecorationMode/TipJar/Pin/Hammer"));
    EXPECT_FALSE(IsActive("DecorationMode/TipJar/Xp"));
    EXPECT_FALSE(IsActive("DecorationMode/TipJar/Fame"));
    EXPECT_EQ(Find<Image>("DecorationMode/TipJar/Pin")->Color(), Color::FromBytes(0x9a, 0x8a, 0xa8));
    EXPECT_EQ(TextOf("DecorationMode/TipJar/Tooltip/Label"), "The tip jar comes with a later season.");
    EXPECT_TRUE(IsActive("DecorationMode/Lantern/Xp")) << "the lantern's first build gives experience and fame";
    EXPECT_TRUE(IsActive("DecorationMode/Lantern/Fame"));
    EXPECT_EQ(Find<Image>("DecorationMode/Lantern/Fame")->Sprite()->AssetName(), FameIcon)
        << "fame wears its own icon, which no star can be taken for";

    Hand(*this).Tap("DecorationMode/TipJar");
    Step(3);
    EXPECT_TRUE(IsActive("DecorationMode/TipJar/Tooltip")) << "its locked press tells how to get it";
    EXPECT_FALSE(IsActive("Hub/View/BuildMode"));
    Hand(*this).Tap("DecorationMode/Lantern");
    EXPECT_TRUE(StepUntil([&] { return IsActive("Hub/View/BuildMode"); })) << "the tip jar's click did not stay locked";

    OwnLantern();
    // The lantern was written into the save directly, so the markers have to read it again before
    // they can show it as built.
    Find<DecorationMarkerSelectionController>("Hub/Build")->Reload();
    EXPECT_FALSE(IsActive("DecorationMode/Lantern/Xp")) << "a built decoration has given its rewards";
}

TEST_F(BuildModeTest, AMarkerTurnsToItsSideByTheTableAndRefusesAFifthSide) {
    using Direction = DecorationMarker::Direction;
    const Handle<DecorationMarker> marker = Find<DecorationMarker>("DecorationMode/Lantern");
    // The icon's rotation is the opposite of the pin's, so the two cancel out and the icon stays
    // upright: 52 and -52 add up to 0 for the right side. That is why the pin is measured by its
    // rotation in the world and the icon by its local one.
    const std::tuple<Direction, float, float, float> rows[] = {
        // direction: icon x, pin rotation, icon and lock rotation
        {Direction::Right, -135.0f, 52.0f, -52.0f},
        {Direction::Left, 135.0f, -52.0f, 52.0f},
        {Direction::Up, 110.0f, 180.0f, -180.0f},
        {Direction::Down, 110.0f, 0.0f, 0.0f},
    };
    for (const auto& [direction, iconX, pinZ, iconZ] : rows) {
        marker->SetDirection(direction);
        EXPECT_FLOAT_EQ(Find("DecorationMode/Lantern/Xp")->GetTransform()->LocalPosition().x, iconX);
        EXPECT_FLOAT_EQ(Find("DecorationMode/Lantern/Fame")->GetTransform()->LocalPosition().x, iconX);
        EXPECT_FLOAT_EQ(Find("DecorationMode/Lantern/Pin")->GetTransform()->Rotation().z, pinZ);
        EXPECT_FLOAT_EQ(Find("DecorationMode/Lantern/Pin/Hammer")->GetTransform()->LocalRotation().z, iconZ);
        EXPECT_FLOAT_EQ(Find("DecorationMode/Lantern/Pin/Lock")->GetTransform()->LocalRotation().z, iconZ);
    }
    // Four sides are handled above, and the value 4 lies past them. The marker must refuse it
    // before changing anything, so it still faces down from the last row.
    EXPECT_THROW(marker->SetDirection(static_cast<Direction>(4)), OutOfRangeError);
    EXPECT_EQ(marker->GetDirection(), Direction::Down) << "a refused side leaves the marker as it was";
}

TEST_F(BuildModeTest, AnUnbuiltDecorationGetsTheFirstBuildCardWithItsRewardsAndPreviewsItsFirstLook) {
    TapLantern();
    EXPECT_TRUE(IsActive("BuildMode/Panel/FirstBuild"));
    EXPECT_FALSE(IsActive("BuildMode/Panel/Skins"));
    EXPECT_EQ(TextOf("BuildMode/Panel/Name"), "Glow-worm Lantern");
    EXPECT_EQ(TextOf("FirstBuild/Slot/Card/Rewards/Fame/Label"), "+500");
    EXPECT_EQ(Find<Image>("FirstBuild/Slot/Card/Rewards/Fame/Icon")->Sprite()->AssetName(), FameIcon)
        << "the 500 are fame, not stars";
    EXPECT_EQ(TextOf("FirstBuild/Slot/Card/Rewards/Xp/Label"), "+120");
    EXPECT_EQ(TextOf("FirstBuild/Slot/Card/Stat/Label"), "+25%");
    EXPECT_TRUE(IsActive("FirstBuild/Slot/Card/Price"));
    // The price stands under the picture, as far in from the card's border, rather than on it.
    const Rect card = WorldRectOf(Find("FirstBuild/Slot/Card"));
    const Rect price = WorldRectOf(Find("FirstBuild/Slot/Card/Price"));
    EXPECT_TRUE(Encloses(card, price));
    // The price's left edge must lie as far inside the card as the picture's does, to within one
    // unit.
    EXPECT_NEAR(price.Min().x - card.Min().x, WorldRectOf(Find("FirstBuild/Slot/Card/Icon")).Min().x - card.Min().x,
                1.0f);
    const Handle<VenueHubController> hub = Find<VenueHubController>("Hub");
    ASSERT_TRUE(hub->PreviewedDecoration());
    // The hub shows the amber look although nothing is owned yet. The preview lives apart from the
    // save, as the missing lantern record after the cancel confirms.
    EXPECT_EQ(hub->PreviewedDecoration()->ActivePreview()->PreviewSkinKey(), "amber");

    Hand(*this).Tap("BuildMode/Panel/Cancel");
    ASSERT_TRUE(StepUntil([&] { return !IsActive("Hub/View/BuildMode"); }));
    EXPECT_FALSE(hub->PreviewedDecoration()) << "leaving build mode drops the preview";
    EXPECT_FLOAT_EQ(ModeAlpha(), 1.0f) << "a cancel leaves at once";
    EXPECT_FALSE(Lantern());
}

TEST_F(BuildModeTest, BuildingWithExactlyThePriceTakesItOnceGrantsTheRewardsOnceAndLeavesAfterTheRewardsFly) {
    SetCoins(150);
    TapLantern();
    // Two clicks are made in advance and handed over without a step between them. The checks in
    // the loop are the same for both rounds: the first takes the 150 coins and grants 500 fame,
    // and the second must change nothing.
    const Ref<UIButtonClickEvent> first = New<UIButtonClickEvent>(Find<UIButton>("BuildMode/Panel/Confirm"));
    const Ref<UIButtonClickEvent> second = New<UIButtonClickEvent>(Find<UIButton>("BuildMode/Panel/Confirm"));
    for (const Ref<UIButtonClickEvent>& click : {first, second}) {
        click->SetResolvers({Handle<IUIResolver>(cards)});
        cards->OnConfirmButtonPressed(click);
        EXPECT_EQ(Coins()->Quantity(), 0);
        EXPECT_EQ(Fame(), 500) << "two taps in one frame build once";
        EXPECT_EQ(signals, "owned unlocked ");
    }
    ASSERT_TRUE(Lantern());
    // A lantern built from the card is recorded under DecorationReward, unlike the one that
    // OwnLantern puts into the save under Shop.
    EXPECT_EQ(Lantern()->AcquisitionChannel(), &IAcquisitionChannel::DecorationReward);
    EXPECT_EQ(Popups(), 0);

    Step(2);
    EXPECT_TRUE(first->IsResolved());
    EXPECT_TRUE(second->IsResolved()) << "no click stays locked";
    EXPECT_FALSE(IsActive("Hub/View/BuildMode"));
    // The look is checked after the time that build mode leaves for the rewards to fly.
    StepSeconds(1.6f);
    EXPECT_TRUE(Find("Hub/View/Decorations/Lantern")->GetComponentInChildren<DecorationView>())
        << "the lantern is built in its amber look";
}

TEST_F(BuildModeTest, ShortOfCoinsTheCardOffersTheGemsForTheRestAndTheExchangeBuildsOnce) {
    SetCoins(100);
    TapLantern();
    EXPECT_EQ(Popups(), 0);
    Hand(*this).Tap("BuildMode/Panel/Confirm");
    // A second confirm follows straight after the tap, before the popup has been seen, and carries
    // no click event.
    cards->OnConfirmButtonPressed(nullptr);
    ASSERT_TRUE(StepUntil([&] { return Popups() == 1; }));
    Step(5);
    EXPECT_EQ(Popups(), 1) << "a second confirm while the popup comes opens no second one";
    const Handle<NotEnoughCoinsController> popup =
        Global<SceneManager>().FindComponents<NotEnoughCoinsController>().front();
    // The price of 150 less the 100 held leaves 50 to find, and 50 coins at 50 a gem cost 1 gem.
    EXPECT_EQ(popup->CoinNeeded(), 50);
    EXPECT_EQ(popup->GemNeeded(), 1) << "at 50 coins a gem";
    EXPECT_EQ(Coins()->Quantity(), 100) << "nothing is taken before the exchange";
    EXPECT_FALSE(Lantern());
    EXPECT_TRUE(IsActive("Hub/View/BuildMode")) << "build mode stays, and its confirm took clicks again";
    EXPECT_EQ(signals, "");

    // Counted before the exchange, since the starting number of gems is the save's own affair.
    const int gems = Gems();
    popup->ExchangeGemsForCoins(nullptr);
    // The repeat comes in the same frame. Had it worked, a second gem would be gone and the
    // signals would read twice.
    popup->ExchangeGemsForCoins(nullptr);
    EXPECT_EQ(Gems(), gems - 1 + 5) << "one gem for the coins, and the player's new second level gives five";
    EXPECT_EQ(Coins()->Quantity(), 0);
    EXPECT_EQ(Fame(), 500);
    EXPECT_EQ(signals, "owned unlocked ");
    Step(2);
    EXPECT_FALSE(IsActive("Hub/View/BuildMode")) << "the cards go a frame later";
    // The venue's decoration mode stays invisible while the rewards fly and returns when the wait
    // is over. A cancel, with nothing to show, skips this.
    EXPECT_FLOAT_EQ(ModeAlpha(), 0.0f);
    StepSeconds(1.6f);
    EXPECT_FLOAT_EQ(ModeAlpha(), 1.0f) << "the venue comes back after the rewards have had their time";
}

/// The hub opened with the lantern owned before, in its moonlit look.
class OwnedBuildModeTest : public BuildModeTest {
protected:
    // Left empty so that the hub does not open before the test has changed the save or the config
    // files. Each test of this class calls Open itself, and `cards` is null until then.
    void SetUp() override {}
};

TEST_F(OwnedBuildModeTest, AnOwnedDecorationGetsACardForEachLookWithTheWornOneSelectedAndConfirmLeavesAtOnce) {
    Open([] { OwnLantern("moonlit"); });
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(Find("Decorations/Lantern/lantern_moonlit(Clone)")); }))
        << "the hub shows the look the lantern wears";
    TapLantern();
    EXPECT_FALSE(IsActive("BuildMode/Panel/FirstBuild"));
    EXPECT_TRUE(IsActive("BuildMode/Panel/Skins"));
    // Writes the five slots as one string, so a single comparison checks that two cards are shown
    // and three are hidden.
    const std::string shown = std::string(IsActive("Skins/Slot1") ? "1" : "-") + (IsActive("Skins/Slot2") ? "2" : "-") +
                              (IsActive("Skins/Slot3") ? "3" : "-") + (IsActive("Skins/Slot4") ? "4" : "-") +
                              (IsActive("Skins/Slot5") ? "5" : "-");
    EXPECT_EQ(shown, "12---");
    EXPECT_EQ(cards->SelectedCard(), Find<DecorationCard>("Skins/Slot2/Card"));
    EXPECT_FALSE(IsActive("Skins/Slot1/Card/Price")) << "the amber look comes with the lantern";
    EXPECT_FALSE(IsActive("Skins/Slot2/Card/Price")) << "and the moonlit one is the player's";

    Hand(*this).Tap("BuildMode/Panel/Confirm");
    ASSERT_TRUE(StepUntil([&] { return !IsActive("Hub/View/BuildMode"); }));
    EXPECT_FLOAT_EQ(ModeAlpha(), 1.0f) << "nothing was bought, so nothing waits";
    EXPECT_EQ(signals, "");
}

TEST_F(OwnedBuildModeTest, MoreLooksThanCardsAreRefusedWithNeitherLayoutShown) {
    Json looks = Json::MakeArray();
    // Six looks are one more than the five slots can hold. The first is marked as the default, and
    // they share one template because the pictures are not looked at.
    for (int index = 0; index < 6; ++index) {
        looks.Add(
            Json::MakeObject({{"key", "look" + std::to_string(index)},
                              {"isDefault", index == 0},
                              {"assets", Json::MakeObject({{"Hub", "@templates/hub/decorations/lantern_amber"}})}}));
    }
    Json lantern = Json::MakeObject({{"$type", "DecorationConfigAsset"}, {"key", "glow_lantern"}});
    lantern.Set("skins", looks);
    // Replaces the lantern's config before Open boots the game, so the hub is built with the six
    // looks.
    AddFile("config/decorations/glow_lantern.json", lantern.Dump());
    Open([] { OwnLantern(); });
    // Caught by hand instead of with EXPECT_THROW, so that the message with its two numbers can be
    // checked too.
    try {
        cards->LoadCards(Find<DecorationMarker>("DecorationMode/Lantern")->Identifier());
        ADD_FAILURE() << "six looks are refused";
    } catch (const NotSupportedError& error) {
        EXPECT_STREQ(error.what(), "We don't support more than 5 skins yet. We have 6.");
    }
    // The refusal must come before either layout is switched on, or the player would face a
    // half-filled panel.
    EXPECT_FALSE(IsActive("BuildMode/Panel/FirstBuild"));
    EXPECT_FALSE(IsActive("BuildMode/Panel/Skins"));
}

TEST_F(BuildModeTest, LeavingDecorationModeSavesTheDecorationsSeenOnceAndPutsOutTheDecorateDot) {
    // The player looks at the venue for a moment, while the hub makes the saves that it asked for as it opened.
    StepSeconds(1.0f);
    int saves = 0;
    // Counting starts after the second has passed, so saves finished by then do not enter the
    // total, which must come to exactly one.
    PlayerDataEventBroadcaster::Subscribe<OnPlayerDataSavingEvent>(this, [&](const auto&) { ++saves; });
    EXPECT_EQ(ChapterSave()->SeenDecorations(), ChapterSave()->AvailableDecorations()) << "decoration mode saw them";
    Hand(*this).Tap("Picker/Done");
    ASSERT_TRUE(StepUntil([&] { return IsActive("Hub/View/Buttons"); }));
    // The saves that the hub asked for as it opened may still be under way: this one begins once they are done.
    EXPECT_TRUE(StepUntil([&] { return saves == 1 && !IsActive("Buttons/Decorate/Dot/Dot"); }, 30));
    // A few frames more, in which a second save for the same visit would show itself.
    Step(5);
    EXPECT_EQ(saves, 1);

    Hand(*this).Tap("Hub/View/Buttons/Decorate");
    ASSERT_TRUE(StepUntil([&] { return IsActive("Hub/View/DecorationMode"); }));
    Step(2);
    Hand(*this).Tap("Picker/Done");
    ASSERT_TRUE(StepUntil([&] { return IsActive("Hub/View/Buttons"); }));
    Step(5);
    EXPECT_EQ(saves, 1) << "nothing new was seen the second time";
}

TEST_F(OwnedBuildModeTest, ALookThePlayerLacksShowsItsPriceOnItsCard) {
    // No look is named, so the lantern wears the amber one it comes with and the moonlit one is
    // still for sale.
    Open([] { OwnLantern(); });
    TapLantern();
    EXPECT_EQ(cards->SelectedCard(), Find<DecorationCard>("Skins/Slot1/Card")) << "the amber look is worn";
    EXPECT_FALSE(IsActive("Skins/Slot1/Card/Price"));
    EXPECT_TRUE(IsActive("Skins/Slot2/Card/Price"));
    Hand(*this).Tap("Skins/Slot2");
    Step(3);
    const Handle<DecorationDescriptor> lantern = Find<DecorationDescriptor>("Decorations/Lantern");
    ASSERT_TRUE(lantern->ActivePreview());
    EXPECT_EQ(lantern->ActivePreview()->PreviewSkinKey(), "moonlit") << "a tap on a card tries its look on the venue";
}

TEST_F(BuildModeTest, ACardGivenTwoLooksQuicklyKeepsOnlyTheIconOfTheLast) {
    TapLantern();
    const Handle<DecorationCard> card = Find<DecorationCard>("Skins/Slot1/Card");
    const DecorationIdentifier& lantern = Find<DecorationMarker>("DecorationMode/Lantern")->Identifier();
    const Ref<DecorationConfig> config = lantern.Config();
    // Two looks are set without a step between them, so the first icon is still on its way when
    // the second is asked for. Whichever arrives late must not stay on the card.
    card->SetContent(lantern, config->GetSkin("amber"));
    card->SetContent(lantern, config->GetSkin("moonlit"));
    Step(5);
    // Inactive objects are included because the lantern is unbuilt, and for an unbuilt decoration
    // the panel holding this card is hidden.
    const std::vector<Handle<DecorationIcon>> icons = card->GetComponentsInChildren<DecorationIcon>(Inactive::Include);
    ASSERT_EQ(icons.size(), 1u) << "the first icon, late, was thrown away";
    EXPECT_EQ(icons.front()->GetObject()->Name(), "lantern_moonlit_icon(Clone)");
    EXPECT_EQ(card->ActiveIcon(), icons.front());

    card->SetContent(lantern, config->GetSkin("moonlit"));
    Step(3);
    // Comparing with the icon found earlier shows that the same instance was kept and not loaded a
    // second time.
    EXPECT_EQ(card->ActiveIcon(), icons.front()) << "the same pair again only refreshes";
}

TEST_F(BuildModeTest, TheRewardAnimatorHoldsTheWaitingStepUntilTheFliersLandAndTheDelayHasPassed) {
    const Handle<DecorationRewardAnimator> animator = Find<DecorationRewardAnimator>("Hub/Build");
    CountFliers();
    int ran = 0;
    // `ran` counts the steps that were let through. This one passes at once and makes it 1; the
    // next two are held until the fliers have landed and the delay is over, which makes it 3.
    animator->WaitForRewardAnimation([&] { ++ran; });
    EXPECT_EQ(ran, 1) << "with nothing tracked the step runs at once";

    OnDecorationUnlocked unlocked;
    unlocked.definition = Chapter()->Config()->Decorations()->GetDecoration("glow_lantern");
    // The signal is published by hand without building anything, so what follows is the animator's
    // answer to the signal alone.
    GameSessionEventBroadcaster::Publish(unlocked);
    EXPECT_EQ(Join(",", {animator->ActiveRewardKeys().begin(), animator->ActiveRewardKeys().end()}), "fame,xp");
    animator->WaitForRewardAnimation([&] { ++ran; });
    ASSERT_TRUE(StepUntil([&] { return !animator->IsRewardAnimationPending(); }));
    EXPECT_TRUE(animator->IsCompletionDelayPending()) << "the last icons of both kinds have landed";
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(fliersLeft["fame"], 10) << "one fame icon for each 50 of 500";
    EXPECT_EQ(fliersLeft["xp"], 3) << "and three for 120 experience";
    // Added during the delay, after the last icon has landed. It must join the step that already
    // waits instead of running at once.
    animator->WaitForRewardAnimation([&] { ++ran; });
    StepSeconds(0.35f);
    EXPECT_EQ(ran, 3) << "both waiting steps run once the delay has passed";

    OnPlayerLevelUpReward gems;
    gems.resourceKey = "GEM";
    gems.resourceQuantity = 20;
    GameSessionEventBroadcaster::Publish(gems);
    // Two rewards are published but not claimed, so they stay tracked and no gem leaves in the
    // second that follows.
    GameSessionEventBroadcaster::Publish(gems);
    StepSeconds(1.0f);
    EXPECT_EQ(fliersLeft["gem"], 0) << "level-up rewards wait for the window's claim";
    animator->WaitForRewardAnimation([&] { ++ran; });
    // Disabling forgets both gem rewards and the step that waits on them. The count of 12 further
    // down would be 24 if the first pair were still tracked.
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_FALSE(animator->IsRewardAnimationPending()) << "disabling drops what was tracked";
    GameSessionEventBroadcaster::Publish(gems);
    GameSessionEventBroadcaster::Publish(gems);
    GameSessionEventBroadcaster::Publish(OnLevelUpRewardClaimed());
    StepSeconds(3.0f);
    // A reward of 20 flies as 6 icons: five for the first 5, and one for the single full ten in
    // the 15 that remain.
    EXPECT_EQ(fliersLeft["gem"], 12) << "two rewards of 20 fly as one burst of six and six";
    EXPECT_EQ(ran, 3) << "the step that waited when the animator was disabled never runs";
}

TEST_F(OwnedBuildModeTest, ARateOfNoCoinsAGemOffersNoExchangeRatherThanDividingByIt) {
    std::string economy = Files::ReadText(SourcePath("content/config/economy.json"));
    const std::string rate = R"("@config/resources/coin_s1", "quantity": 50)";
    // The text must be found before it is replaced, since replacing at npos would throw. A change
    // of the shipped rate therefore fails here, where the cause is plain.
    ASSERT_NE(economy.find(rate), std::string::npos);
    economy.replace(economy.find(rate), rate.size(), R"("@config/resources/coin_s1", "quantity": 0)");
    // Takes the place of the shipped economy before the game is booted, so the popup works out its
    // offer from a rate of 0.
    AddFile("config/economy.json", economy);
    Open([] { SetCoins(100); });
    TapLantern();
    Hand(*this).Tap("BuildMode/Panel/Confirm");
    ASSERT_TRUE(StepUntil([&] { return Popups() == 1; }));
    const Handle<NotEnoughCoinsController> popup =
        Global<SceneManager>().FindComponents<NotEnoughCoinsController>().front();
    EXPECT_EQ(popup->CoinNeeded(), 50);
    // With a rate of 0 no number of gems could cover the 50 coins, and 0 here means that there is
    // no offer. It must not be read as a free exchange, so the call below leaves gems, coins and
    // the lantern as they were.
    EXPECT_EQ(popup->GemNeeded(), 0);
    const int gems = Gems();
    popup->ExchangeGemsForCoins(nullptr);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(Coins()->Quantity(), 100);
    EXPECT_FALSE(Lantern());
}

TEST(DecorationRewardAnimatorAmounts, ALevelUpRewardFliesOneIconForEachUpToFiveThenOneForEachTenMore) {
    // Part of a unit still earns an icon, so 0.5 gives 1. Above five, only full tens count: 6
    // stays at 5, 15 gives 5 + 1 = 6, and 100 gives 5 + 9 = 14, because the 95 left over hold nine
    // full tens.
    const std::pair<float, int> cases[] = {{0.0f, 0}, {0.5f, 1}, {5.0f, 5}, {6.0f, 5}, {15.0f, 6}, {100.0f, 14}};
    for (const auto& [amount, icons] : cases) {
        EXPECT_EQ(DecorationRewardAnimator::GetAmountToAnimate(amount), icons) << amount;
    }
}

} // namespace

} // namespace Quill::Testing
