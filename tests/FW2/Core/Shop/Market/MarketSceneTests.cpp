/*
 * The market screen is run whole, with a local store standing behind its purchases, and checked
 * for what it shows, what it grants and when it lets the player buy again. Helpers reduce a
 * bundle's config, its card, the change in the save and the reward popup to sorted lists of short
 * texts, so that any two can be compared directly. Tests open the market on a section, tap objects
 * by their scene path and step time until animations and store answers have run. Cards are found
 * by their listing's label, such as "Gem.Pouch_Listing_50", so a change to a key or quantity in
 * the config also changes the paths used here.
 */
#include "Engine/Core/Global.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/IO/Files.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Localization.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/Bundles/BundleConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/Patrons/PatronContentConfigs.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Shop/StoreListingKinds.h"
#include "FW2/Core/Economy/Packs/BundledContent.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Shop/GameShopConfig.h"
#include "FW2/Core/Economy/Shop/StoreListingDefinition.h"
#include "FW2/Core/Economy/Shop/StoreListingSection.h"
#include "FW2/Core/Save/CharacterAcquisition.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Shop/Market/MarketCellDataProvider.h"
#include "FW2/Core/Shop/Market/MarketInfoBoxController.h"
#include "FW2/Core/Shop/Market/MarketListingCellContainer.h"
#include "FW2/Core/Shop/Market/MarketNavigationButton.h"
#include "FW2/Core/Shop/Market/MarketPurchaseEvents.h"
#include "FW2/Core/Shop/Market/MarketStoreListingView.h"
#include "FW2/Purchasing/PurchasingService.h"
#include "FW2/Purchasing/StoreListingPurchaseDistributor.h"
#include "FW2/Support/GameTest.h"
#include "Platform/LocalStoreBilling.h"
#include "Support/Hand.h"
#include "Support/Placement.h"
#include "Support/SourceTree.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::FW2 {
namespace {

/// Every bundle that the shop sells, in every section, each with its section's listings before its sub-sections'.
std::vector<Ref<IStoreListingDefinition>> BundleListings(const Ref<StoreListingSectionCatalog>& sections) {
    std::vector<Ref<IStoreListingDefinition>> bundles;
    if (!sections) {
        // A section without sub-sections passes an empty catalog to the recursive call, and this
        // is where that branch ends.
        return bundles;
    }
    for (const Ref<StoreListingSectionDefinition>& section : sections->Sections()) {
        const Ref<StoreListingSectionConfig> config = section->Config();
        // A section may hold only sub-sections; its missing catalog is skipped and the walk still
        // goes down below it.
        if (const Ref<StoreListingCatalog> listings = config->StoreListings()) {
            std::ranges::copy_if(listings->StoreListings(), std::back_inserter(bundles),
                                 [](const Ref<IStoreListingDefinition>& listing) {
                                     return listing->Config().Is<BundleStoreListingConfig>();
                                 });
        }
        std::ranges::copy(BundleListings(config->SubSections()), std::back_inserter(bundles));
    }
    return bundles;
}

// The listing must be a bundle's, as those gathered by BundleListings are; the result of the cast
// is used unchecked.
Ref<BundleConfig> BundleOf(const Ref<IStoreListingDefinition>& listing) {
    return listing->Config().Cast<BundleStoreListingConfig>()->Content();
}

/// The card's row of an entry's kind, or none for a kind that no row shows and no purchase grants.
std::string RowOf(const Ref<IBundledContentConfig>& entry) {
    // These names have to stay the same as the row objects under a card's "Rewards" and the names
    // used by GainsAsRows, since the lists are compared as plain text.
    if (entry.Is<BundledGemsConfig>()) {
        return "Gems";
    }
    if (entry.Is<BundledCoinsConfig>()) {
        return "Coins";
    }
    if (entry.Is<BundledManaConfig>()) {
        return "Mana";
    }
    if (entry.Is<BundledChestsConfig>()) {
        return "Chests";
    }
    return entry.Is<BundledPatronConfig>() ? "Patron" : "";
}

/// How many of it a purchase grants, as the card writes it, and a patron by her name: "Gems 100", "Patron Ysolde". An
/// entry of another kind is told by its content's key.
std::vector<std::string> EntriesOf(const Ref<BundleConfig>& bundle) {
    std::vector<std::string> entries;
    for (const Ref<IBundledContentDefinition>& definition : bundle->Contents()) {
        const Ref<IBundledContentConfig> entry = definition->Config();
        // Empty for an entry that has no quantity, which is then written with a count of 0.
        const Ref<IHasQuantity> counted = entry.As<IHasQuantity>();
        const std::string row = RowOf(entry);
        if (const Ref<PatronConfig> patron = entry->UntypedContent().As<PatronConfig>()) {
            entries.push_back(row + " " + patron->ShortName().GetLocalizedString());
        } else {
            // An entry with no row still goes into the list under its key, so a bundle with
            // content the card cannot show fails the comparison and is not passed over.
            entries.push_back((row.empty() ? entry->Key() : row) + " " +
                              std::to_string(counted ? counted->Quantity() : 0));
        }
    }
    // The card, the config and the save each have their own order; sorting all of them the same
    // way leaves only differences of content.
    std::ranges::sort(entries);
    return entries;
}

/// The same in the store's words: "100 gems", "1 wooden chest", "ysolde".
std::vector<std::string> WordedEntriesOf(const Ref<BundleConfig>& bundle) {
    std::vector<std::string> entries;
    for (const Ref<IBundledContentDefinition>& definition : bundle->Contents()) {
        const Ref<IBundledContentConfig> entry = definition->Config();
        const Ref<IHasQuantity> counted = entry.As<IHasQuantity>();
        const Ref<IHasLocalizedNames> named = entry->UntypedContent().As<IHasLocalizedNames>();
        if (entry.Is<BundledPatronConfig>()) {
            // A patron is a single person, so the store's text is searched for her name without a
            // count.
            entries.push_back(ToLower(named->ShortName().GetLocalizedString()));
        } else {
            entries.push_back(std::to_string(counted ? counted->Quantity() : 0) + " " +
                              ToLower(named ? named->FullName().GetLocalizedString() : entry->Key()));
        }
    }
    // Left unsorted, because each entry is looked for separately in the description.
    return entries;
}

/// What the player holds of everything that a purchase can grant.
struct Holdings {
    // Holds an entry for every resource in the catalog, zeros included, so that two snapshots have
    // the same keys and can be read with at().
    std::map<std::string, int> resources;
    // Unopened chests of every kind together; opening one lowers the count and raises whatever it
    // gave.
    int chests = 0;
    // Names in the language selected when the snapshot was taken, so two snapshots compare
    // properly only if the language has not changed in between.
    std::set<std::string> patrons;
};

// Reads the save as it stands now. A test takes one snapshot before a purchase and one after it,
// and works from the difference.
Holdings HoldingsNow() {
    const Ref<IGameConfig> config = Testing::GameTest::Config();
    const Ref<IPlayerInventoryData>& inventory = Testing::GameTest::Save()->Inventory();
    Holdings holdings;
    for (const Ref<IResourceDefinition>& resource : config->Content()->Resources()->Resources()) {
        holdings.resources[resource->Key()] = inventory->CountResource(resource);
    }
    holdings.chests = static_cast<int>(inventory->Unpackables().ToVector().size());
    for (const Ref<PatronDefinition>& patron : config->Content()->Patrons()->Definitions()) {
        if (PatronDataUtility::IsPatronAcquired(inventory, patron)) {
            holdings.patrons.insert(patron->Config()->ShortName().GetLocalizedString());
        }
    }
    return holdings;
}

/// What the save gained, named as the card's rows name it, and any other resource by its key.
std::vector<std::string> GainsAsRows(const Holdings& before, const Holdings& after) {
    const Ref<IGameContentConfig> content = Testing::GameTest::Config()->Content();
    std::vector<std::string> gains;
    for (const Ref<IResourceDefinition>& resource : content->Resources()->Resources()) {
        const int gained = after.resources.at(resource->Key()) - before.resources.at(resource->Key());
        // Only an unchanged resource is left out. A loss stays in the list as a negative figure,
        // such as "Gems -10", and so fails a comparison with what a bundle promises.
        if (gained == 0) {
            continue;
        }
        // Gems and coins are told by their type, but mana by comparing keys with the game's
        // universal mana, which may be absent from the config.
        const bool isMana = content->UniversalMana() && resource->Key() == content->UniversalMana()->Key();
        const std::string row = resource.Is<GemDefinition>()    ? "Gems"
                                : resource.Is<CoinDefinition>() ? "Coins"
                                : isMana                        ? "Mana"
                                                                : resource->Key();
        gains.push_back(row + " " + std::to_string(gained));
    }
    if (after.chests != before.chests) {
        gains.push_back("Chests " + std::to_string(after.chests - before.chests));
    }
    for (const std::string& patron : after.patrons) {
        if (!before.patrons.contains(patron)) {
            gains.push_back("Patron " + patron);
        }
    }
    std::ranges::sort(gains);
    return gains;
}

/// The same as the reward popup's frames write it: "103x", and a patron by her name.
std::vector<std::string> GainsAsFrames(const Holdings& before, const Holdings& after) {
    // A frame shows no resource name in its figure, so only the amounts are compared: going from
    // 20 to 123 gives "103x". Chests are left out because the popup has opened them by then, and
    // their contents are already among the resources and patrons.
    std::vector<std::string> gains;
    for (const auto& [key, held] : after.resources) {
        if (held != before.resources.at(key)) {
            gains.push_back(std::to_string(held - before.resources.at(key)) + "x");
        }
    }
    for (const std::string& patron : after.patrons) {
        if (!before.patrons.contains(patron)) {
            gains.push_back(patron);
        }
    }
    // Sorted as text, so "103x" comes before "50x"; Frames sorts the same way, which is all the
    // comparison needs.
    std::ranges::sort(gains);
    return gains;
}

/// The market screen of the sample game, opened on its own.
class MarketSceneTest : public Testing::GameTest {
protected:
    // The language is chosen after the boot and before the market loads, so the screen is built in
    // it. The section travels in the scene's options, as the one the market opens on. The function
    // returns void because ASSERT_TRUE can only be used in a function that does.
    void Open(const std::string& section, std::string_view locale = Localization::DefaultLocale) {
        BootGame();
        Global<Localization>().SelectLocale(locale);
        const Ref<MarketSceneOptions> options = New<MarketSceneOptions>();
        options->SetFocusedSection(section);
        const Handle<GameSceneInstance> market =
            GameSceneManager::Instance()
                ->LoadGameScene(GameScene::Market, GameSceneLoadMode::Additive,
                                {{std::string(MarketSceneOptions::ParamKey), AnyValue(options)}})
                ->Owner();
        ASSERT_TRUE(StepUntil([&] { return market->IsInitialized(); }));
        // Being initialised is not the end of the opening; the extra second lets the screen come
        // to rest before a test taps or measures.
        StepSeconds(1.0f);
    }

