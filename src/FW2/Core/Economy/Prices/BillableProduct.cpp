/*
 * Loads store product references and answers which product id to buy with, either by default or
 * for a price tag.
 */
#include "FW2/Core/Economy/Prices/BillableProduct.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Strings/Strings.h"

namespace Quill::FW2 {

QUILL_REGISTER(BillingProductRef, TaggableMixin);

void BillingProductRef::Describe(TypeBuilder<BillingProductRef>& type) {
    type.Field<&BillingProductRef::_productId>("productId");
}

void BillableProductMixIn::Describe(TypeBuilder<BillableProductMixIn>& type) {
    type.Field<&BillableProductMixIn::_productRefs>("productRefs");
}

// Asks ProductRefs, and so follows ProductSource when a subclass defers to its content.
std::string BillableProductMixIn::DefaultProductId() const {
    return ProductRefs().empty() ? std::string() : ProductRefs().front()->ProductId();
}

bool BillableProductMixIn::TryGetProductIdForTag(const Ref<IPriceTag>& tag, std::string& productId) const {
    const auto carriesTag = [&tag](const Ref<IBillingProductRef>& product) { return Contains(product->Tags(), tag); };
    const Ref<IBillingProductRef> product = FirstOrDefault(ProductRefs(), carriesTag);
    // A miss overwrites the caller's string with an empty one. The result reports whether a
    // product carried the tag, not whether its id has text.
    productId = product ? product->ProductId() : std::string();
    return static_cast<bool>(product);
}

bool BillableProductMixIn::HasOwnProduct() const {
    // Reads the field directly, because ProductRefs could answer with the products of another
    // source.
    return !_productRefs.empty() && !IsBlank(_productRefs.front()->ProductId());
}

} // namespace Quill::FW2
