/*
 * Fills the rows of a bundle card from its listing. SetQuantities first empties the card, then
 * goes through the bundle's contents and sends each entry to the setter of its kind, which ends in
 * SetRow. The portrait arrives later than the rest, because it is loaded asynchronously. SetEmpty,
 * SetPatron and ShowPortrait share a request number that decides whether a loaded portrait still
 * belongs to the card.
 */
#include "FW2/Core/Shop/Market/MarketListingRewardContainerView.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Bundles/BundleConfig.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/Patrons/PatronContentConfigs.h"
#include "FW2/Core/Config/Shop/StoreListingKinds.h"
#include "FW2/Core/Data/AssetTypes.h"
#include "FW2/Core/Economy/Packs/BundledContent.h"
#include "FW2/Core/Economy/Shop/StoreListingDefinition.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "Trellis/Core/ReleaseOnDestroy.h"

namespace Quill::FW2 {

QUILL_REGISTER(MarketListingRewardContainerView, BaseBehaviour);

void MarketListingRewardContainerView::Describe(TypeBuilder<MarketListingRewardContainerView>& type) {
    type.Field<&MarketListingRewardContainerView::_gemsParent>("gemsParent")
        .Field<&MarketListingRewardContainerView::_coinsParent>("coinsParent")
        .Field<&MarketListingRewardContainerView::_manaParent>("manaParent")
        .Field<&MarketListingRewardContainerView::_chestsParent>("chestsParent")
        .Field<&MarketListingRewardContainerView::_patronParent>("patronParent")
        .Field<&MarketListingRewardContainerView::_patronPortraitRoot>("patronPortraitRoot")
        .Method<&MarketListingRewardContainerView::SetQuantities>("SetQuantities")
        .Method<&MarketListingRewardContainerView::SetEmpty>("SetEmpty");
}

void MarketListingRewardContainerView::SetQuantities(const Ref<IStoreListingDefinition>& definition) {
    // Emptying comes before the checks, so a missing listing, one that is no bundle or one without
    // content leaves all rows hidden instead of showing the previous bundle.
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
        // An entry of a known kind that carries no quantity still shows its row, with the figure
        // for 0. An entry of another kind shows nothing.
        const int quantity = counted ? counted->Quantity() : 0;
        if (content.Is<BundledGemsConfig>()) {
            SetGemsQuantity(quantity);
        } else if (content.Is<BundledCoinsConfig>()) {
            SetCoinsQuantity(quantity);
        } else if (content.Is<BundledChestsConfig>()) {
            SetChestsQuantity(quantity);
        } else if (content.Is<BundledManaConfig>()) {
            SetManaQuantity(quantity);
        } else if (content.Is<BundledPatronConfig>()) {
            // A purchase grants her once, whatever the entry says.
            SetPatron(content->UntypedContent().As<PatronConfig>());
        }
    }
}

void MarketListingRewardContainerView::SetEmpty() {
    Destroy(_patronPortrait);
    _patronPortrait = nullptr;
    // Destroying the portrait covers only one that has already arrived; the new number covers one
    // still loading. If request 3 is under way, the count becomes 4, and ShowPortrait drops its
    // result because 3 is no longer current.
    ++_portraitRequest;
    for (const Handle<SceneObject>& parent : {_gemsParent, _coinsParent, _manaParent, _chestsParent, _patronParent}) {
        SetRowText(parent, "0");
        if (parent) {
            parent->SetActive(false);
        }
    }
}

// The overloads for whole numbers only format the amount; the text overloads write and show the
// row.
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

void MarketListingRewardContainerView::SetPatron(const Ref<PatronConfig>& patron) {
    if (!patron) {
        return;
    }
    const LocalizedString& name = patron->ShortName();
    // The row is shown before the portrait is looked up, so a patron without a skin or portrait
    // still appears by name, or by key if she has no short name.
    SetRow(_patronParent, name.IsEmpty() ? patron->Key() : name.GetLocalizedString());
    const Ref<ISkinConfig> skin = patron->GetDefaultSkin();
    AssetReference portrait;
    if (_patronPortraitRoot && skin && skin->TryGetAssetForType(Constants::PatronAssetType::Portrait, portrait)) {
        Destroy(_patronPortrait);
        _patronPortrait = nullptr;
        // The count goes up before the call, so this load holds the newest number and any earlier
        // one is dropped. The task is not awaited: SetPatron returns while the portrait loads.
        static_cast<void>(ShowPortrait(portrait, ++_portraitRequest));
    }
}

Task<> MarketListingRewardContainerView::ShowPortrait(AssetReference portrait, int request) {
    const AssetOperationOf<SceneObject> loading = portrait.InstantiateAsync({.parent = _patronPortraitRoot});
    // Attached before the wait, so that it covers an instance dropped below as well as one that is
    // kept.
    ReleaseInstanceOnDestroy::AddOnLoad(loading);
    const Handle<SceneObject> shown = co_await loading;
    // A pooled card may have been handed another bundle while she loaded.
    if (!IsAlive() || request != _portraitRequest) {
        // This instance was never stored in _patronPortrait, so neither SetEmpty nor SetPatron
        // would destroy it later.
        Destroy(shown);
        co_return;
    }
    _patronPortrait = shown;
}

void MarketListingRewardContainerView::SetRow(const Handle<SceneObject>& parent, const std::string& quantity) {
    // The text is written before the row is shown, so the row does not appear with its old figure.
    SetRowText(parent, quantity);
    if (parent) {
        parent->SetActive(true);
    }
}

void MarketListingRewardContainerView::SetRowText(const Handle<SceneObject>& parent, const std::string& quantity) {
    // Inactive objects are searched too, because SetEmpty hides the rows and SetRow writes the
    // label before showing its row again.
    const Handle<Text> label = parent ? parent->GetComponentInChildren<Text>(Inactive::Include) : nullptr;
    if (label) {
        label->SetText(quantity);
    }
}

} // namespace Quill::FW2
