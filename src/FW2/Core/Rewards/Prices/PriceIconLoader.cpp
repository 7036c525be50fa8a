/*
 * Turns the currency announced by a price indicator into an icon object under a parent transform.
 * While enabled it listens to the indicator, and the same handler can be called directly. The
 * handler picks the asset, then an asynchronous spawn clears the parent and loads the icon. A
 * running number, raised with each spawn, decides which load may keep its result.
 */
#include "FW2/Core/Rewards/Prices/PriceIconLoader.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Data/AssetTypes.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Rewards/Prices/PriceIndicator.h"
#include "Trellis/Core/ReleaseOnDestroy.h"

namespace Quill::FW2 {

QUILL_REGISTER(PriceIconLoader, BaseBehaviour);

void PriceIconLoader::Describe(TypeBuilder<PriceIconLoader>& type) {
    type.Field<&PriceIconLoader::_priceIndicator>("priceIndicator")
        .Field<&PriceIconLoader::_iconParent>("iconParent")
        .Field<&PriceIconLoader::_scaleIcon>("scaleIcon")
        .Field<&PriceIconLoader::_iconSize>("iconSize")
        .Method<&PriceIconLoader::OnCurrencySet>("OnCurrencySet")
        .Method<&PriceIconLoader::SetCurrency>("SetCurrency");
}

void PriceIconLoader::OnAwake() {
    if (!_priceIndicator) {
        _priceIndicator = GetComponent<PriceIndicator>();
    }
    // This comes after the indicator lookup, since the fallback parent is the indicator's own
    // transform.
    if (!_iconParent && _priceIndicator) {
        _iconParent = _priceIndicator->GetTransform();
    }
}

void PriceIconLoader::OnEnable() {
    // The guard keeps a second enable without a disable from subscribing twice and spawning two
    // icons for each change.
    if (_priceIndicator && !_onPriceIndicatorCurrencySet.IsActive()) {
        _onPriceIndicatorCurrencySet = _priceIndicator->OnCurrencySetAsObservable().Subscribe(
            this, [this](const Handle<PriceIndicator>& indicator) { OnCurrencySet(indicator); });
    }
}

void PriceIconLoader::OnDisable() {
    _onPriceIndicatorCurrencySet.Dispose();
}

void PriceIconLoader::OnCurrencySet(const Handle<PriceIndicator>& priceIndicator) {
    // A currency that is no resource ends here, and the icon already shown stays.
    Ref<ResourceConfig> currency = priceIndicator->Currency().As<ResourceConfig>();
    if (!currency) {
        return;
    }
    const Ref<IGameConfig> gameConfig = GameSessionUtility::GetGameConfig();
    const Ref<CoinDefinition>& universalCoin = gameConfig ? gameConfig->Content()->UniversalCoin() : nullptr;
    Ref<ISeasonDefinition> season;
    // The season is asked for only once the keys match, so other currencies keep their own config.
    // If there is no season, or it has no coin, the universal coin's own icon is used.
    if (universalCoin && currency->Key() == universalCoin->Key() &&
        GameSessionUtility::GetLastVisitedSeasonDefinition(season) && season->Config()->Coin()) {
        currency = season->Config()->Coin()->Config();
    }
    const Ref<ISkinConfig> skin = currency->GetDefaultSkin();
    AssetReference icon;
    if (skin && skin->TryGetAssetForType(Constants::ResourceAssetType::PriceIcon, icon) && icon.IsSet()) {
        SpawnIcon(icon);
    }
}

void PriceIconLoader::SpawnIcon(const AssetReference& asset) {
    // With two quick calls the spawns are numbered 1 and 2. When load 1 ends it finds 2 in the
    // counter and discards its icon.
    static_cast<void>(SpawnIconAsync(asset, ++_latestSpawn));
}

// The asset is taken by value because the caller's reference may point to a local that is gone
// before the load ends.
Task<> PriceIconLoader::SpawnIconAsync(AssetReference asset, int spawn) {
    const Handle<SceneObject> parent = _iconParent ? _iconParent->GetObject() : GetObject();
    for (const Handle<SceneObject>& child : parent->Children()) {
        Destroy(child);
    }
    const AssetOperationOf<SceneObject> loading = AssetReference(asset.Id()).InstantiateAsync({.parent = parent});
    ReleaseInstanceOnDestroy::AddOnLoad(loading);
    const Handle<SceneObject> icon = co_await loading;
    // The alive check comes first, as the counter belongs to this object and may be read only
    // while it exists.
    if (!IsAlive() || spawn != _latestSpawn) {
        // A later currency asked for another icon meanwhile: only that one stays.
        Destroy(icon);
        co_return;
    }
    if (!icon) {
        Log::Warning("price icon null");
        co_return;
    }
    if (_scaleIcon) {
        const Handle<Transform> transform = icon->GetTransform();
        // Only x and y come from the configured size; a size of 2 by 3 on an icon with depth scale
        // 1 gives 2, 3, 1.
        transform->SetLocalScale(Vec3(_iconSize.x, _iconSize.y, transform->LocalScale().z));
    }
    icon->SetActive(true);
}

} // namespace Quill::FW2
