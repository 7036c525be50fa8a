#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Function.h"
#include "FW2/Core/Shop/Decorations/DecorationCard.h"

#include <string>

namespace Quill::FW2 {

/// Buys a decoration with coins when build mode confirms a first build: it adds the decoration's record to its
/// chapter, takes the price, tells the game and saves. Short of coins, it opens the not-enough-coins popup, whose gem
/// exchange tries the same purchase again and, when that goes through, runs build mode's completion.
class DecorationPurchaser final : public BaseBehaviour {
public:
    /// The rate that the gems of a shortage are reckoned by, whichever season the decoration is in.
    static constexpr std::string_view CoinRateKey = "coin_s1";

    static void Describe(TypeBuilder<DecorationPurchaser>& type);

    /// True when the decoration was acquired. `callback` is kept from the first call that gives one.
    virtual bool TryPurchase(const DecorationIdentifier& decoration, const Handle<DecorationCard>& decorationCard,
                             Action<> callback = {});
    /// Tries the last purchase again, after the popup's exchange; on success it runs the kept completion.
    void PurchaseDecor();

    int ResourceQuantity() const { return _resourceQuantity; }
    int PriceQuantity() const { return _priceQuantity; }
    const Handle<SceneObject>& SpawnedPopUp() const { return _spawnedObject; }

private:
    bool TryAcquire(const Ref<IChapterSaveData>& chapter, const DecorationIdentifier& decoration);
    void Announce(const DecorationIdentifier& decoration) const;
    Task<> OpenNotEnoughCoinsPopUp();
    void OnPopUpSpawned(const Handle<SceneObject>& popUp);

    int _acquisitionChannelId = 0;
    AssetReference _notEnoughCoinsPopUp;
    Handle<SceneObject> _spawnedObject;
    AssetOperationOf<SceneObject> _spawnHandle;
    int _resourceQuantity = 0;
    int _priceQuantity = 0;
    std::string _seasonKey = "s01";
    std::string _chapterKey = "c01";
    DecorationIdentifier _currentDecoration;
    Handle<DecorationCard> _decorationCard;
    Action<> _callback;
    Event<Ref<OnDecorationCardConfirmedEvent>> _onDecorationCardConfirmed;
};

} // namespace Quill::FW2
