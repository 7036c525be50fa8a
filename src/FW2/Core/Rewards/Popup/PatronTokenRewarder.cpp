/*
 * Adds up the friendship token bundles the player holds and moves them all to one chosen patron,
 * then shows the tokens flying to that patron's gauge. InitializeRewarder must come first, because
 * a card click is ignored until the save data and config are set. A click stores its event data,
 * which the confirm, the card presentation and the gauge all read later. The inventory is changed
 * and saved before any animation starts, so the visuals only replay a finished transfer. A tap
 * closes the window through an optional fade, then runs the callback and destroys the object.
 */
#include "FW2/Core/Rewards/Popup/PatronTokenRewarder.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Resources/UnpackableAssetData.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/PatronTokenGauge.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::FW2 {

QUILL_REGISTER(PatronTokenRewarder, BaseBehaviour);

namespace {

// One id ties together the burst radius, the flight target, the amount, both listeners and the
// spawn, so all of these calls must use the same one.
constexpr std::string_view TokenAnimatorId = "token";

} // namespace

void PatronTokenRewarder::Describe(TypeBuilder<PatronTokenRewarder>& type) {
    using Self = PatronTokenRewarder;
    type.Field<&Self::_animFadeOut>("animFadeOut")
        .Field<&Self::_confirmText>("confirmText")
        .Field<&Self::_headerText>("headerText")
        .Field<&Self::_parentTransform>("parentTransform")
        .Field<&Self::_targetTransform>("targetTransform")
        .Field<&Self::_resourceAnimator>("resourceAnimator")
        .Field<&Self::_onCardClickedEvent>("onCardClickedEvent")
        .Field<&Self::_onAnimationFlowComplete>("onAnimationFlowComplete")
        .Method<&Self::OnConfirm>("OnConfirm")
        .Method<&Self::OnTapAnywhere>("OnTapAnywhere")
        .Method<&Self::ResolveClicks>("ResolveClicks");
}

void PatronTokenRewarder::OnAwake() {
    // The check keeps a repeated call from subscribing twice, which would handle each card click
    // twice.
    if (!_onPatronCardClicked.IsActive()) {
        _onPatronCardClicked = PatronWorkerUIEventBroadcaster::Subscribe<IPatronUISelectedEventData>(
            this, [this](const IPatronUISelectedEventData& e) { OnPatronCardClicked(e); });
    }
}

void PatronTokenRewarder::OnDestroy() {
    _onPatronCardClicked.Dispose();
}

void PatronTokenRewarder::InitializeRewarder(RewardPopUpTokenBurstSize burstSize) {
    _playerSaveData = GameSessionUtility::GetPlayerSaveData();
    _gameConfig = GameSessionUtility::GetGameConfig();
    // Starts from zero so that a second call does not add to the old sum. Bundles of 5 and 10 give
    // 15.
    _tokenQuantity = 0;
    for (const Ref<IUnpackableAssetData>& asset : _playerSaveData->Inventory()->Unpackables().ToVector()) {
        if (const Ref<IFriendshipTokenData> token = asset.As<IFriendshipTokenData>()) {
            _tokenQuantity += token->Quantity();
        }
    }
    if (_headerText) {
        _headerText->StringReference().SetArguments({{std::string(RESOURCE_NUMBER), _tokenQuantity}});
        _headerText->RefreshString();
        _headerText->GetObject()->SetActive(true);
    }
    if (_resourceAnimator) {
        // The numeric value of the enum is itself the radius passed on.
        _resourceAnimator->AddRadiusSize(std::string(TokenAnimatorId), static_cast<float>(burstSize));
    }
}

void PatronTokenRewarder::OnPatronCardClicked(const IPatronUISelectedEventData& e) {
    // After a confirm the choice is frozen: the flight still reads _eventData, and a new choice
    // would fill another card's gauge.
    if (!_gameConfig || !_playerSaveData || _isConfirmed) {
        return;
    }
    // A patron at the highest level can take no more tokens.
    if (!e.patronData || e.patronData->IsMaxLevel(_gameConfig->Progression())) {
        return;
    }
    // Until the confirm, a later click simply replaces the earlier choice. patronData was checked
    // above, which lets OnConfirm use it without a test.
    _eventData = e;
    const Ref<PatronConfig> config = e.patron ? e.patron->Config() : nullptr;
    const std::string name =
        config && !config->ShortName().IsEmpty() ? config->ShortName().GetLocalizedString() : std::string();
    if (_confirmText) {
        _confirmText->StringReference().SetArguments(
            {{std::string(RESOURCE_NUMBER), AmountText::Figure(_tokenQuantity)}, {std::string(PATRON_NAME), name}});
        _confirmText->RefreshString();
    }
    // Raised last, when the confirm text already names the new choice.
    _onCardClickedEvent.Raise();
}

