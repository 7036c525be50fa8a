#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Billing/Product.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quill::FW2::Purchasing {

/// The products that the store has on sale. Of two with one id, the later is found.
class ProductCatalog final : public virtual Object {
public:
    const std::vector<Ref<IBillingProduct>>& Products() const { return _products; }
    /// After the first look-up, follow it with `PopulateLUT(true)`.
    void SetProducts(std::vector<Ref<IBillingProduct>> products) { _products = std::move(products); }

    bool TryGetProduct(std::string_view productId, Ref<IBillingProduct>& product) const;
    Ref<IBillingProduct> GetProduct(std::string_view productId) const;
    void PopulateLUT(bool force) const;

private:
    std::vector<Ref<IBillingProduct>> _products;
    mutable std::optional<OrderedMap<std::string, Ref<IBillingProduct>>> _productLUT;
};

} // namespace Quill::FW2::Purchasing