    // The tests' billing port must be the local store, since the cast is followed without a check.
    // Through it a test picks the store's answer and reads how many purchases were started and
    // finished.
    static Platform::LocalStoreBilling& Store() {
        return *FindPort<IStoreBilling>().Cast<Platform::LocalStoreBilling>();
    }

    int Gems() const { return Save()->Inventory()->CountResource(Config()->Content()->UniversalGem()); }
    // Coins belong to a season, unlike gems, so the count is taken for the season last visited.
    int Coins() const {
        Ref<ISeasonDefinition> season;
        GameSessionUtility::GetLastVisitedSeasonDefinition(season);
        return Save()->Inventory()->GetCoinsForSeason(season);
    }

    /// Opens the market on the page, with the local store started and answering every purchase with `outcome`.
    void OpenWithStore(const std::string& section, Platform::LocalStoreOutcome outcome,
                       std::string_view locale = Localization::DefaultLocale) {
        Open(section, locale);
        // The store starts on its own time, and the answer is set only once it is ready.
        ASSERT_TRUE(StepUntil([] { return PurchasingService::Instance()->IsStoreInitialized(); }));
        Store().SetOutcome(outcome);
    }

    // Steps a full second after the touch, long enough to pass over brief states. Tests that look
    // at the moment right after a touch use Hand directly.
    void Tap(const std::string& target) {
        Testing::Hand(*this).Tap(target);
        StepSeconds(1.0f);
    }

