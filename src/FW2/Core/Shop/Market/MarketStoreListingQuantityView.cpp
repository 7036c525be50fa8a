/*
 * Writes a card's quantity, bonus and tag line into text widgets and switches the tag objects on
 * or off to match. The widgets are optional: each is tested before use, so a card laid out without
 * one still updates the rest.
 */
#include "FW2/Core/Shop/Market/MarketStoreListingQuantityView.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"

namespace Quill::FW2 {

QUILL_REGISTER(MarketStoreListingQuantityView, BaseBehaviour);
QUILL_REGISTER(MarketStoreListingTagView, BaseBehaviour);

void MarketStoreListingQuantityView::Describe(TypeBuilder<MarketStoreListingQuantityView>& type) {
    type.Field<&MarketStoreListingQuantityView::_quantityText>("quantityText")
        .Field<&MarketStoreListingQuantityView::_bonusQuantityText>("bonusQuantityText")
        .Field<&MarketStoreListingQuantityView::_bonusTag>("bonusTag");
}

void MarketStoreListingQuantityView::UpdateQuantities(int quantity, const std::string& bonus,
                                                      const IHasTMPAsset* counted) {
    if (_quantityText) {
        _quantityText->SetText(AmountText::WithIcon(counted, AmountText::Figure(quantity)));
    }
    if (!_bonusTag) {
        return;
    }
    // The tag is shown only with a text widget to fill and a bonus that is not blank. Setting the
    // state either way also hides a tag left on by the listing shown before.
    const bool hasBonus = _bonusQuantityText && !IsBlank(bonus);
    _bonusTag->SetActive(hasBonus);
    if (hasBonus) {
        // The sign is added here, so callers pass the bare figure: "50" is shown as "+50".
        _bonusQuantityText->SetText("+" + bonus);
    }
}

void MarketStoreListingTagView::Describe(TypeBuilder<MarketStoreListingTagView>& type) {
    type.Field<&MarketStoreListingTagView::_tagText>("tagText")
        .Field<&MarketStoreListingTagView::_tagObject>("tagObject")
        .Method<&MarketStoreListingTagView::ShowTag>("ShowTag")
        .Method<&MarketStoreListingTagView::UpdateTag>("UpdateTag")
        .Method<&MarketStoreListingTagView::HideTag>("HideTag");
}

void MarketStoreListingTagView::ShowTag(const std::string& tag) {
    // The text is written before the object is activated, so the tag does not come up with its
    // former wording.
    UpdateTag(tag);
    if (_tagObject) {
        _tagObject->SetActive(true);
    }
}

// Changes the wording alone; whether the tag is visible stays as ShowTag or HideTag left it.
void MarketStoreListingTagView::UpdateTag(const std::string& tag) {
    if (_tagText) {
        _tagText->SetText(tag);
    }
}

void MarketStoreListingTagView::HideTag() {
    if (_tagObject) {
        _tagObject->SetActive(false);
    }
}

} // namespace Quill::FW2
