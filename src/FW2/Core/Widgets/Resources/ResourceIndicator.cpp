/*
 * Shows how much the player holds of one resource and keeps that figure in step with the save.
 * Amounts are read through TryGetOwnedQuantity, then either shown at once by SetValue or counted
 * to: a Prepare method arms the range from _currentValue to _targetValue, and a later call plays
 * it. _lastReadKey and _lastReadQuantity record what the save held when the figure was last set,
 * which may differ from the figure itself. FollowSaveData and OnScreenClosed compare against that
 * record, so they react to changes in the save and not to a figure that a caller chose to show.
 */
#include "FW2/Core/Widgets/Resources/ResourceIndicator.h"

#include "Engine/Animation/Feedback/CountToEffect.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Resources/CountableResourceData.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "Trellis/Core/ReleaseOnDestroy.h"
#include "Trellis/GameSkeleton/Scenes/GameScene.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(ResourceIndicator, UIProgressableResource);

void ResourceIndicator::Describe(TypeBuilder<ResourceIndicator>& type) {
    using Self = ResourceIndicator;
    type.Field<&Self::_isCoinResource>("isCoinResource")
        .Field<&Self::_resourceDefTypeKey>("resourceDefTypeKey")
        .Field<&Self::_resourceAmountPlayer>("resourceAmountPlayer")
        .Field<&Self::_onValueChanged>("onValueChanged")
        .Field<&Self::_defaultIcon>("defaultIcon")
        .Field<&Self::_iconParent>("iconParent")
        .Field<&Self::_followsSaveData>("followsSaveData")
        .Field<&Self::_waitsWhileShown>("waitsWhileShown")
        .Field<&Self::_waitsForScreens>("waitsForScreens")
        .Field<&Self::canPlayerAfter>("canPlayerAfter")
        .Method<&Self::SetValue>("SetValue")
        .Method<[](Self& self, const std::string& key) { self.SetValueFromSaveData(key); }>("SetValueFromSaveData")
        .Method<&Self::UpdateTextValue>("UpdateTextValue")
        .Method<&Self::UpdateAndAnimateTextValue>("UpdateAndAnimateTextValue")
        .Method<&Self::UpdateResourceDefTypeKey>("UpdateResourceDefTypeKey")
        .Method<&Self::ShowAfter>("ShowAfter")
        .Method<&Self::PrepareTargetAddValue>("PrepareTargetAddValue")
        .Method<&Self::PrepareTargetSetValue>("PrepareTargetSetValue")
        .Method<&Self::OnStartAnimateValue>("OnStartAnimateValue")
        .Method<&Self::OnFirstResourceReachAnimateValue>("OnFirstResourceReachAnimateValue");
}

void ResourceIndicator::OnEnable() {
    // The season's coin replaces the configured key before the first read below. With no season
    // visited or no coin in it, the key stays as it was.
    if (_isCoinResource) {
        Ref<ISeasonDefinition> season;
        if (GameSessionUtility::GetLastVisitedSeasonDefinition(season) && season->Config()->Coin()) {
            _resourceDefTypeKey = season->Config()->Coin()->Key();
        }
    }
    UpdateTextValue();
    if (const Handle<GameSceneManager> scenes = GameSceneManager::FindRegisteredInstance()) {
        _screenClosed = scenes->GameSceneInstanceUnloaded().Subscribe(this, [this] { OnScreenClosed(); });
    }
    // Started after UpdateTextValue has recorded the held amount, so the first pass does not count
    // to a figure already shown. The check on the handle keeps a second loop from running beside
    // the first.
    if (_followsSaveData && !_following) {
        _following = StartRoutine(FollowSaveData());
    }
}

// While disabled, the counter hears of no closing screens and follows nothing; OnEnable reads the
// amount afresh to catch up.
void ResourceIndicator::OnDisable() {
    _screenClosed.Dispose();
    _following.Stop();
}

Routine ResourceIndicator::FollowSaveData() {
    while (true) {
        co_await NextFrame();
        int quantity = 0;
        // While waiting, the record is left alone, so changes add up: if the last read was 100 and
        // the save goes to 130 and then 150 behind a popup, one count to 150 follows. A changed
        // key counts as news even if both quantities are equal.
        if (IsWaiting() || IsBlank(_resourceDefTypeKey) || !TryGetOwnedQuantity(_resourceDefTypeKey, quantity) ||
            (_lastReadQuantity && _lastReadKey == _resourceDefTypeKey && quantity == *_lastReadQuantity)) {
            continue;
        }
        // What the counter shows stands for what was held before; it counts from there to what is held now.
        _lastReadKey = _resourceDefTypeKey;
        _lastReadQuantity = quantity;
        if (!_resourceAmountPlayer) {
            SetValue(quantity);
            continue;
        }
        // The range is armed while _currentValue is still the old figure: with 100 shown and 130
        // held, it runs from 100 to 130. Moving _currentValue first would leave nothing to count,
        // and using SetValue would raise the final figure at once.
        PrepareTargetSetValue(quantity);
        OnStartAnimateValue(1.0f);
        _currentValue = quantity;
    }
}

