#pragma once

#include "FW2/Core/Economy/Prices/Purchasable.h"
#include "FW2/Core/Economy/Skins/SkinnableMixIn.h"

namespace Quill::FW2 {

/// What a skin that is sold adds to a plain one: its price, and whether it comes with its owner instead.
class PurchasableSkinMixIn : public PurchasableBase<> {
public:
    static void Describe(TypeBuilder<PurchasableSkinMixIn>& type);

    bool AutoAcquire() const { return _autoAcquire; }

private:
    bool _autoAcquire = false;
};

/// A skin of a character, tool, item, decoration or structure.
template <class TMain, class TSub = void>
class PurchasableSkinConfig final : public SkinConfig<TMain, TSub>, public PurchasableSkinMixIn {
public:
    static void Describe(TypeBuilder<PurchasableSkinConfig>& type) {
        type.template Base<SkinConfig<TMain, TSub>>().template Base<PurchasableSkinMixIn>();
    }
};

} // namespace Quill::FW2
