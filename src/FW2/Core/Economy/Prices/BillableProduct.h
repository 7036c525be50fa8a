#pragma once

#include "FW2/Core/Data/Tags/TagKinds.h"
#include "FW2/Core/Data/Tags/TaggableMixin.h"
#include "FW2/Core/Economy/Fwd.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// A store product, and the price tags that it serves: `{"productId": "gems_100", "tags": ["full_price"]}`.
class BillingProductRef final : public TaggableMixin {
public:
    static void Describe(TypeBuilder<BillingProductRef>& type);

    const std::string& ProductId() const { return _productId; }

private:
    std::string _productId;
};

/// Makes a class something that is bought with real money, as one of its "productRefs".
class BillableProductMixIn : public virtual Object {
public:
    static void Describe(TypeBuilder<BillableProductMixIn>& type);

    /// That of the first product; empty when there is none.
    std::string DefaultProductId() const;
    const std::vector<Ref<IBillingProductRef>>& ProductRefs() const { return ProductSource()._productRefs; }
    /// The first product that carries the tag.
    bool TryGetProductIdForTag(const Ref<IPriceTag>& tag, std::string& productId) const;

protected:
    /// Whose products answer everything above. An offer or a listing may defer to its content.
    virtual const BillableProductMixIn& ProductSource() const { return *this; }

    /// Whether its own first product has an id that is not blank, whatever the source.
    bool HasOwnProduct() const;

private:
    std::vector<Ref<IBillingProductRef>> _productRefs;
};

} // namespace Quill::FW2
