#pragma once

#include "FW2/Core/Economy/Prices/PriceDefinition.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <vector>

namespace Quill::FW2 {

class PriceIndicator;

/// A whole price list, one indicator for each entry, such as a decoration's price in coins and keys.
class PriceGroupIndicator final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PriceGroupIndicator>& type);

    /// Makes indicators from the template as needed. Those beyond the list are hidden, so that no old price stays.
    void SetPrice(const PriceList& prices);

    const std::vector<Handle<PriceIndicator>>& PriceIndicators() const { return _priceIndicators; }

private:
    Handle<SceneObject> _priceIndicatorTemplate;
    std::vector<Handle<PriceIndicator>> _priceIndicators;
};

} // namespace Quill::FW2
