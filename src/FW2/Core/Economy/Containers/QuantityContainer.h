#pragma once

#include "FW2/Core/Economy/Containers/SkinnableContainer.h"

namespace Quill::FW2 {

/// A container that says itself how many of its content it stands for.
class IHasQuantity : public virtual Object {
public:
    virtual int Quantity() const = 0;
};

/// So many resources or chests, in a bundle or a pack.
template <class TContent, class TRole>
class QuantityContainerOf : public SkinnableContainerOf<TContent, TRole, Constants::ResourceAssetType>,
                            public virtual IHasQuantity {
public:
    static void Describe(TypeBuilder<QuantityContainerOf>& type) {
        type.template Base<SkinnableContainerOf<TContent, TRole, Constants::ResourceAssetType>>()
            .template Field<&QuantityContainerOf::_quantity>("quantity");
    }

    int Quantity() const override { return _quantity; }

private:
    int _quantity = 0;
};

} // namespace Quill::FW2
