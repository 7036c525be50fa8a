/*
 * Maps the "autoAcquire" flag on top of the price fields that come from `PurchasableBase`.
 */
#include "FW2/Core/Economy/Prices/PurchasableSkinConfig.h"

namespace Quill::FW2 {

void PurchasableSkinMixIn::Describe(TypeBuilder<PurchasableSkinMixIn>& type) {
    type.Base<PurchasableBase<>>().Field<&PurchasableSkinMixIn::_autoAcquire>("autoAcquire");
}

} // namespace Quill::FW2
