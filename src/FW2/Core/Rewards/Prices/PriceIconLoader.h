#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Math.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

class PriceIndicator;

/// Shows the icon of the currency that a price indicator names. A price in the universal coin shows the coin of the
/// season last visited, or of the first season.
class PriceIconLoader final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PriceIconLoader>& type);

    void OnCurrencySet(const Handle<PriceIndicator>& priceIndicator);
    void SetCurrency(const Handle<PriceIndicator>& priceIndicator) { OnCurrencySet(priceIndicator); }
    /// Replaces the icons under the parent. Only the latest of several spawns in flight keeps its icon.
    void SpawnIcon(const AssetReference& asset);

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

    Task<> SpawnIconAsync(AssetReference asset, int spawn);

    Handle<PriceIndicator> _priceIndicator;
    Handle<Transform> _iconParent;
    bool _scaleIcon = false;
    Vec2 _iconSize = Vec2(1.0f);
    Subscription _onPriceIndicatorCurrencySet;
    int _latestSpawn = 0;
};

} // namespace Quill::FW2
