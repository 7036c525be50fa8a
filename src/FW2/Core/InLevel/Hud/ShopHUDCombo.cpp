/*
 * Counts serves into a combo that wraps after a configured maximum, and turns the count into meter
 * progress, sound pitch, colours, effects and bonus coins. Item-served events and AddCombo both
 * end in Serve, which clears the previous look, advances the count, then picks the plain, semi or
 * maximum stage and starts the timer. Balance values are read once on awake and the tier popups
 * are loaded from the first frame on, so SpawnCombo has to cope with popups that are not there
 * yet. ResetState brings the count, meter, timer and effects back to zero.
 */
#include "FW2/Core/InLevel/Hud/ShopHUDCombo.h"

#include "Engine/Animation/Feedback/ProgressBar.h"
#include "Engine/Core/Numeric.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/ComboBonus.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/InLevel/Combo/ShopHUDComboTimer.h"
#include "FW2/Core/Items/Orders/OrderItemView.h"
#include "FW2/Core/Items/Views/ItemBehaviourBridge.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Orders/OrderBehaviourBridge.h"
#include "FW2/Core/Level/Orders/OrderIndicator.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "Vellum/Core/Items/ItemStates.h"

namespace Quill::FW2 {

QUILL_REGISTER(ShopHUDCombo, BaseBehaviour);

// Combo is left out of the described fields because it is runtime state: InstantiatedComboAsset
// fills it once the popup has loaded.
void ShopHUDCombo::ComboAsset::Describe(TypeBuilder<ComboAsset>& type) {
    type.Field<&ComboAsset::Asset>("asset");
}

void ShopHUDCombo::Describe(TypeBuilder<ShopHUDCombo>& type) {
    using Self = ShopHUDCombo;
    type.Field<&Self::_backgroundImages>("backgroundImages")
        .Field<&Self::_barImage>("barImage")
        .Field<&Self::_timerImage>("timerImage")
        .Field<&Self::_timerGlass>("timerGlass")
        .Field<&Self::_maxTimerImage>("maxTimerImage")
        .Field<&Self::_maxBarImage>("maxBarImage")
        .Field<&Self::_maxBackgroundGlow>("maxBackgroundGlow")
        .Field<&Self::_semiGlow>("semiGlow")
        .Field<&Self::_comboTimer>("comboTimer")
        .Field<&Self::_comboMeter>("comboMeter")
        .Field<&Self::_comboAssets>("comboAssets")
        .Field<&Self::_comboFXs>("comboFXs")
        .Field<&Self::_comboRoot>("comboRoot")
        .Field<&Self::_baseTimerForeground>("baseTimerForeground")
        .Field<&Self::_baseBarForeground>("baseBarForeground")
        .Field<&Self::_semiTimerForeground>("semiTimerForeground")
        .Field<&Self::_semiBarForeground>("semiBarForeground")
        .Field<&Self::_baseBackground>("baseBackground")
        .Field<&Self::_maxBackground>("maxBackground")
        .Field<&Self::_setServePitch>("setServePitch")
        .Method<&Self::AddCombo>("AddCombo")
        .Method<&Self::ResetState>("ResetState")
        .Method<&Self::OnInitialized>("OnInitialized")
        .Method<&Self::OnGameRestarting>("OnGameRestarting");
}

void ShopHUDCombo::OnAwake() {
    // Without a balance config the maximum stays 0. UpdateComboMeter then skips its division, and
    // SpawnCombo returns before paying anything.
    if (const Ref<IGameConfig> config = GameSessionUtility::GetGameConfig(); config && config->Balance()) {
        _gameBalanceConfig = config->Balance();
        _maxCombo = _gameBalanceConfig->BaseComboCount();
        _comboStartingEffect = _gameBalanceConfig->BaseComboStartingEffect();
        _baseComboDuration = _gameBalanceConfig->BaseComboDuration();
        _baseMaxComboDuration = _gameBalanceConfig->BaseMaxComboDuration();
    }
    _disposable = GameSessionEventBroadcaster::Subscribe(this, &ShopHUDCombo::OnItemFulfilled);
}

void ShopHUDCombo::OnFirstFrame() {
    LoadComboAssets();
    if (_comboMeter) {
        // The meter runs backwards: 1 stands for no combo and 0 for the full one, so it starts at
        // 1.
        _comboMeter->SetProgress(1.0f);
    }
}

// The director is needed for the session named in the earned-coins event. Until it is found, that
// event goes out with a null session.
void ShopHUDCombo::OnInitialized(const Handle<GameSceneController>& sceneController) {
    if (const Handle<VenueGameplayController> gameplay = VenueGameplayController::FindIn(sceneController)) {
        _levelDirector = gameplay->LevelDirector();
    }
}

void ShopHUDCombo::LoadComboAssets() {
    for (int index = 0; index < static_cast<int>(_comboAssets.size()); ++index) {
        // The tasks are not awaited, so the popups load side by side and a slow one does not hold
        // up the others.
        InstantiatedComboAsset(index);
    }
}

Task<> ShopHUDCombo::InstantiatedComboAsset(int index) {
    // The reference is copied before the task suspends, so the load does not depend on the vector
    // element. After the wait the element is looked up again by index, which requires _comboAssets
    // to keep its size and order.
    const AssetReference asset = _comboAssets[index].Asset;
    if (!asset.IsSet()) {
        co_return;
    }
    const Handle<SceneObject> instance =
        co_await asset.InstantiateAsync({.parent = _comboRoot ? _comboRoot->GetObject() : GetObject()});
    // This component may have been destroyed while the popup was loading, so its members must not
    // be touched before this check.
    if (!instance || !IsAlive()) {
        co_return;
    }
    if (const Handle<OrderCombo> combo = instance->GetComponent<OrderCombo>()) {
        // The popup stays hidden until SpawnCombo has placed it over a served item.
        instance->SetActive(false);
        _comboAssets[index].Combo = combo;
    }
}

void ShopHUDCombo::OnItemFulfilled(const IOnItemServedEventData& signal) {
    Serve(&signal);
}

void ShopHUDCombo::AddCombo() {
    Serve(nullptr);
}

// The signal is null for a serve without an item; the combo still advances, but SpawnCombo then
// returns without paying. With a maximum of 5 and a starting count of 3, serves 1 and 2 keep the
// default look, 3 and 4 take the semi look and ask for a bonus, 5 takes the maximum look with the
// longer duration, and the next serve is 1 again.
void ShopHUDCombo::Serve(const IOnItemServedEventData* signal) {
    // This has to come first: it restores the default colours and parts, over which the semi or
    // maximum look is laid further down.
    ResetTimer();
    // The wrap happens on the serve after the maximum, not on reaching it, so the full combo stays
    // readable through CurrentCombo until then.
    if (_currentCombo == _maxCombo) {
        _currentCombo = 0;
    }
    ++_currentCombo;
    PitchSFX();
    UpdateComboMeter();
    ToggleFX();
    float duration = _baseComboDuration;
    if (_currentCombo == _maxCombo) {
        // The event is sent when the configured maximum is reached, whatever that number is; the 5
        // in its name is not checked.
        GameSessionEventBroadcaster::Publish(On5xCombo{});
        duration = _baseMaxComboDuration;
        SetMaxComboAssets();
        SpawnCombo(signal);
    } else if (_currentCombo >= _comboStartingEffect) {
        SetSemiComboAssets();
        SpawnCombo(signal);
    }
    StartTimer(duration);
}

void ShopHUDCombo::ResetTimer() {
    if (_comboTimer) {
        _comboTimer->Hide();
    }
    SetDefaultAssets();
}

void ShopHUDCombo::PitchSFX() {
    // The pitch rises by a tenth per step: a combo of 1 gives 1.1 and a combo of 5 gives 1.5.
    _setServePitch.Raise(1.0f + 0.1f * static_cast<float>(_currentCombo));
}

void ShopHUDCombo::UpdateComboMeter() {
    if (_comboMeter && _maxCombo > 0) {
        // The cast keeps the division from truncating. With a maximum of 5, a combo of 2 moves the
        // meter to 0.6 and a combo of 5 moves it to 0.
        _comboMeter->MoveTo(1.0f - static_cast<float>(_currentCombo) / static_cast<float>(_maxCombo));
    }
}

void ShopHUDCombo::ToggleFX() {
    for (const Handle<SceneObject>& effect : _comboFXs) {
        if (effect) {
            effect->SetActive(false);
        }
    }
    // Effects are stored from index 0, so combo 1 uses the first. A combo of 0 gives -1, which
    // leaves them all off; ResetState relies on this.
    const int index = _currentCombo - 1;
    if (index >= 0 && index < static_cast<int>(_comboFXs.size()) && _comboFXs[index]) {
        _comboFXs[index]->SetActive(true);
    }
}

// Pays the bonus of the current tier and shows its popup. The coins are announced before the
// popup's target is looked up, so a missing order view costs the player the popup but not the
// coins.
void ShopHUDCombo::SpawnCombo(const IOnItemServedEventData* signal) {
    const Handle<ItemBehaviourBridge> item = signal ? signal->item.As<ItemBehaviourBridge>() : nullptr;
    ComboBonus bonus;
    // Tiers count from 0, so a combo of 3 asks for tier 2. A tier without a configured bonus ends
    // here, with neither coins nor popup.
    if (!item || !_gameBalanceConfig ||
        !_gameBalanceConfig->TryGetBaseComboBonusForComboTier(_currentCombo - 1, bonus)) {
        return;
    }
    // The percent bonus is multiplied in as a fraction, and the sum is rounded up: a value bonus
    // of 2 plus 0.1 of a price of 25 makes 4.5, which pays 5 coins.
    const int coins = CeilToInt(bonus.ValueBonus() + bonus.PercentBonus() * item->Price());
    const int tier = _currentCombo - 1;
    // A popup that did not load is left out; the coins are paid all the same.
    const Handle<OrderCombo> popup =
        tier < static_cast<int>(_comboAssets.size()) ? _comboAssets[tier].Combo : Handle<OrderCombo>();
    if (popup) {
        popup->SetEarned(coins);
    }
    OnComboCoinsEarned earned;
    earned.session = _levelDirector ? _levelDirector->RootSession() : nullptr;
    earned.coinsEarned = coins;
    GameSessionEventBroadcaster::Publish(earned);
    // The signal cannot be null at this point, because a null one would have left the item empty
    // and returned above.
    if (!popup || !signal->servedItemState) {
        return;
    }
    // The popup's place is found by walking from the served state to the fulfilled item, to the
    // order it belongs to, and on to that order's view of the item. Any gap in this chain leaves
    // the popup hidden.
    const Handle<IItem> fulfilled = signal->servedItemState->FulfilledItem();
    const Ref<IOrderedItemState> ordered = fulfilled ? fulfilled->FindState<IOrderedItemState>() : nullptr;
    const Handle<OrderBehaviourBridge> order = ordered ? ordered->Order().As<OrderBehaviourBridge>() : nullptr;
    Handle<OrderItemView> view;
    if (!order || !order->Indicator() || !order->Indicator()->TryGetOrderItemView(fulfilled, view) || !view ||
        !view->ViewRoot()) {
        return;
    }
    // The popup is moved before it is activated, so it does not show at the place of its previous
    // use.
    popup->GetTransform()->SetPosition(view->ViewRoot()->GetTransform()->Position());
    popup->GetObject()->SetActive(true);
}

void ShopHUDCombo::SetDefaultAssets() {
    for (const Handle<Image>& background : _backgroundImages) {
        if (background) {
            background->SetColor(_baseBackground);
        }
    }
    if (_barImage) {
        _barImage->SetColor(_baseBarForeground);
    }
    if (_timerImage) {
        _timerImage->SetColor(_baseTimerForeground);
    }
    ToggleSemiGlow(false);
    ToggleBar(false);
}

// Leaves the backgrounds alone, since ResetTimer has just given them their base colour in the same
// serve.
void ShopHUDCombo::SetSemiComboAssets() {
    if (_barImage) {
        _barImage->SetColor(_semiBarForeground);
    }
    if (_timerImage) {
        _timerImage->SetColor(_semiTimerForeground);
    }
    ToggleSemiGlow(true);
}

void ShopHUDCombo::SetMaxComboAssets() {
    for (const Handle<Image>& background : _backgroundImages) {
        if (background) {
            background->SetColor(_maxBackground);
        }
    }
    ToggleBar(true);
    ToggleSemiGlow(false);
}

// Swaps two sets of objects: the maximum parts are on exactly when the base bar, timer and glass
// are off. Unset handles are skipped, so a scene may leave parts out.
void ShopHUDCombo::ToggleBar(bool isMaxCombo) {
    for (const Handle<SceneObject>& maxPart : {_maxBarImage, _maxBackgroundGlow, _maxTimerImage}) {
        if (maxPart) {
            maxPart->SetActive(isMaxCombo);
        }
    }
    for (const Handle<SceneObject>& basePart :
         {_barImage ? _barImage->GetObject() : Handle<SceneObject>(),
          _timerImage ? _timerImage->GetObject() : Handle<SceneObject>(), _timerGlass}) {
        if (basePart) {
            basePart->SetActive(!isMaxCombo);
        }
    }
}

void ShopHUDCombo::ToggleSemiGlow(bool isOn) {
    if (_semiGlow) {
        _semiGlow->SetActive(isOn);
    }
}

void ShopHUDCombo::StartTimer(float duration) {
    if (!_comboTimer) {
        return;
    }
    // The duration is set before Show, so the timer already has it when it appears.
    _comboTimer->SetBaseTime(duration);
    _comboTimer->Show();
}

// The count is cleared first because ToggleFX reads it: at 0 it switches the effects off and
// lights none.
void ShopHUDCombo::ResetState() {
    _currentCombo = 0;
    if (_comboMeter) {
        _comboMeter->MoveTo(1.0f);
    }
    ResetTimer();
    ToggleFX();
}

} // namespace Quill::FW2
