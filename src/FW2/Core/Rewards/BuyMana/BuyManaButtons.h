#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Text/LocalizedString.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Rules/Shop/StoreListingDefinitionPath.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

#include <string>

namespace Quill::FW2 {

class BuyManaPopupView;
class PriceIndicator;

/// The mana that a button of the buy-mana popup gives, as "+5".
class BuyManaQuantityIndicator final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<BuyManaQuantityIndicator>& type);

    void UpdateQuantity(int quantity);

private:
    Handle<Text> _quantityText;
    std::string _positivePrefix = "+";
};

/// A mana listing of the buy-mana popup that is bought with its price.
class BuyManaWithResourceButton final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<BuyManaWithResourceButton>& type);

    const Ref<StoreListingDefinitionPath>& ManaStoreListingPath() const { return _manaStoreListingPath; }

    void UpdateComponents();
    void OnButtonClicked(const Ref<UIButtonClickEvent>& e);

private:
    void OnFirstFrame() override;
    Routine RebuildLayout();

    Handle<BuyManaPopupView> _buyManaPopupView;
    Ref<StoreListingDefinitionPath> _manaStoreListingPath;
    Handle<SceneObject> _titleGroup;
    Handle<PriceIndicator> _priceIndicator;
    Handle<BuyManaQuantityIndicator> _quantityIndicator;
};

/// A mana listing of the buy-mana popup that is paid with a rewarded-ad ticket, after an advertisement. It shows how
/// many tickets are left; its offline twin only says that there is no connection.
class WatchAdForManaButton final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<WatchAdForManaButton>& type);

    const Ref<StoreListingDefinitionPath>& ManaStoreListingPath() const { return _manaStoreListingPath; }

    void UpdateComponents();
    void OnButtonClicked(const Ref<UIButtonClickEvent>& e);
    void OnOfflineButtonClicked(const Ref<UIButtonClickEvent>& e);

private:
    void OnFirstFrame() override;
    /// Shows the tickets left again and lays the title and subtitle out anew, a frame after the count was set.
    Routine RebuildLayout();
    void UpdateRemainingAttempts();

    Handle<BuyManaPopupView> _buyManaPopupView;
    Ref<StoreListingDefinitionPath> _manaStoreListingPath;
    LocalizedString _remainingAttemptsLocalizedString;
    Handle<SceneObject> _titleGroup;
    Handle<SceneObject> _subtitleGroup;
    Handle<BuyManaQuantityIndicator> _quantityIndicator;
    Handle<Text> _remainingAttempts;
};

} // namespace Quill::FW2
