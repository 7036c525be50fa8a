#pragma once

#include "Engine/Events/Subscription.h"
#include "FW2/Core/Economy/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

class MarketStoreListingView;

/// Fills fixed rows of listing cards with the listings of one shop section, found by key at any depth, and passes
/// on their buy requests. Rows beyond the listings keep what they showed.
class MarketStoreListingSectionController final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<MarketStoreListingSectionController>& type);

    void AssignStoreListings();
    Observable<Handle<MarketStoreListingView>> OnTryPurchaseAsObservable() const { return _onTryPurchase; }
    /// Every section key of the shop, each followed by those inside it.
    static std::vector<std::string> GetStoreListingSectionDropdownList();
    /// Depth first; the first match in catalog order.
    static Ref<StoreListingSectionDefinition> FindSubsection(const std::string& key,
                                                             const Ref<StoreListingSectionDefinition>& section);

private:
    void OnFirstFrame() override { AssignStoreListings(); }
    void OnDisable() override { _purchaseDisposable.Clear(); }

    std::vector<Handle<MarketStoreListingView>> _storeListingContainers;
    std::string _storeListingSubsectionKey;
    Event<Handle<MarketStoreListingView>> _onTryPurchase;
    Subscriptions _purchaseDisposable;
};

} // namespace Quill::FW2
