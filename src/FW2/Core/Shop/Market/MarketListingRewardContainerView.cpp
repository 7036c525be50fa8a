#include "FW2/Core/Shop/Market/MarketListingRewardContainerView.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Bundles/BundleConfig.h"
#include "FW2/Core/Config/Shop/StoreListingKinds.h"
#include "FW2/Core/Economy/Packs/BundledContent.h"
#include "FW2/Core/Economy/Shop/StoreListingDefinition.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"

namespace Quill::FW2 {

QUILL_REGISTER(MarketListingRewardContainerView, BaseBehaviour);

void MarketListingRewardContainerView::Describe(TypeBuilder<MarketListingRewardContainerView>& type) {
    type.Field<&MarketListingRewardContainerView::_gemsParent>("gemsParent")
        .Field<&MarketListingRewardContainerView::_coinsParent>("coinsParent")
        .Field<&MarketListingRewardContainerView::_manaParent>("manaParent")
        .Field<&MarketListingRewardContainerView::_chestsParent>("chestsParent")
        .Method<&MarketListingRewardContainerView::SetQuantities>("SetQuantities")
        .Method<&MarketListingRewardContainerView::SetEmpty>("SetEmpty");
}

void MarketListingRewardContainerView::SetQuantities(const Ref<IStoreListingDefinition>& definition) {
    SetEmpty();
    const Ref<BundleStoreListingConfig> config =
        definition && definition->Config() ? definition->Config().As<BundleStoreListingConfig>() : nullptr;
    const Ref<BundleConfig> bundle = config ? config->Content() : nullptr;
    if (!bundle) {
        return;
    }
    for (const Ref<IBundledContentDefinition>& entry : bundle->Contents()) {
        const Ref<IBundledContentConfig> content = entry ? entry->Config() : nullptr;
        const Ref<IHasQuantity> counted = content.As<IHasQuantity>();
        const int quantity = counted ? counted->Quantity() : 0;
        if (content.Is<BundledGemsConfig>()) {
            SetGemsQuantity(quantity);
        } else if (content.Is<BundledCoinsConfig>()) {
            SetCoinsQuantity(quantity);
        } else if (content.Is<BundledChestsConfig>()) {
            SetChestsQuantity(quantity);
        } else if (content.Is<BundledManaConfig>()) {
            SetManaQuantity(quantity);
        }
    }
}

void MarketListingRewardContainerView::SetEmpty() {
    for (const Handle<SceneObject>& parent : {_gemsParent, _coinsParent, _manaParent, _chestsParent}) {
        SetRowText(parent, "0");
        if (parent) {
            parent->SetActive(false);
        }
    }
}

void MarketListingRewardContainerView::SetGemsQuantity(int quantity) {
    SetGemsQuantity(AmountText::Figure(quantity));
}
void MarketListingRewardContainerView::SetCoinsQuantity(int quantity) {
    SetCoinsQuantity(AmountText::Figure(quantity));
}
void MarketListingRewardContainerView::SetManaQuantity(int quantity) {
    SetManaQuantity(AmountText::Figure(quantity));
}
void MarketListingRewardContainerView::SetChestsQuantity(int quantity) {
    SetChestsQuantity(AmountText::Figure(quantity));
}

void MarketListingRewardContainerView::SetRow(const Handle<SceneObject>& parent, const std::string& quantity) {
    SetRowText(parent, quantity);
    if (parent) {
        parent->SetActive(true);
    }
}

void MarketListingRewardContainerView::SetRowText(const Handle<SceneObject>& parent, const std::string& quantity) {
    const Handle<Text> label = parent ? parent->GetComponentInChildren<Text>(Inactive::Include) : nullptr;
    if (label) {
        label->SetText(quantity);
    }
}

} // namespace Quill::FW2
