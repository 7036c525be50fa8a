/*
 * Passes a card's price texts on to its listeners, keeps each one as a number when it parses as a
 * whole one, and works out the discount from the two. SetOriginalPrice is the setter that goes on
 * to the discount, so SetCurrentPrice has to come first, or TrySetDiscountPercent has to be called
 * afterwards. Both setters also rebuild the parent layout group, a frame later on an active card
 * and at once on an inactive one.
 */
#include "FW2/Core/Shop/Market/MarketStoreListingPriceView.h"

#include "Engine/Core/Numeric.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/NumberText.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Layout/Layout.h"
#include "Engine/UI/Layout/LayoutGroup.h"

namespace Quill::FW2 {

QUILL_REGISTER(MarketStoreListingPriceView, BaseBehaviour);

namespace {

// An empty optional, not 0, marks text that is no whole number, since 0 is itself a valid result.
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    return TryParse(text, value) ? std::optional<int>(value) : std::nullopt;
}

} // namespace

void MarketStoreListingPriceView::Describe(TypeBuilder<MarketStoreListingPriceView>& type) {
    type.Field<&MarketStoreListingPriceView::_parentLayoutGroup>("parentLayoutGroup")
        .Field<&MarketStoreListingPriceView::_setCurrentPrice>("setCurrentPrice")
        .Field<&MarketStoreListingPriceView::_setOriginalPrice>("setOriginalPrice")
        .Field<&MarketStoreListingPriceView::_setDiscountPercent>("setDiscountPercent")
        .Method<&MarketStoreListingPriceView::SetCurrentPrice>("SetCurrentPrice")
        .Method<&MarketStoreListingPriceView::SetOriginalPrice>("SetOriginalPrice")
        .Method<&MarketStoreListingPriceView::TrySetDiscountPercent>("TrySetDiscountPercent")
        .Method<&MarketStoreListingPriceView::RebuildLayout>("RebuildLayout");
}

std::string MarketStoreListingPriceView::DiscountText(int currentPrice, int originalPrice) {
    // An original price of 0 would make the ratio below a division by zero.
    if (originalPrice == 0) {
        return {};
    }
    const float ratio = static_cast<float>(currentPrice) / static_cast<float>(originalPrice);
    const float percent = (1.0f - ratio) * 100.0f;
    const int rounded = RoundToInt(percent);
    // A current price above the original gives a negative figure, -20 for 120 against 100, and 199
    // against 200 rounds to 0: both return empty text.
    return rounded > 0 ? Format("-{0}%", rounded) : std::string();
}

void MarketStoreListingPriceView::SetCurrentPrice(const std::string& price) {
    _currentPrice = WholeNumber(price);
    _setCurrentPrice.Raise(price);
    RebuildLayout(GetObject()->IsActiveInHierarchy());
}

void MarketStoreListingPriceView::SetOriginalPrice(const std::string& price) {
    _originalPrice = WholeNumber(price);
    // Raised before the rebuild, so that the layout is computed after listeners have received the
    // new text.
    _setOriginalPrice.Raise(price);
    RebuildLayout(GetObject()->IsActiveInHierarchy());
    TrySetDiscountPercent();
}

void MarketStoreListingPriceView::TrySetDiscountPercent() {
    if (!_currentPrice || !_originalPrice) {
        return;
    }
    const std::string discount = DiscountText(*_currentPrice, *_originalPrice);
    if (!discount.empty()) {
        _setDiscountPercent.Raise(discount);
    }
}

void MarketStoreListingPriceView::RebuildLayout(bool waitAFrame) {
    if (!_parentLayoutGroup || !_parentLayoutGroup->GetObject()->GetComponent<RectTransform>()) {
        return;
    }
    if (waitAFrame) {
        StartRoutine(RebuildAfterFrame());
        return;
    }
    Layout::Rebuild(_parentLayoutGroup->GetObject()->GetComponent<RectTransform>());
}

Routine MarketStoreListingPriceView::RebuildAfterFrame() {
    co_await NextFrame();
    // The group is tested again because it may have been destroyed during the frame waited.
    if (_parentLayoutGroup) {
        Layout::Rebuild(_parentLayoutGroup->GetObject()->GetComponent<RectTransform>());
    }
}

} // namespace Quill::FW2
