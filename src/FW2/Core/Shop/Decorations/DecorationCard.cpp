/*
 * Fills a card from a decoration and skin pair and keeps its icon, price and reward texts in step
 * with that pair. SetContent stores the pair first, because Refresh and IsOwned read it from the
 * members, and then starts LoadContent, which suspends while the icon is created. Refresh follows
 * once the icon is settled, or at once when the pair has not changed; it sets the price, on a main
 * card the rewards, and raises the loaded event. After a suspension the coroutines check that the
 * card is still alive before they touch it.
 */
#include "FW2/Core/Shop/Decorations/DecorationCard.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Economy/Rewards/ResourceRewardConfigs.h"
#include "FW2/Core/Economy/Rewards/RewardDefinition.h"
#include "FW2/Core/Rewards/Prices/PriceGroupIndicator.h"
#include "FW2/Core/Save/Venue/VenueRecords.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"

namespace Quill::FW2 {

QUILL_REGISTER(DecorationCard, BaseBehaviour);
QUILL_REGISTER(DecorationStatIcon, BaseBehaviour);

namespace {

// Yields null when no game config was handed out; SetPrice passes the result on as it is.
Ref<GameBalanceConfig> GameBalance() {
    Ref<IGameConfig> gameConfig;
    GameSessionUtility::GetAndInitialize(gameConfig);
    return gameConfig ? gameConfig->Balance() : nullptr;
}

} // namespace

// The strings are separate from the C++ names, so a renamed member keeps the key it is registered
// under.
void DecorationCard::Describe(TypeBuilder<DecorationCard>& type) {
    type.Field<&DecorationCard::_isMainCard>("isMainCard")
        .Field<&DecorationCard::_fameRewardText>("fameRewardText")
        .Field<&DecorationCard::_xpRewardText>("xpRewardText")
        .Field<&DecorationCard::_decorationStatRewardText>("decorationStatRewardText")
        .Field<&DecorationCard::_decorationStatIconParent>("decorationStatIconParent")
        .Field<&DecorationCard::_tooltipText>("tooltipText")
        .Field<&DecorationCard::_iconParent>("iconParent")
        .Field<&DecorationCard::_priceIndicator>("priceIndicator")
        .Field<&DecorationCard::_onPrepareForReuse>("onPrepareForReuse")
        .Field<&DecorationCard::_onPrepareForCache>("onPrepareForCache")
        .Field<&DecorationCard::_onContentLoading>("onContentLoading")
        .Field<&DecorationCard::_onContentLoaded>("onContentLoaded")
        .Field<&DecorationCard::_onCardPressed>("onCardPressed")
        .Method<&DecorationCard::OnButtonPressed>("OnButtonPressed")
        .Method<&DecorationCard::PrepareForReuse>("PrepareForReuse")
        .Method<&DecorationCard::PrepareForCache>("PrepareForCache");
}

// A card without a skin matches nothing, so giving it a null skin again goes through a full load.
// Season and chapter count too: the same config and skin under another chapter is a different
// pair.
bool DecorationCard::Shows(const DecorationIdentifier& decoration,
                           const Ref<DecorationConfig::SkinConfig>& skin) const {
    return _skin && _skin == skin && _decoration.Config() == decoration.Config() &&
           _decoration.SeasonKey() == decoration.SeasonKey() && _decoration.ChapterKey() == decoration.ChapterKey();
}

void DecorationCard::SetContent(const DecorationIdentifier& decoration, const Ref<DecorationConfig::SkinConfig>& skin) {
    // The icon stays, but price and rewards are read again, since ownership can change under the
    // same pair. This path raises the loaded event without a loading event before it.
    if (Shows(decoration, skin)) {
        Refresh();
        return;
    }
    // The old icon goes before the loading event is raised, so its listeners find no active icon
    // on the card.
    ReleaseIcon();
    _decoration = decoration;
    _skin = skin;
    _onContentLoading.Raise(this);
    LoadContent(decoration, skin);
}

// The pair is taken by value because the coroutine outlives the call; references to the caller's
// arguments could dangle once it suspends.
Task<> DecorationCard::LoadContent(DecorationIdentifier decoration, Ref<DecorationConfig::SkinConfig> skin) {
    // The first call takes request 1 and suspends, a second one raises the counter to 2. When the
    // first resumes, 1 differs from 2 and its icon is destroyed, whichever load ends first.
    const int request = ++_contentRequest;
    const AssetReference iconReference =
        skin ? skin->GetAssetForType(Constants::DecorationAssetType::Icon) : AssetReference();
    Handle<SceneObject> icon;
    if (iconReference.IsSet()) {
        icon = co_await iconReference.InstantiateAsync({.parent = _iconParent ? _iconParent : GetObject()});
    }
    // Another pair may have been given meanwhile, or the card destroyed: the late icon is nobody's.
    if (!IsAlive() || request != _contentRequest) {
        Destroy(icon);
        co_return;
    }
    // Without a skin or a set icon asset the handle is still empty here, and the card goes on to
    // show its price with no icon.
    _activeIcon = icon ? icon->GetComponent<DecorationIcon>() : nullptr;
    _activeIconAssetRef = iconReference;
    if (icon && !_activeIcon) {
        // Without its marker it could never be released.
        Destroy(icon);
    }
    Refresh();
}

// SetRewards is not awaited, so the loaded event can go out while the attribute's icon and text
// are still on their way.
void DecorationCard::Refresh() {
    SetPrice(_decoration, _skin);
    if (_isMainCard) {
        SetRewards(_decoration, _skin);
    }
    _onContentLoaded.Raise(this);
}

// Leaves both members empty, so a further call finds nothing to destroy.
void DecorationCard::ReleaseIcon() {
    if (_activeIcon && _activeIconAssetRef.IsSet()) {
        Destroy(_activeIcon->GetObject());
    }
    _activeIcon = nullptr;
    _activeIconAssetRef = AssetReference();
}

void DecorationCard::OnDestroy() {
    ReleaseIcon();
}

// An unowned decoration shows its own price whatever the skin, an owned one the price of the skin,
// and the indicator is hidden when that skin is missing or already held. IsOwned reads the card's
// members and not these arguments, so the pair passed in has to be the card's own.
void DecorationCard::SetPrice(const DecorationIdentifier& decoration, const Ref<DecorationConfig::SkinConfig>& skin) {
    if (!_priceIndicator) {
        return;
    }
    const Ref<GameBalanceConfig> gameBalance = GameBalance();
    if (decoration.IsOwned()) {
        const bool hidden = !skin || IsOwned();
        _priceIndicator->GetObject()->SetActive(!hidden);
        if (!hidden) {
            _priceIndicator->SetPrice(skin->GetDefaultPrice(gameBalance));
        }
        return;
    }
    // The card may have shown an owned skin before, which hid the indicator, so it is switched on
    // again.
    _priceIndicator->GetObject()->SetActive(true);
    if (const Ref<DecorationConfig> config = decoration.Config()) {
        _priceIndicator->SetPrice(config->GetDefaultPrice(gameBalance));
    }
}

bool DecorationCard::IsOwned() const {
    if (!_decoration.Config() || !_skin) {
        return false;
    }
    const Ref<IDecorationSaveData> data = _decoration.Data();
    return data && data->HasSkin(_skin);
}

Task<> DecorationCard::SetRewards(DecorationIdentifier decoration, Ref<DecorationConfig::SkinConfig> /*skin*/) {
    Destroy(_spawnIconObject);
    _spawnIconObject = nullptr;
    const Ref<DecorationConfig> config = decoration.Config();
    if (!config) {
        co_return;
    }
    for (const Ref<IRewardDefinition>& reward : config->Rewards()) {
        // A reward of another kind, or one whose label is not set, is passed over.
        const Handle<Text> label = reward->Config().Is<FameRewardConfig>()       ? _fameRewardText
                                   : reward->Config().Is<PlayerXPRewardConfig>() ? _xpRewardText
                                                                                 : nullptr;
        if (label) {
            label->SetText(AmountText::Figure(reward->Quantity(), AmountText::AmountForm::Gain));
        }
    }
    // Blanked before the wait for the icon, so that the previous bonus does not stand on the new
    // card; without attributes it stays blank.
    if (_decorationStatRewardText) {
        _decorationStatRewardText->SetText(" ");
    }
    const std::vector<Ref<IDecorationAttribute>>& attributes = config->Attributes();
    // Only the first attribute is shown: of three in the config, the second and third are left
    // out.
    if (!attributes.empty()) {
        co_await ShowAttribute(attributes.front());
        if (!IsAlive()) {
            co_return;
        }
    }
    // Comes after ShowAttribute, which may have given the tooltip another string.
    if (_tooltipText) {
        _tooltipText->RefreshString();
    }
}

// The icon is optional. Without an identifier, a default skin or a set icon asset nothing is
// awaited, and the text and tooltip are set all the same.
Task<> DecorationCard::ShowAttribute(Ref<IDecorationAttribute> attribute) {
    const Ref<DecorationAttributeIdentifier> identifier = attribute->Identifier();
    const Ref<DecorationAttributeIdentifier::SkinConfig> iconSkin = identifier ? identifier->GetDefaultSkin() : nullptr;
    AssetReference iconReference;
    if (iconSkin && iconSkin->TryGetAssetForType(Constants::AttributeAssetType::Icon, iconReference) &&
        iconReference.IsSet()) {
        const Handle<SceneObject> icon = co_await iconReference.InstantiateAsync(
            {.parent = _decorationStatIconParent ? _decorationStatIconParent : GetObject()});
        if (!IsAlive()) {
            Destroy(icon);
            co_return;
        }
        // A second refresh may have spawned its own icon meanwhile: one stays.
        Destroy(_spawnIconObject);
        _spawnIconObject = icon;
    }
    if (_decorationStatRewardText) {
        _decorationStatRewardText->SetText("+" + attribute->DisplayValue());
    }
    if (_tooltipText) {
        _tooltipText->SetStringReference(attribute->TooltipDescription());
    }
}

void DecorationCard::OnButtonPressed(const Ref<UIButtonClickEvent>& click) {
    _onCardPressed.Raise(this);
    if (click && click->IsResolvable()) {
        _resolvableEvent = click;
    }
}

// The exchange empties the member as the click is handed over, so one click starts one routine and
// a call with no click kept does nothing.
void DecorationCard::ResolveButtonPress() {
    if (_resolvableEvent) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, std::exchange(_resolvableEvent, nullptr)));
    }
}

void DecorationStatIcon::Describe(TypeBuilder<DecorationStatIcon>& type) {
    type.Method<&DecorationStatIcon::ToggleTooltipOnClick>("ToggleTooltipOnClick");
}

void DecorationStatIcon::ResolveClicks(const Ref<UIButtonClickEvent>& click) {
    if (!click || !click->IsResolvable()) {
        return;
    }
    _resolvableEvent = click;
    StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, std::exchange(_resolvableEvent, nullptr)));
}

} // namespace Quill::FW2