    std::string Header() const { return Find<Text>("InfoBox/Panel/Header")->GetText(); }
    // True while the card still keeps its purchase click and so takes no further one.
    bool Holds(const std::string& cell) const { return Find<MarketListingCellContainer>(cell)->HoldsPurchaseClick(); }

    /// The rows that a bundle's card shows, each with its text: "Gems 100", "Patron Ysolde".
    std::vector<std::string> CardRows(const std::string& card) const {
        std::vector<std::string> rows;
        for (const char* row : {"Gems", "Coins", "Mana", "Chests", "Patron"}) {
            // The row's object is looked up first, so a row that is not found is simply left out
            // and its label is never asked for.
            const Handle<SceneObject> shown = Global<SceneManager>().FindObject(card + "/Rewards/" + row);
            if (shown) {
                rows.push_back(std::string(row) + " " + Find<Text>(card + "/Rewards/" + row + "/Label")->GetText());
            }
        }
        std::ranges::sort(rows);
        return rows;
    }

    /// What the reward popup's frames say, a figure or a name each.
    std::vector<std::string> Frames() const {
        std::vector<std::string> frames;
        for (const Handle<Text>& text : Global<SceneManager>().FindComponents<Text>()) {
            const std::string path = text->GetObject()->Path();
            // The path narrows every text in the loaded scenes to those inside the popup's reward
            // frames, leaving out its title, its buttons and the market behind it.
            const bool isFrames = path.find("RewardPopup(Clone)/Content/Grid/RewardFrame(Clone)/") != std::string::npos;
            if (isFrames && (path.ends_with("/Amount") || path.ends_with("/Name"))) {
                frames.push_back(text->GetText());
            }
        }
        std::ranges::sort(frames);
        return frames;
    }