bool ResourceIndicator::IsWaiting() const {
    // Windows that are gone or inactive do not hold the counter back, nor do screen keys that
    // cannot be resolved.
    if (std::ranges::any_of(_waitsWhileShown, [](const Handle<SceneObject>& window) {
            return window && window->IsActiveInHierarchy();
        })) {
        return true;
    }
    const Handle<GameSceneManager> scenes = GameSceneManager::FindRegisteredInstance();
    return scenes && std::ranges::any_of(_waitsForScreens, [&scenes](const std::string& key) {
               GameScene screen;
               return GameScene::TryGetFromKey(key, screen) && scenes->HasLoadedGameSceneInstance(screen);
           });
}

void ResourceIndicator::OnScreenClosed() {
    int quantity = 0;
    // Nothing happens if the counter was never read, its key has changed since, or the save holds
    // the same amount. Otherwise the new figure is shown at once, without a count.
    if (!_lastReadQuantity || _lastReadKey != _resourceDefTypeKey || !TryGetOwnedQuantity(_lastReadKey, quantity) ||
        quantity == *_lastReadQuantity) {
        return;
    }
    UpdateTextValue();
}

void ResourceIndicator::SetValue(int value) {
    // Whatever a caller shows, as what was held before a reward that is to count in, stands for what is held now.
    int quantity = 0;
    // If the save already holds 120 and a caller shows 100 while 20 fly in, 120 is recorded, so
    // FollowSaveData does not count those 20 by itself.
    if (!IsBlank(_resourceDefTypeKey) && TryGetOwnedQuantity(_resourceDefTypeKey, quantity)) {
        _lastReadKey = _resourceDefTypeKey;
        _lastReadQuantity = quantity;
    }
    _currentValue = value;
    _onValueChanged.Raise(AmountText::Figure(value));
}

bool ResourceIndicator::TryGetOwnedQuantity(const std::string& key, int& quantity) {
    // Kept from the first lookup that succeeds; until then each call tries again. On failure
    // `quantity` is left untouched.
    if (!_playerSaveData) {
        _playerSaveData = GameSessionUtility::GetPlayerSaveData();
    }
    Ref<IPlayerResourceData> resource;
    if (!_playerSaveData) {
        return false;
    }
    if (_playerSaveData->Inventory()->Resources().TryGetData(key, resource)) {
        quantity = resource->Quantity();
        return true;
    }
    // A resource never used has no record yet, though the player holds its starting quantity, as spending counts it.
    Ref<IGameConfig> gameConfig;
    Ref<IResourceDefinition> definition;
    if (!GameSessionUtility::GetAndInitialize(gameConfig) || !gameConfig->Content() ||
        !gameConfig->Content()->Resources() || !gameConfig->Content()->Resources()->TryGetResource(key, definition)) {
        return false;
    }
    quantity = definition->StartingQuantity();
    return true;
}

void ResourceIndicator::SetValueFromSaveData(const std::string& key, int modifier) {
    int quantity = 0;
    if (!TryGetOwnedQuantity(key, quantity)) {
        return;
    }
    // The modifier changes only what is shown: with 50 held and a modifier of -20, the figure is
    // 30. The key may differ from the counter's own, and SetValue still records the amount held
    // for the counter's own key.
    SetValue(modifier + quantity);
    SetDynamicIcon(key);
}

void ResourceIndicator::SetValueFromSaveData(const Ref<IResourceDefinition>& resourceDefinition, int modifier) {
    if (resourceDefinition) {
        SetValueFromSaveData(resourceDefinition->Key(), modifier);
    }
}

void ResourceIndicator::AnimateValueFromSaveData(const std::string& key, int modifier) {
    int quantity = 0;
    if (!TryGetOwnedQuantity(key, quantity)) {
        return;
    }
    // This path bypasses SetValue, so it makes the record itself; otherwise FollowSaveData would
    // take the same change for a new one. The amount of another key must not be recorded, as it
    // says nothing about this counter's.
    if (key == _resourceDefTypeKey) {
        _lastReadKey = key;
        _lastReadQuantity = quantity;
    }
    PrepareTargetSetValue(modifier + quantity);
    OnStartAnimateValue(1.0f);
}

