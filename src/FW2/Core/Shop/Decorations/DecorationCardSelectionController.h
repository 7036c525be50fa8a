#pragma once

#include "Engine/Async/Routine.h"
#include "FW2/Core/Shop/Decorations/DecorationCard.h"
#include "FW2/Core/Shop/Decorations/DecorationMarker.h"
#include "FW2/Core/Shop/VenueHubEvents.h"

#include <vector>

namespace Quill::Engine {
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

class DecorationPurchaser;
class DecorationRewardAnimator;
class RewardPopup;

/// Build mode for one decoration: a first-build card for one the player does not own yet, or a card for each of its
/// skins (five at most). Selecting a card previews it on the venue; confirming a first build buys it, claims its
/// rewards, saves and leaves after the rewards have had time to fly. Skins are only tried here, never bought.
class DecorationCardSelectionController final : public BaseBehaviour, public virtual IUIResolver {
public:
    static constexpr int MaxSkinCards = 5;
    static constexpr float ExitDelaySeconds = 1.5f;

    static void Describe(TypeBuilder<DecorationCardSelectionController>& type);

    const Handle<DecorationCard>& SelectedCard() const { return _selectedCard; }
    Observable<Ref<OnDecorationCardConfirmedEvent>> OnDecorationCardConfirmedAsObservable() const {
        return _onDecorationCardConfirmed;
    }

    /// Bound to the marker controller's selected event.
    virtual void OnDecorationMarkerSelected(const Ref<OnDecorationMarkerSelectedEvent>& e);
    /// Throws `NotSupportedError` for a decoration of more skins than there are cards.
    void LoadCards(const DecorationIdentifier& decoration);
    void OnCardSelected(const Handle<DecorationCard>& card);
    virtual void OnConfirmButtonPressed(const Ref<UIButtonClickEvent>& click);
    virtual void OnCancelButtonPressed(const Ref<UIButtonClickEvent>& click);
    /// The purchaser's completion, after a purchase that went through on its second try.
    void OnPurchaseComplete();
    Task<> ExitBuildMode(bool hasDelay);
    void SaveRewards();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LoadFirstBuildCards(const DecorationIdentifier& decoration, const Ref<DecorationConfig>& config);
    void LoadSkinBuildCards(const DecorationIdentifier& decoration, const Ref<DecorationConfig>& config);
    Handle<DecorationCard> FindSelectedSkinCard(const DecorationIdentifier& decoration,
                                                const Ref<DecorationConfig>& config) const;
    void ConfirmSelectedCard();
    Routine ResolveAndExit(Ref<UIButtonClickEvent> click, bool hasDelay, bool exit);
    void PresentRewards() const;

    Handle<DecorationPurchaser> _purchaser;
    Handle<SceneObject> _fixedSkinBuildLayoutRoot;
    Handle<SceneObject> _fixedFirstBuildLayoutRoot;
    Handle<Text> _decorationNameText;
    Handle<DecorationCard> _firstBuildCard;
    Handle<RewardPopup> _rewardPopup;
    Handle<DecorationRewardAnimator> _rewardAnimator;
    std::vector<Handle<DecorationCard>> _fixedLayoutCards;
    Event<Ref<OnExitBuildModeEvent>> _onExitBuildMode;
    Event<Ref<OnExitBuildModeEvent>> _onExitBuildModeBeforeDelay;
    Event<Ref<OnDecorationCardSelectedEvent>> _onDecorationCardSelected;
    Event<Ref<OnDecorationCardConfirmedEvent>> _onDecorationCardConfirmed;
    Subscriptions _cardEvents;
    Handle<DecorationCard> _selectedCard;
};

} // namespace Quill::FW2