    std::string Names(const std::string& page) const {
        std::string names;
        for (const Handle<IUICell>& cell : Find<MarketCellDataProvider>(page)->Cells()) {
            const Handle<MarketListingCell> listing = cell.As<MarketListingCell>();
            // A cell that is not a listing is written as "section". The order is kept, because the
            // order of a page is part of what is tested.
            names += (names.empty() ? "" : " ") + (listing ? listing->Data()->GetContainerLabel() : "section");
        }
        return names;
    }
};

TEST_F(MarketSceneTest, BoughtGemsLandOnceAndFlyToTheirCounter) {
    Open("gems");
    ASSERT_TRUE(StepUntil([] { return PurchasingService::Instance()->IsStoreInitialized(); }));
    const int gems = Save()->Inventory()->CountResource(Config()->Content()->UniversalGem());
    Testing::Hand(*this).Tap("Gem.Pouch_Listing_50/Buy");
    // Leaves time for the purchase, the grant and the flight, after which the save and the counter
    // must agree; a grant given twice would show as 100 more.
    StepSeconds(3.0f);
    EXPECT_EQ(Save()->Inventory()->CountResource(Config()->Content()->UniversalGem()), gems + 50);
    EXPECT_EQ(Find<Text>("Top/Gems/Amount")->GetText(), std::to_string(gems + 50));
}

TEST_F(MarketSceneTest, ABundleOfGemsAloneFliesThemToTheCounterThoughThePopupNeverOpens) {
    // Replaces the starter bundle with one that holds gems only, before the boot that reads the
    // config.
    AddFile("config/bundles/starter.json", R"({"$type": "BundleConfigAsset", "key": "starter",
        "fullName": "bundle.starter",
        "contents": [{"BundledGemsConfig": {"content": "@config/resources/gem", "quantity": 40}}]})");
    Open("gems");
    ASSERT_TRUE(StepUntil([] { return PurchasingService::Instance()->IsStoreInitialized(); }));
    const int gems = Gems();
    Testing::Hand(*this).Tap("Starter_Listing_1/Buy");
    StepSeconds(3.0f);
    EXPECT_EQ(Gems(), gems + 40);
    EXPECT_EQ(Find<Text>("Top/Gems/Amount")->GetText(), std::to_string(gems + 40))
        << "a single resource is shown by its counter alone";
}

TEST_F(MarketSceneTest, EveryBundlesCardListsWhatItsPurchaseGrantsEachInItsCount) {
    Open("gems");
    const std::vector<Ref<IStoreListingDefinition>> bundles = BundleListings(Config()->Shop()->StoreListingSections());
    // Without this an empty shop would run the loop zero times and pass.
    ASSERT_FALSE(bundles.empty()) << "the shop sells a bundle";
    StepSeconds(1.0f);
    for (const Ref<IStoreListingDefinition>& listing : bundles) {
        // The cell data is built only for its label, which is also the name of the card's object.
        const std::string card = MarketListingCellData(listing, nullptr).GetContainerLabel();
        const std::vector<std::string> entries = EntriesOf(BundleOf(listing));
        EXPECT_EQ(CardRows(card), entries) << card << ": every entry of its content on the card, in its count";
        // Shown nowhere, so that the chest stays unopened and the grant is the bundle's alone.
        const Holdings before = HoldingsNow();
        // Grants directly, with no store or popup. Each grant stays in the one save, so the
        // snapshot is taken anew for every bundle.
        ASSERT_TRUE(StoreListingPurchaseDistributor::GrantListing(listing)) << card;
        EXPECT_EQ(GainsAsRows(before, HoldingsNow()), entries) << card << ": what a purchase gives is what it lists";
    }
}

