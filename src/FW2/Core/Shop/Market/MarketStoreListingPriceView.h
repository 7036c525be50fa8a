#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <optional>
#include <string>

namespace Quill::Engine {
class LayoutGroup;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// The price of a market card, with the price before a discount and the discount in per cent when both are whole
/// numbers. A store's price text, such as "$0.99", is shown as it is and shows no discount.
class MarketStoreListingPriceView final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<MarketStoreListingPriceView>& type);

    /// "-20%" for 80 against 100; empty when there is no discount to show. Computed in single precision, with halves
    /// going to the even neighbour, so 7 against 8 gives 12 and 173 against 200 gives 13.
    static std::string DiscountText(int currentPrice, int originalPrice);

    void SetCurrentPrice(const std::string& price);
    void SetOriginalPrice(const std::string& price);
    void TrySetDiscountPercent();
    void RebuildLayout(bool waitAFrame);

private:
    Routine RebuildAfterFrame();

    Handle<LayoutGroup> _parentLayoutGroup;
    Event<std::string> _setCurrentPrice;
    Event<std::string> _setOriginalPrice;
    Event<std::string> _setDiscountPercent;
    std::optional<int> _currentPrice;
    std::optional<int> _originalPrice;
};

} // namespace Quill::FW2
