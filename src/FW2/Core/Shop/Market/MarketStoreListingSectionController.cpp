/*
 * Looks up one shop section by its key and deals that section's listings out to a fixed list of
 * cards, the first listing to the first card and so on. AssignStoreListings runs on the first
 * frame and can be called again; it searches the top level first and then descends through
 * FindSubsection. Each filled card is subscribed to, and its buy request is raised again as this
 * controller's own event until the controller is disabled. The dropdown list walks the same
 * section tree, but collects keys instead of searching.
 */
#include "FW2/Core/Shop/Market/MarketStoreListingSectionController.h"

#include "Engine/Core/Log.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Economy/Shop/GameShopConfig.h"
#include "FW2/Core/Economy/Shop/StoreListingSection.h"
#include "FW2/Core/Shop/Market/MarketStoreListingView.h"

namespace Quill::FW2 {

QUILL_REGISTER(MarketStoreListingSectionController, BaseBehaviour);

namespace {

// Null when the game session has no config to give, or that config has no shop; callers test for
// it.
Ref<StoreListingSectionCatalog> ShopSections() {
    Ref<IGameConfig> gameConfig;
    const Ref<GameShopConfig> shop = GameSessionUtility::GetAndInitialize(gameConfig) ? gameConfig->Shop() : nullptr;
    return shop ? shop->StoreListingSections() : nullptr;
}

// Gives an empty string for a null section or one without a config, so that the log lines and the
// key list can use it without a test.
std::string KeyOf(const Ref<StoreListingSectionDefinition>& section) {
    return section && section->Config() ? section->Config()->Key() : std::string();
}

void AddKeys(const Ref<StoreListingSectionCatalog>& catalog, std::vector<std::string>& keys) {
    if (!catalog) {
        return;
    }
    for (const Ref<StoreListingSectionDefinition>& section : catalog->Sections()) {
        // The parent's key goes in before the recursion, which puts a section ahead of its
        // contents: A holding B, followed by C, gives A, B, C.
        keys.push_back(KeyOf(section));
        if (section->Config()) {
            AddKeys(section->Config()->SubSections(), keys);
        }
    }
}

} // namespace

void MarketStoreListingSectionController::Describe(TypeBuilder<MarketStoreListingSectionController>& type) {
    type.Field<&MarketStoreListingSectionController::_storeListingContainers>("storeListingContainers")
        .Field<&MarketStoreListingSectionController::_storeListingSubsectionKey>("storeListingSubsectionKey")
        .Field<&MarketStoreListingSectionController::_onTryPurchase>("onTryPurchase")
        .Method<&MarketStoreListingSectionController::AssignStoreListings>("AssignStoreListings");
}

void MarketStoreListingSectionController::AssignStoreListings() {
    const Ref<StoreListingSectionCatalog> sections = ShopSections();
    if (!sections) {
        return;
    }
    Ref<StoreListingSectionDefinition> found;
    if (!sections->TryGetSection(_storeListingSubsectionKey, found)) {
        for (const Ref<StoreListingSectionDefinition>& section : sections->Sections()) {
            if ((found = FindSubsection(_storeListingSubsectionKey, section))) {
                break;
            }
        }
    }
    const Ref<StoreListingCatalog> listings = found && found->Config() ? found->Config()->StoreListings() : nullptr;
    if (!listings) {
        return;
    }
    // Subscriptions from an earlier call are dropped first; otherwise a second assignment would
    // raise each buy request twice. This comes after the lookups, so a key that finds nothing
    // leaves the present rows working.
    _purchaseDisposable.Clear();
    const auto& all = listings->StoreListings();
    // The shorter of the two lists sets the end: three rows and five listings fill rows 0 to 2 and
    // leave listings 3 and 4 out.
    for (std::size_t index = 0; index < _storeListingContainers.size() && index < all.size(); ++index) {
        const Handle<MarketStoreListingView>& row = _storeListingContainers[index];
        if (!row) {
            // An empty slot still uses up its index, so the listing at that position is skipped
            // and not moved to the next row.
            continue;
        }
        // The task is not awaited: the rows load their pictures side by side, and each is
        // subscribed to without waiting for its picture.
        row->AssignStoreListingDefinitionAsync(all[index]);
        _purchaseDisposable += row->OnTryPurchaseAsObservable().Subscribe(
            this, [this](const Handle<MarketStoreListingView>& view) { _onTryPurchase.Raise(view); });
    }
}

Ref<StoreListingSectionDefinition>
MarketStoreListingSectionController::FindSubsection(const std::string& key,
                                                    const Ref<StoreListingSectionDefinition>& section) {
    Log::Info("Call GetStoreListingSubsection('" + key + "', " + KeyOf(section) + ", null)");
    const Ref<StoreListingSectionCatalog> subsections = section->Config() ? section->Config()->SubSections() : nullptr;
    if (subsections && !subsections->IsInitialized()) {
        Log::Info(KeyOf(section) + " is not initialized.");
    }
    Ref<StoreListingSectionDefinition> found;
    // The section's direct children are tried before anything deeper, so a match here wins over
    // one with the same key further down.
    if (subsections && subsections->TryGetSection(key, found)) {
        return found;
    }
    if (!subsections || subsections->Sections().empty()) {
        return nullptr;
    }
    Log::Info("Couldn't find subsection with key " + key + " in " + KeyOf(section) + ". Try to find in subsections.");
    for (const Ref<StoreListingSectionDefinition>& inner : subsections->Sections()) {
        const Ref<StoreListingSectionCatalog> below = inner->Config() ? inner->Config()->SubSections() : nullptr;
        if (!below || below->Sections().empty()) {
            // A child with nothing inside needs no descent, since its own key was already covered
            // by the lookup in this catalog.
            continue;
        }
        if ((found = FindSubsection(key, inner))) {
            return found;
        }
    }
    return nullptr;
}

std::vector<std::string> MarketStoreListingSectionController::GetStoreListingSectionDropdownList() {
    std::vector<std::string> keys;
    AddKeys(ShopSections(), keys);
    return keys;
}

} // namespace Quill::FW2