void PatronTokenRewarder::OnConfirm(const Click& click) {
    if (!HasChoice() || _isConfirmed) {
        // The button waits for a choice, and gives the tokens once; the click must not stay locked meanwhile.
        ResolveClicks(click);
        return;
    }
    // Set before the transfer, so that a further tap takes the early return above.
    _isConfirmed = true;
    const Ref<IPlayerInventoryData>& inventory = _playerSaveData->Inventory();
    const Ref<PatronTokenDefinition>& token = _gameConfig->Content()->UniversalPatronToken();
    // Walks the result of ToVector and not the collection itself, since bundles leave the
    // inventory inside the loop.
    for (const Ref<IUnpackableAssetData>& asset : inventory->Unpackables().ToVector()) {
        const Ref<IFriendshipTokenData> bundle = asset.As<IFriendshipTokenData>();
        // Tokens are credited only once their bundle has been removed; a bundle that stays in the
        // inventory gives the patron nothing.
        if (bundle && inventory->TryRemoveAsset(bundle)) {
            _eventData.patronData->ModifyCurrentTokens(token, bundle->Quantity());
        }
    }
    // The save is started but not awaited, so the card is presented without waiting for the disk.
    static_cast<void>(GameSessionUtility::SaveToDiskAsync());
    PresentChosenCard(click);
}

void PatronTokenRewarder::PresentChosenCard(const Click& click) {
    const Handle<IPatronTokenCard> card = _eventData.container;
    // The click stays unresolved until the tokens set off, which is after the card's presentation
    // when there is a card.
    const auto flyAndResolve = [this, click] {
        FlyTokens();
        if (click && click->IsResolvable()) {
            Resolve(click);
        }
    };
    if (!card) {
        flyAndResolve();
        return;
    }
    if (_parentTransform) {
        card->CardObject()->SetParent(_parentTransform->GetObject(), Keep::LocalPlacement);
        if (const Handle<RectTransform> rect = card->CardObject()->GetComponent<RectTransform>()) {
            // A list lays its cards out from a corner; here the card sits at the middle of its new parent.
            rect->SetAnchors(Vec2(0.5f), Vec2(0.5f));
            rect->SetAnchoredPosition(Vec2(0.0f));
        }
    }
    _tokenGauge = card->TokenGauge();
    // Subscribed before OnPresentCard, so that a completion raised during that call is still
    // heard; First lets it start one flight only.
    _flightListeners += Observable<>(card->OnPresentCardCompleteAsObservable()).First().Subscribe(this, flyAndResolve);
    card->OnPresentCard();
}

void PatronTokenRewarder::FlyTokens() {
    const std::string id(TokenAnimatorId);
    // With no animator there is no landing to wait for, so the gauge fills at once and the
    // completion event is still raised.
    if (!_resourceAnimator) {
        FillChosenGauge();
        _onAnimationFlowComplete.Raise();
        return;
    }
    ResourceAnimator::RegisterTarget(id, _targetTransform);
    _resourceAnimator->SetAmountToAnimate(id, _tokenQuantity);
    // The gauge starts to fill when the first token lands, while completion waits for the last.
    // Both listeners are in place before the spawn.
    _flightListeners += _resourceAnimator->AddOnFirstResourceReachTargetListener(
        id, this, [this](const Handle<SceneObject>&) { FillChosenGauge(); });
    _flightListeners += _resourceAnimator->AddOnLastResourceReachTargetListener(
        id, this, [this](const Handle<SceneObject>&) { _onAnimationFlowComplete.Raise(); });
    _resourceAnimator->SafeSpawnResource(id);
}

void PatronTokenRewarder::FillChosenGauge() {
    if (const Handle<IPatronTokenCard> card = _eventData.container) {
        card->OnTokenValueUpdate(_tokenQuantity);
    }
    if (_tokenGauge) {
        _tokenGauge->AnimateGauge(static_cast<float>(_tokenQuantity));
    }
}

// Does not ask whether the tokens were given: closing without a confirm leaves the bundles in the
// inventory. Taps during the fade only have their click resolved.
void PatronTokenRewarder::OnTapAnywhere(const Click& click) {
    if (_isClosing) {
        ResolveClicks(click);
        return;
    }
    _isClosing = true;
    const auto close = [this, click] {
        if (click && click->IsResolvable()) {
            Resolve(click);
        }
        // Cleared before it runs: the callback may lead to this picker being destroyed.
        const Action<> callback = std::exchange(_callback, nullptr);
        if (callback) {
            callback();
        }
        Destroy(GetObject());
    };
    if (!_animFadeOut) {
        close();
        return;
    }
    // Closing waits for the end of the fade, and the listener is added before Play so that the end
    // cannot be missed.
    _flightListeners += Observable<>(_animFadeOut->OnCompleted()).First().Subscribe(this, close);
    _animFadeOut->Play();
}

void PatronTokenRewarder::ResolveClicks(const Click& click) {
    if (click && click->IsResolvable()) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
    }
}

} // namespace Quill::FW2