TEST_F(MarketSceneTest, TheRewardsAfterABundleListWhatTheSaveGainedWithItsChestEachInItsCount) {
    OpenWithStore("gems", Platform::LocalStoreOutcome::Success);
    for (const Ref<IStoreListingDefinition>& listing : BundleListings(Config()->Shop()->StoreListingSections())) {
        const Holdings before = HoldingsNow();
        Tap(MarketListingCellData(listing, nullptr).GetContainerLabel() + "/Buy");
        // Each chest of the bundle is opened before the list; a chest is gone from what is held once it is opened.
        while (Global<SceneManager>().FindObject("RewardPopup(Clone)/Content/Chest/Button")) {
            Tap("RewardPopup(Clone)/Content/Chest/Button");
            StepSeconds(4.0f);
        }
        // The collect button comes up once the chests are done and the list is being shown.
        ASSERT_TRUE(StepUntil(
            [] { return static_cast<bool>(Global<SceneManager>().FindObject("RewardPopup(Clone)/Content/Collect")); }));
        StepSeconds(1.0f);
        // The second snapshot is taken after the chests were opened, so what came out of them
        // counts among the gains, just as it does in the frames.
        EXPECT_EQ(Frames(), GainsAsFrames(before, HoldingsNow()));
        // Collecting clears the popup away, so that the next bundle's Buy can be reached and its
        // frames are not mixed with these.
        Tap("RewardPopup(Clone)/Content/Collect");
        StepSeconds(2.0f);
    }
}

TEST_F(MarketSceneTest, TheStoreDescribesEveryBundleAsItsCardListsItInEachLanguage) {
    Open("gems");
    // Reads the store's product list from the source tree, so the texts meant for the store are
    // held against the game's own config.
    const Json store = Json::Parse(Files::ReadText(Testing::SourcePath("content/store/products.json")));
    for (const std::string locale : {"en", "fr"}) {
        Global<Localization>().SelectLocale(locale);
        for (const Ref<IStoreListingDefinition>& listing : BundleListings(Config()->Shop()->StoreListingSections())) {
            for (const Ref<IBillingProductRef>& product : listing->Config()->ProductRefs()) {
                // Stays empty if the list has no product with this id, and then every entry of the
                // bundle is reported as left out.
                std::string description;
                for (const Json& sold : store.At("products").Items()) {
                    if (sold.At("id").AsString() != product->ProductId()) {
                        continue;
                    }
                    const Json* localized = sold.Find("localized");
                    const Json* own = localized ? localized->Find(locale) : nullptr;
                    // Falls back to the product's main description when the language has no text
                    // of its own. Both sides are put in lower case, so capitals make no
                    // difference.
                    description = ToLower((own ? *own : sold).At("description").AsString());
                }
                // Entries are worded in the language selected above and may stand anywhere in the
                // description, in any order.
                for (const std::string& entry : WordedEntriesOf(BundleOf(listing))) {
                    EXPECT_NE(description.find(entry), std::string::npos)
                        << product->ProductId() << " in " << locale << ": \"" << description << "\" leaves out "
                        << entry;
                }
            }
        }
    }
}

TEST_F(MarketSceneTest, ABonusStandsBesideTheRestOfItsQuantityInsideTheCard) {
    Open("gems");
    const std::string card = "Gem.Casket_Listing_300";
    ASSERT_TRUE(StepUntil([&] { return Find(card + "/Quantity/Bonus")->IsActiveInHierarchy(); }));
    EXPECT_EQ(Find<Text>(card + "/Quantity/Bonus/Label")->GetText(), "+50");
    const std::string amount = Find<Text>(card + "/Quantity/Amount")->GetText();
    // The space before the figure makes it a whole number: "1250" would not pass for 250.
    EXPECT_TRUE(amount.ends_with(" 250")) << amount << ": the 300 that a purchase grants is 250 and the bonus's 50";
    // The layout gets two more frames before positions are measured, since the bonus and its text
    // have only just appeared.
    Step(2);
    const Rect panel = Testing::WorldRectOf(Find(card + "/Panel"));
    const Rect figure = Testing::WorldRectOf(Find(card + "/Quantity/Amount"));
    const Rect bonus = Testing::WorldRectOf(Find(card + "/Quantity/Bonus"));
    EXPECT_TRUE(Testing::Encloses(panel, bonus)) << "not over the card's border";
    // The bonus's left edge lies to the right of the amount's right edge, so the two never
    // overlap.
    EXPECT_GT(bonus.Min().x, figure.Max().x) << "clear of the amount";
    EXPECT_NEAR(bonus.Center().y, figure.Center().y, 1.0f) << "on the amount's row, under the picture";
}

