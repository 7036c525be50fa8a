/*
 * Matches a list of prices with a pool of indicators by index. Indicators bound in content are
 * used first, and the template is copied for each one still lacking.
 */
#include "FW2/Core/Rewards/Prices/PriceGroupIndicator.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Rewards/Prices/PriceIndicator.h"

namespace Quill::FW2 {

QUILL_REGISTER(PriceGroupIndicator, BaseBehaviour);

void PriceGroupIndicator::Describe(TypeBuilder<PriceGroupIndicator>& type) {
    type.Field<&PriceGroupIndicator::_priceIndicatorTemplate>("priceIndicatorTemplate")
        .Field<&PriceGroupIndicator::_priceIndicators>("priceIndicators")
        .Method<&PriceGroupIndicator::SetPrice>("SetPrice");
}

void PriceGroupIndicator::SetPrice(const PriceList& prices) {
    const size_t count = prices.size();
    // The pool grows here and is not cut back. With two indicators and three prices one copy is
    // made; a later list of one price makes none and hides two of the three.
    while (_priceIndicators.size() < count) {
        const Handle<SceneObject> copy = Instantiate(_priceIndicatorTemplate, {.parent = GetObject()});
        _priceIndicators.push_back(copy->GetComponent<PriceIndicator>());
    }
    for (size_t index = 0; index < _priceIndicators.size(); ++index) {
        const Handle<PriceIndicator>& indicator = _priceIndicators[index];
        // An empty entry keeps its index, so the price at that place goes unshown instead of
        // moving to the next indicator.
        if (!indicator) {
            continue;
        }
        // A shorter list than the last one must not leave its surplus prices showing.
        indicator->GetObject()->SetActive(index < count);
        if (index < count) {
            indicator->SetPrice(prices[index]);
        }
    }
}

} // namespace Quill::FW2
