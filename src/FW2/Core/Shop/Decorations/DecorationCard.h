#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "FW2/Core/Level/Decorations/DecorationIdentifier.h"
#include "FW2/Core/Level/Decorations/DecorationView.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::Engine {
class LocalizedText;
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

class DecorationCard;
class PriceGroupIndicator;

/// Names the card that build mode selected or confirmed.
class DecorationCardEvent : public virtual Object {
public:
    explicit DecorationCardEvent(Handle<DecorationCard> card) : _card(std::move(card)) {}

    const Handle<DecorationCard>& Card() const { return _card; }

private:
    Handle<DecorationCard> _card;
};

class OnDecorationCardSelectedEvent final : public DecorationCardEvent {
public:
    using DecorationCardEvent::DecorationCardEvent;
};

class OnDecorationCardConfirmedEvent final : public DecorationCardEvent {
public:
    using DecorationCardEvent::DecorationCardEvent;
};

/// One decoration in one skin, in build mode: the skin's icon and what is left to pay, and on a layout's main card
/// the fame and experience of building it and its bonus. Cards are pooled by their layouts; an icon that arrives after
/// the card was given another pair is thrown away, so the newest pair always wins.
class DecorationCard final : public BaseBehaviour, public virtual IUIResolver {
public:
    static constexpr std::string_view ComponentsGroupLabel = "Components";

    static void Describe(TypeBuilder<DecorationCard>& type);

    const DecorationIdentifier& Decoration() const { return _decoration; }
    const Ref<DecorationConfig::SkinConfig>& Skin() const { return _skin; }
    bool IsMainCard() const { return _isMainCard; }
    const Handle<DecorationIcon>& ActiveIcon() const { return _activeIcon; }
    const Handle<SceneObject>& SpawnedStatIcon() const { return _spawnIconObject; }

    /// Returns before the icon has arrived.
    void SetContent(const DecorationIdentifier& decoration, const Ref<DecorationConfig::SkinConfig>& skin);
    virtual void SetPrice(const DecorationIdentifier& decoration, const Ref<DecorationConfig::SkinConfig>& skin);
    Task<> SetRewards(DecorationIdentifier decoration, Ref<DecorationConfig::SkinConfig> skin);
    /// Whether the player's record of the decoration holds this card's skin.
    bool IsOwned() const;

    void PrepareForReuse() { _onPrepareForReuse.Raise(this); }
    void PrepareForCache() { _onPrepareForCache.Raise(this); }
    /// Selects the card as a press would, with no click to resolve.
    void OnCardSelected() { _onCardPressed.Raise(this); }
    void OnButtonPressed(const Ref<UIButtonClickEvent>& click);
    void ResolveButtonPress();
    Observable<Handle<DecorationCard>> OnPressedAsObservable() const { return _onCardPressed; }

private:
    void OnDestroy() override;
    Task<> LoadContent(DecorationIdentifier decoration, Ref<DecorationConfig::SkinConfig> skin);
    Task<> ShowAttribute(Ref<IDecorationAttribute> attribute);
    bool Shows(const DecorationIdentifier& decoration, const Ref<DecorationConfig::SkinConfig>& skin) const;
    void Refresh();
    void ReleaseIcon();

    bool _isMainCard = false;
    Handle<Text> _fameRewardText;
    Handle<Text> _xpRewardText;
    Handle<Text> _decorationStatRewardText;
    Handle<SceneObject> _decorationStatIconParent;
    Handle<LocalizedText> _tooltipText;
    Handle<SceneObject> _iconParent;
    Handle<PriceGroupIndicator> _priceIndicator;
    DecorationIdentifier _decoration;
    Ref<DecorationConfig::SkinConfig> _skin;
    Event<Handle<DecorationCard>> _onPrepareForReuse;
    Event<Handle<DecorationCard>> _onPrepareForCache;
    Event<Handle<DecorationCard>> _onContentLoading;
    Event<Handle<DecorationCard>> _onContentLoaded;
    Event<Handle<DecorationCard>> _onCardPressed;
    Handle<DecorationIcon> _activeIcon;
    AssetReference _activeIconAssetRef;
    Ref<UIButtonClickEvent> _resolvableEvent;
    Handle<SceneObject> _spawnIconObject;
    /// Counts the pairs given, so that a late icon can tell it is stale even when the same pair comes back.
    int _contentRequest = 0;
};

/// The bonus icon of a card, whose click toggles its tooltip through content.
class DecorationStatIcon final : public BaseBehaviour, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<DecorationStatIcon>& type);

    void ToggleTooltipOnClick(const Ref<UIButtonClickEvent>& click) { ResolveClicks(click); }

private:
    void ResolveClicks(const Ref<UIButtonClickEvent>& click);

    Ref<UIButtonClickEvent> _resolvableEvent;
};

} // namespace Quill::FW2