TEST_F(MarketSceneTest, APurchaseThatWaitsReleasesItsClickAndTurnsAwayTheNextUntilItIsOver) {
    OpenWithStore("gems", Platform::LocalStoreOutcome::DeferredThenPaid);
    int requests = 0;
    // Counts the requests where cards announce them, ahead of the store, so a tap that the card
    // itself ignores can be told from one that is refused later.
    const Subscription counted = MarketEventBroadcaster::Subscribe<OnTryPurchaseMarketEventData>(
        this, [&requests](const OnTryPurchaseMarketEventData&) { ++requests; });
    // Both taps come before any longer wait, while the first click is still held.
    Testing::Hand(*this).Tap("Gem.Pouch_Listing_50/Buy");
    Testing::Hand(*this).Tap("Gem.Pouch_Listing_50/Buy");
    EXPECT_EQ(requests, 1) << "a cell that holds its click asks once";
    StepSeconds(1.0f);
    EXPECT_EQ(Header(), "Purchase pending");
    EXPECT_FALSE(Holds("Gem.Pouch_Listing_50")) << "the player may go on while the store waits";

    // The box has to be closed before another card can be tapped.
    Tap("InfoBox/Panel/Close");
    Tap("Gem.Casket_Listing_300/Buy");
    EXPECT_EQ(Header(), "Purchase pending") << "the store would only queue a second purchase behind the first";
    EXPECT_FALSE(Holds("Gem.Casket_Listing_300"));
    // The second card's request was answered by the box and never reached the store.
    EXPECT_EQ(Store().BuyCount(), 1);
}

TEST_F(MarketSceneTest, APaidCardTakesNoTapUntilItsClaimIsSavedAndThenSellsAgain) {
    OpenWithStore("gems", Platform::LocalStoreOutcome::Success);
    const int gems = Gems();
    Testing::Hand(*this).Tap("Gem.Pouch_Listing_50/Buy");
    // Stops as soon as the gems arrive. The fixture's Tap would step a whole second and run past
    // the short time between the grant and the saved claim, which is the moment under test.
    ASSERT_TRUE(StepUntil([&] { return Gems() == gems + 50; }));
    ASSERT_EQ(Store().FinishCount(), 0) << "granted, and the claim still to be saved";
    // The second tap of one hurried gesture.
    Tap("Gem.Pouch_Listing_50/Buy");
    // The early tap started no purchase, and it was not kept for later either: the gems are still
    // up by one pouch only.
    EXPECT_EQ(Store().BuyCount(), 1);
    EXPECT_EQ(Gems(), gems + 50);
    EXPECT_FALSE(Holds("Gem.Pouch_Listing_50")) << "released once the claim is saved";

    Tap("Gem.Pouch_Listing_50/Buy");
    EXPECT_EQ(Store().BuyCount(), 2) << "a tap after the purchase is over buys again";
    EXPECT_EQ(Gems(), gems + 100);
}

TEST_F(MarketSceneTest, WithoutAnInfoBoxAFailedPurchaseStillReleasesItsClick) {
    OpenWithStore("gems", Platform::LocalStoreOutcome::Cancel);
    Destroy(Find<MarketInfoBoxController>("InfoBox")->GetObject());
    // Lets a frame pass so that the box is really gone before the purchase fails.
    Step();
    Tap("Gem.Pouch_Listing_50/Buy");
    EXPECT_FALSE(Holds("Gem.Pouch_Listing_50"));
    Tap("Gem.Pouch_Listing_50/Buy");
    // A card still holding its click would have ignored the second tap and left the count at 1.
    EXPECT_EQ(Store().BuyCount(), 2) << "the next purchase starts";
}

