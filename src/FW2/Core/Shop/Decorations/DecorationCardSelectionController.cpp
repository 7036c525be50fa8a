/*
 * Runs the card panel of build mode from the choice of a marker to the exit. Whether the marker's
 * decoration is owned decides the layout: a single card for a first build, or one card for each
 * skin. Both ways end in OnCardSelected when there is a card to select, and it keeps
 * _selectedCard, the state from which confirming, buying and claiming rewards work. Confirm and
 * cancel pass through ResolveAndExit, which answers the click a frame later and then, if asked to,
 * lets ExitBuildMode hide the layouts and raise the exit events.
 */
#include "FW2/Core/Shop/Decorations/DecorationCardSelectionController.h"

#include "Engine/Async/Wait.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Data/AcquisitionChannel.h"
#include "FW2/Core/Events/ServiceSignals.h"
#include "FW2/Core/Rewards/Popup/RewardPopup.h"
#include "FW2/Core/Rules/RewardUtility.h"
#include "FW2/Core/Save/Venue/VenueRecords.h"
#include "FW2/Core/Shop/Decorations/DecorationPurchaser.h"
#include "FW2/Core/Shop/Decorations/DecorationRewardAnimator.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"

namespace Quill::FW2 {

QUILL_REGISTER(DecorationCardSelectionController, BaseBehaviour);

namespace {

// Accepts an empty handle, so callers can pass an unset layout root or the result of ParentOf
// without a check.
void SetActive(const Handle<SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

/// A card is laid out with the object that holds it, which is shown and hidden in its place.
Handle<SceneObject> ParentOf(const Handle<DecorationCard>& card) {
    return card ? card->GetObject()->Parent() : nullptr;
}

} // namespace

void DecorationCardSelectionController::Describe(TypeBuilder<DecorationCardSelectionController>& type) {
    type.Field<&DecorationCardSelectionController::_purchaser>("purchaser")
        .Field<&DecorationCardSelectionController::_fixedSkinBuildLayoutRoot>("fixedSkinBuildLayoutRoot")
        .Field<&DecorationCardSelectionController::_fixedFirstBuildLayoutRoot>("fixedFirstBuildLayoutRoot")
        .Field<&DecorationCardSelectionController::_decorationNameText>("decorationNameText")
        .Field<&DecorationCardSelectionController::_firstBuildCard>("firstBuildCard")
        .Field<&DecorationCardSelectionController::_rewardPopup>("rewardPopup")
        .Field<&DecorationCardSelectionController::_rewardAnimator>("rewardAnimator")
        .Field<&DecorationCardSelectionController::_fixedLayoutCards>("fixedLayoutCards")
        .Field<&DecorationCardSelectionController::_onExitBuildMode>("onExitBuildMode")
        .Field<&DecorationCardSelectionController::_onExitBuildModeBeforeDelay>("onExitBuildModeBeforeDelay")
        .Field<&DecorationCardSelectionController::_onDecorationCardSelected>("onDecorationCardSelected")
        .Field<&DecorationCardSelectionController::_onDecorationCardConfirmed>("onDecorationCardConfirmed")
        .Method<&DecorationCardSelectionController::OnDecorationMarkerSelected>("OnDecorationMarkerSelected")
        .Method<&DecorationCardSelectionController::OnConfirmButtonPressed>("OnConfirmButtonPressed")
        .Method<&DecorationCardSelectionController::OnCancelButtonPressed>("OnCancelButtonPressed");
}

// Subscribes to the cards of the fixed layout only. The card for a first build is selected by a
// direct call in LoadFirstBuildCards.
void DecorationCardSelectionController::OnEnable() {
    for (const Handle<DecorationCard>& card : _fixedLayoutCards) {
        if (card) {
            _cardEvents +=
                card->OnPressedAsObservable().Subscribe(this, &DecorationCardSelectionController::OnCardSelected);
        }
    }
}

// Pairs with OnEnable: if the subscriptions were kept, enabling again would add a second set and
// one press would select the card twice.
void DecorationCardSelectionController::OnDisable() {
    _cardEvents.Clear();
}

void DecorationCardSelectionController::OnDecorationMarkerSelected(const Ref<OnDecorationMarkerSelectedEvent>& e) {
    if (e && e->Marker()) {
        LoadCards(e->Marker()->Identifier());
    }
}

// A decoration without a config changes nothing, and the layout that was up stays as it is.
void DecorationCardSelectionController::LoadCards(const DecorationIdentifier& decoration) {
    const Ref<DecorationConfig> config = decoration.Config();
    if (!config) {
        return;
    }
    if (decoration.IsOwned()) {
        LoadSkinBuildCards(decoration, config);
    } else {
        LoadFirstBuildCards(decoration, config);
    }
}

void DecorationCardSelectionController::LoadFirstBuildCards(const DecorationIdentifier& decoration,
                                                            const Ref<DecorationConfig>& config) {
    SetActive(_fixedSkinBuildLayoutRoot, false);
    SetActive(_fixedFirstBuildLayoutRoot, true);
    SetActive(ParentOf(_firstBuildCard), true);
    if (!_firstBuildCard) {
        return;
    }
    _firstBuildCard->PrepareForReuse();
    const std::vector<Ref<DecorationConfig::SkinConfig>>& skins = config->TypedSkins();
    // A config without skins gives the card a null skin. It then has no icon to load but still
    // shows the price of the decoration itself, because the decoration is not owned on this path.
    _firstBuildCard->SetContent(decoration, skins.empty() ? nullptr : skins.front());
    _selectedCard = _firstBuildCard;
    OnCardSelected(_firstBuildCard);
}

void DecorationCardSelectionController::LoadSkinBuildCards(const DecorationIdentifier& decoration,
                                                           const Ref<DecorationConfig>& config) {
    const std::vector<Ref<DecorationConfig::SkinConfig>>& skins = config->TypedSkins();
    const int count = static_cast<int>(skins.size());
    SetActive(_fixedFirstBuildLayoutRoot, false);
    // Checked before any card is filled. Both layouts are hidden by the time this throws, so no
    // row with some of its skins left out is ever shown.
    if (count > MaxSkinCards) {
        SetActive(_fixedSkinBuildLayoutRoot, false);
        throw NotSupportedError(Format("We don't support more than 5 skins yet. We have {0}.", count));
    }
    SetActive(_fixedSkinBuildLayoutRoot, true);
    // With three skins and five cards, indices 0 to 2 are filled and shown, while the holders of 3
    // and 4 are hidden. A hidden card is not cleared and keeps the pair it last had.
    for (int index = 0; index < static_cast<int>(_fixedLayoutCards.size()); ++index) {
        const Handle<DecorationCard>& card = _fixedLayoutCards[static_cast<size_t>(index)];
        SetActive(ParentOf(card), index < count);
        if (card && index < count) {
            card->PrepareForReuse();
            card->SetContent(decoration, skins[static_cast<size_t>(index)]);
        }
    }
    // Has to follow the loop, because the search compares the skins that SetContent has just
    // stored in the cards. SetContent stores them before it waits for an icon, so they can be
    // compared at once.
    _selectedCard = FindSelectedSkinCard(decoration, config);
    if (_selectedCard) {
        // Through the card's own press, which the subscription turns into a selection, and then directly.
        _selectedCard->OnCardSelected();
        OnCardSelected(_selectedCard);
    }
}

// Falls back to the first card when there is no save record, no equipped skin or no card that
// holds it. The result can still be empty, when the list is empty or its first entry is unset, so
// the caller checks it.
Handle<DecorationCard>
DecorationCardSelectionController::FindSelectedSkinCard(const DecorationIdentifier& decoration,
                                                        const Ref<DecorationConfig>& config) const {
    const Ref<IDecorationSaveData> data = decoration.Data();
    Ref<DecorationConfig::SkinConfig> equipped;
    if (data && data->TryGetEquippedSkin(config, equipped)) {
        for (const Handle<DecorationCard>& card : _fixedLayoutCards) {
            if (card && card->Skin() == equipped) {
                return card;
            }
        }
    }
    return _fixedLayoutCards.empty() ? nullptr : _fixedLayoutCards.front();
}

void DecorationCardSelectionController::OnCardSelected(const Handle<DecorationCard>& card) {
    if (!card) {
        return;
    }
    // Set before the event goes out, so a listener that leads on to a confirm works with the new
    // card and not the previous one.
    _selectedCard = card;
    _onDecorationCardSelected.Raise(New<OnDecorationCardSelectedEvent>(card));
    if (_decorationNameText) {
        const Ref<DecorationConfig> config = card->Decoration().Config();
        _decorationNameText->SetText(config ? config->FullName().GetLocalizedString() : std::string());
    }
    // Does nothing when the card keeps no click, so a selection made by code can take the same
    // path as a press.
    card->ResolveButtonPress();
}

// For a decoration not yet owned, a purchase that succeeds at once confirms the card and exits
// with the delay, while one that returns false leaves build mode open. For an owned decoration
// nothing is bought here, and build mode closes without the delay. In all three cases a resolvable
// click is still answered.
void DecorationCardSelectionController::OnConfirmButtonPressed(const Ref<UIButtonClickEvent>& click) {
    bool hasDelay = false;
    bool exit = true;
    if (_selectedCard && !_selectedCard->Decoration().IsOwned()) {
        const bool purchased =
            _purchaser && _purchaser->TryPurchase(_selectedCard->Decoration(), _selectedCard,
                                                  WhileAlive(this, [this] { OnPurchaseComplete(); }));
        if (purchased) {
            ConfirmSelectedCard();
        }
        hasDelay = purchased;
        exit = purchased;
    }
    if (click && click->IsResolvable()) {
        StartRoutine(ResolveAndExit(click, hasDelay, exit));
    }
}

// Reached through the callback given to TryPurchase. It passes no click, because
// OnConfirmButtonPressed hands the press to a routine of its own, and it asks for the delayed exit
// itself.
void DecorationCardSelectionController::OnPurchaseComplete() {
    ConfirmSelectedCard();
    StartRoutine(ResolveAndExit(nullptr, true, true));
}

// Rewards are claimed before the event is raised, so its listeners meet the player's state with
// the claims already made.
void DecorationCardSelectionController::ConfirmSelectedCard() {
    SaveRewards();
    _onDecorationCardConfirmed.Raise(New<OnDecorationCardConfirmedEvent>(_selectedCard));
}

void DecorationCardSelectionController::OnCancelButtonPressed(const Ref<UIButtonClickEvent>& click) {
    if (click && click->IsResolvable()) {
        StartRoutine(ResolveAndExit(click, false, true));
    }
}

// The click is taken by value so that it is held across the wait. It is resolved before the exit
// starts, and with exit false that is all that happens.
Routine DecorationCardSelectionController::ResolveAndExit(Ref<UIButtonClickEvent> click, bool hasDelay, bool exit) {
    co_await NextFrame();
    if (click) {
        Resolve(click);
    }
    if (exit) {
        ExitBuildMode(hasDelay);
    }
}

// The layouts go at once in either case; the delay only parts the two events. Without it both are
// raised in the same call, one after the other. With it the second follows after ExitDelaySeconds,
// or not at all if the controller is destroyed in the meantime.
Task<> DecorationCardSelectionController::ExitBuildMode(bool hasDelay) {
    SetActive(_fixedSkinBuildLayoutRoot, false);
    SetActive(_fixedFirstBuildLayoutRoot, false);
    SetActive(ParentOf(_firstBuildCard), false);
    for (const Handle<DecorationCard>& card : _fixedLayoutCards) {
        if (card) {
            card->PrepareForCache();
        }
        SetActive(ParentOf(card), false);
    }
    _onExitBuildModeBeforeDelay.Raise(New<OnExitBuildModeEvent>());
    if (hasDelay) {
        co_await WaitSeconds(ExitDelaySeconds);
        if (!IsAlive()) {
            co_return;
        }
    }
    _onExitBuildMode.Raise(New<OnExitBuildModeEvent>());
}

// The order matters: claims come before the save starts, so that it can include them. The save is
// not awaited, so the signal goes out without waiting for the disk. Rewards are claimed under the
// last visited season and chapter.
void DecorationCardSelectionController::SaveRewards() {
    Ref<ISeasonDefinition> season;
    Ref<IChapterDefinition> chapter;
    GameSessionUtility::GetLastVisitedSeasonDefinition(season);
    GameSessionUtility::GetLastVisitedChapterDefinition(chapter);
    if (_selectedCard) {
        if (const Ref<DecorationConfig> config = _selectedCard->Decoration().Config()) {
            for (const Ref<IRewardDefinition>& reward : config->Rewards()) {
                RewardUtility::TryClaim(reward, season, chapter);
            }
        }
    }
    static_cast<void>(GameSessionUtility::SaveToDiskAsync());
    OnPlayerExpEventData signal;
    // Both callbacks capture this and may be called after the method has returned, which is why
    // they are wrapped in WhileAlive.
    signal.onEndCallback = WhileAlive(this, [this] { PresentRewards(); });
    signal.waitForAnimation = WhileAlive(this, [this](Action<> continuation) {
        if (_rewardAnimator) {
            _rewardAnimator->WaitForRewardAnimation(std::move(continuation));
        } else if (continuation) {
            // With no animator the continuation runs right away; if it were dropped, whatever
            // waits on it would never go on.
            continuation();
        }
    });
    PlayerDataEventBroadcaster::Publish(signal);
}

// Called through the signal's onEndCallback and not straight from SaveRewards. Without a popup the
// rewards stay claimed and are just not presented.
void DecorationCardSelectionController::PresentRewards() const {
    if (!_rewardPopup) {
        return;
    }
    _rewardPopup->GetObject()->SetActive(true);
    _rewardPopup->InitializePresentRewards({}, &IAcquisitionChannel::LevelReward, nullptr, false);
}

} // namespace Quill::FW2