void ResourceIndicator::UpdateTextValue() {
    if (!IsBlank(_resourceDefTypeKey)) {
        SetValueFromSaveData(_resourceDefTypeKey, 0);
    }
}

void ResourceIndicator::UpdateAndAnimateTextValue() {
    if (!IsBlank(_resourceDefTypeKey)) {
        AnimateValueFromSaveData(_resourceDefTypeKey, 0);
    }
}

void ResourceIndicator::ShowAfter() {
    if (canPlayerAfter) {
        Show();
        canPlayerAfter = false;
    }
}

void ResourceIndicator::PrepareTargetAddValue(int valueToAdd) {
    // Measured from the shown value, not from an earlier target: adding 10 twice to a shown 100
    // gives a target of 110 both times.
    _targetValue = _currentValue + valueToAdd;
    ArmCount();
}

void ResourceIndicator::AddToValue(int amount) {
    // Must be read before SetValue moves _currentValue. With 100 shown, a target of 120 and an
    // amount of 5, 20 are still ahead, so the figure becomes 105 and the target 125. A target left
    // below the shown value counts as nothing ahead.
    const int ahead = std::max(0, _targetValue - _currentValue);
    SetValue(_currentValue + amount);
    PrepareTargetAddValue(ahead);
}

void ResourceIndicator::PrepareTargetSetValue(int valueToSet) {
    _targetValue = valueToSet;
    ArmCount();
}

// Only sets the range; playing is left to OnStartAnimateValue or OnFirstResourceReachAnimateValue,
// so the target has to be prepared before either is called.
void ResourceIndicator::ArmCount() {
    if (!_resourceAmountPlayer) {
        return;
    }
    if (const Handle<CountToEffect> count = _resourceAmountPlayer->FindEffect<CountToEffect>()) {
        count->SetRange(_currentValue, _targetValue);
    }
}

void ResourceIndicator::OnStartAnimateValue(float duration) {
    if (!_resourceAmountPlayer) {
        return;
    }
    if (const Handle<CountToEffect> count = _resourceAmountPlayer->FindEffect<CountToEffect>()) {
        count->SetDuration(duration);
    }
    _resourceAmountPlayer->Play();
}

void ResourceIndicator::OnFirstResourceReachAnimateValue(const Handle<SceneObject>& /*icon*/) {
    if (_resourceAmountPlayer) {
        _resourceAmountPlayer->Play();
    }
    // The target now counts as shown, so the next range starts where this one ends.
    _currentValue = _targetValue;
}

void ResourceIndicator::SetDynamicIcon(const std::string& key) {
    Ref<IGameConfig> config;
    if (!GameSessionUtility::GetAndInitialize(config)) {
        return;
    }
    Ref<IResourceDefinition> definition;
    // Anything but a coin keeps the icon it has, as does a coin whose default skin lacks a price
    // icon. The default icon is hidden only once a replacement is known.
    if (!config->Content()->Resources()->TryGetResource(key, definition) || !definition.Is<CoinDefinition>()) {
        return;
    }
    const Ref<ResourceConfig> coin = definition->Config().As<ResourceConfig>();
    const auto skin = coin ? coin->GetDefaultSkin() : nullptr;
    AssetReference icon;
    if (!skin || !skin->TryGetAssetForType(Constants::ResourceAssetType::PriceIcon, icon) || !icon.IsSet()) {
        return;
    }
    if (_defaultIcon) {
        _defaultIcon->SetActive(false);
    }
    if (_iconParent) {
        _iconParent->GetObject()->SetActive(true);
        SpawnIcon(icon);
    }
}

// The reference is taken by value because the caller does not await this task: its local variable
// is gone by the time the load resumes.
Task<> ResourceIndicator::SpawnIcon(AssetReference icon) {
    const Handle<SceneObject> parent = _iconParent->GetObject();
    for (const Handle<SceneObject>& child : parent->Children()) {
        Destroy(child);
    }
    auto operation = icon.InstantiateAsync({.parent = parent});
    ReleaseInstanceOnDestroy::AddOnLoad(operation);
    const Handle<SceneObject> spawned = co_await operation;
    if (!spawned) {
        Log::Error("resource icon null");
        co_return;
    }
    // The counter or the icon's parent may have been destroyed during the load, and the new icon
    // would then have no place.
    if (!IsAlive() || !parent) {
        Destroy(spawned);
        co_return;
    }
    spawned->SetActive(true);
}

} // namespace Quill::FW2