TEST_F(MarketSceneTest, EachFailureSaysWhyByItsCode) {
    Open("gems");
    const Handle<MarketInfoBoxController> box = Find<MarketInfoBoxController>("InfoBox");
    using Code = Constants::BillingErrorCode;
    const std::tuple<Code, const char*, const char*> cases[] = {
        {Code::NetworkError, "No connection", "The store could not be reached"},
        {Code::BillingNotAvailable, "Purchase failed", "Purchases are not available"},
        {Code::FeatureNotAvailable, "Purchase failed", "Purchases are not available"},
        {Code::UserCancelled, "Purchase cancelled", "Nothing was charged."},
        {Code::OfferNotValid, "Purchase failed", "This offer is no longer valid."},
        {Code::ProductNotAvailable, "Purchase failed", "This item is not for sale"},
        {Code::ProductOwned, "Purchase failed", "The purchase did not go through"},
        {static_cast<Code>(40), "Purchase failed", "The purchase did not go through"},
    };
    for (const auto& [code, header, body] : cases) {
        // Calls the controller directly, so every code can be tried without making the store
        // produce it.
        EXPECT_TRUE(box->ShowInfoBoxOnPurchaseFailure(code, {}, {}));
        EXPECT_FALSE(box->ShowInfoBoxOnPurchaseFailure(Code::NetworkError, {}, {})) << "one request at a time";
        // Reports the box as shown, which ends the pending request; without it the next case's
        // first call would be refused like the one above.
        box->OnInfoBoxShown();
        EXPECT_EQ(Header(), header) << static_cast<int>(code);
        // Only the beginning of the body is compared, so the text may go on after it.
        EXPECT_THAT(Find<Text>("InfoBox/Panel/Body")->GetText(), testing::StartsWith(body));
    }
}

TEST_F(MarketSceneTest, CoinsCostGemsOnlyOnceTheBoxIsShownAndConfirmed) {
    OpenWithStore("coins", Platform::LocalStoreOutcome::Success);
    const int gems = Gems();
    const int coins = Coins();
    Testing::Hand(*this).Tap("Coin.Purse_Listing_500/Buy");
    // Two frames after the tap the box exists but is still on its way in. TapAtOnce then touches
    // Confirm there and then, and that touch must not spend anything.
    Step(2);
    // A finger hurried on from the Buy lands on Confirm while the box is still coming.
    Testing::Hand(*this).TapAtOnce("InfoBox/Panel/Confirm");
    StepSeconds(1.0f);
    EXPECT_EQ(Gems(), gems);
    // The label on Confirm is the price in gems, the same 10 that leave the save further down.
    EXPECT_EQ(Find<Text>("InfoBox/Panel/Confirm/Row/Label")->GetText(), "10");
    Tap("InfoBox/Panel/Close");
    EXPECT_EQ(Gems(), gems) << "closing never spends";

    Tap("Coin.Purse_Listing_500/Buy");
    Tap("InfoBox/Panel/Confirm");
    StepSeconds(1.0f);
    // Gems and coins are compared as a pair, so a failure shows both sides of the exchange: 10
    // gems out, 500 coins in.
    EXPECT_EQ(std::pair(Gems(), Coins()), std::pair(gems - 10, coins + 500));
    EXPECT_EQ(Find<Text>("Top/Coins/Amount")->GetText(), std::to_string(coins + 500)) << "once they have landed";
    EXPECT_FALSE(Holds("Coin.Purse_Listing_500"));
}

TEST_F(MarketSceneTest, ShortOfGemsThePlayerIsShownTheGemsPage) {
    OpenWithStore("coins", Platform::LocalStoreOutcome::Success);
    // Five gems against a price of 10, so the purchase cannot be paid; neither count may change.
    Save()->Inventory()->SetResource(Config()->Content()->UniversalGem(), 5);
    const int coins = Coins();
    Tap("Coin.Purse_Listing_500/Buy");
    Tap("InfoBox/Panel/Confirm");
    StepSeconds(1.0f);
    EXPECT_EQ(std::pair(Gems(), Coins()), std::pair(5, coins));
    // Confirming without enough gems leads to the page where they are sold, seen here by its tab
    // being the current one.
    EXPECT_TRUE(Find<MarketNavigationButton>("Tabs/Gems")->Current());
}

