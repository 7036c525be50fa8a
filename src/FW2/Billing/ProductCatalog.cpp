/*
 * Finds products by the game's id through an index that is built on the first look-up and kept
 * until a forced rebuild.
 */
#include "FW2/Billing/ProductCatalog.h"

namespace Quill::FW2::Purchasing {

bool ProductCatalog::TryGetProduct(std::string_view productId, Ref<IBillingProduct>& product) const {
    product = GetProduct(productId);
    return static_cast<bool>(product);
}

Ref<IBillingProduct> ProductCatalog::GetProduct(std::string_view productId) const {
    PopulateLUT(false);
    return _productLUT->GetOrDefault(productId);
}

void ProductCatalog::PopulateLUT(bool force) const {
    if (_productLUT && !force) {
        return;
    }
    // `emplace` discards the former index, so ids that have left the list vanish too.
    auto& byId = _productLUT.emplace();
    for (const Ref<IBillingProduct>& product : _products) {
        byId[product->InternalId()] = product;
    }
}

} // namespace Quill::FW2::Purchasing