TEST_F(MarketSceneTest, APooledCardShowsAndSellsTheListingOfTheCellItIsGiven) {
    OpenWithStore("gems", Platform::LocalStoreOutcome::Success);
    const UICellList cells = Find<MarketCellDataProvider>("Logic/GemCells")->Cells();
    const Handle<MarketListingCellContainer> card = Find<MarketListingCellContainer>("Gem.Pouch_Listing_50");
    // Index 1 is the casket, after the pouch at 0. The card is given another cell the way a pool
    // does it, and must drop everything that belonged to the pouch.
    card->SetCell(At(cells, 1));
    StepSeconds(1.0f);
    EXPECT_EQ(card->GetObject()->Name(), "Gem.Casket_Listing_300");
    // Compares the definition itself and not its texts, because a card could show the casket and
    // still sell the pouch.
    EXPECT_EQ(card->GetComponent<MarketStoreListingView>()->StoreListingDefinition(),
              cells[1].Cast<MarketListingCell>()->Data()->StoreListing());
    const int gems = Gems();
    // Taps through the card's own child. Its name is now that of the casket, which has a card of
    // its own on the page, so a path by name could lead to the wrong one.
    Testing::Hand(*this).Tap(card->GetObject()->FindChild("Buy"));
    StepSeconds(3.0f);
    EXPECT_EQ(Gems(), gems + 300) << "the casket, bonus included, as the card shows";
}

TEST_F(MarketSceneTest, PricesAreWrittenAsTheGamesLanguageWritesThem) {
    // The store's own texts are "$0.99", "$2.99" and "$4.99" whatever the game speaks.
    OpenWithStore("gems", Platform::LocalStoreOutcome::Success, "fr");
    StepSeconds(1.0f);
    // French puts a comma in the figure and a no-break space before the currency sign; an ordinary
    // space would fail the comparison.
    EXPECT_EQ(Find<Text>("Gem.Pouch_Listing_50/Buy/Prices/Price")->GetText(), "0,99\u00a0$");
    EXPECT_EQ(Find<Text>("Gem.Casket_Listing_300/Buy/Prices/Price")->GetText(), "2,99\u00a0$");
    EXPECT_EQ(Find<Text>("Gem.Casket_Listing_300/Was/Label")->GetText(), "4,99\u00a0$") << "the struck-out price too";
}

TEST_F(MarketSceneTest, APooledCardHandedAnotherListingShowsOnlyThatListingsPrice) {
    OpenWithStore("gems", Platform::LocalStoreOutcome::Success);
    const UICellList cells = Find<MarketCellDataProvider>("Logic/GemCells")->Cells();
    const Handle<MarketListingCellContainer> card = Find<MarketListingCellContainer>("Gem.Casket_Listing_300");
    // Looks the part up from the card on every call, since the card's object is renamed when it
    // gets another cell and a path by name would no longer lead to it.
    const auto shown = [&](const char* part) { return card->GetObject()->FindChild(part)->IsActiveSelf(); };
    const auto price = [&] {
        return card->GetObject()->FindChild("Buy/Prices/Price")->GetComponent<Text>()->GetText();
    };
    ASSERT_TRUE(shown("Was")) << "the casket is on sale";
    ASSERT_EQ(price(), "$2.99");

    // Goes from a listing on sale to one that is not: the price must change, and the old price and
    // the discount must be switched off, not left over from the casket.
    card->SetCell(At(cells, 0));
    StepSeconds(1.0f);
    EXPECT_EQ(card->GetObject()->Name(), "Gem.Pouch_Listing_50");
    EXPECT_EQ(price(), "$0.99");
    EXPECT_FALSE(shown("Was")) << "the pouch has no price before a discount";
    EXPECT_FALSE(shown("Discount"));

    // The way back checks that the hidden parts are switched on again, so hiding them is not
    // final.
    card->SetCell(At(cells, 1));
    StepSeconds(1.0f);
    EXPECT_TRUE(shown("Was")) << "handed the casket again, the card shows its sale again";
}

TEST_F(MarketSceneTest, EachPageListsItsSectionsListings) {
    Open("gems");
    // The names come in the order of the cells. The pooled-card tests rely on it when they take
    // index 0 for the pouch and index 1 for the casket.
    EXPECT_EQ(Names("Market/Logic/GemCells"), "Gem.Pouch_Listing_50 Gem.Casket_Listing_300 Starter_Listing_1");
    EXPECT_EQ(Names("Market/Logic/CoinCells"), "Coin.Purse_Listing_500");
    // The cells are only data, so this also checks that a card for the pouch was made under the
    // pager's gems page.
    EXPECT_TRUE(Find<MarketListingCellContainer>("Pager/Content/Gems/Gem.Pouch_Listing_50"));
}

} // namespace
} // namespace Quill::FW2
