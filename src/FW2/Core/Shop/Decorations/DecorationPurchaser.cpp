/*
 * Runs a purchase in a fixed order: check the price, add the record, spend, publish the events,
 * start the save. A failed price check or a refused record opens the popup and returns false; the
 * popup reads the season, chapter and amounts that the attempt left in the members. Its gem
 * exchange calls PurchaseDecor, which repeats the attempt from the stored decoration and card. The
 * kept callback runs only on that path, as a direct TryPurchase reports success by its return
 * value alone.
 */
#include "FW2/Core/Shop/Decorations/DecorationPurchaser.h"

#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Data/AcquisitionChannel.h"
#include "FW2/Core/Events/ProgressSignals.h"
#include "FW2/Core/Rules/Spending/CurrencyExchangeUtility.h"
#include "FW2/Core/Rules/Spending/PayableSpendUtility.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Core/Widgets/Popups/NotEnoughCoinsController.h"
#include "Trellis/Core/ReleaseOnDestroy.h"

namespace Quill::FW2 {

QUILL_REGISTER(DecorationPurchaser, BaseBehaviour);

void DecorationPurchaser::Describe(TypeBuilder<DecorationPurchaser>& type) {
    type.Field<&DecorationPurchaser::_acquisitionChannelId>("acquisitionChannelId")
        .Field<&DecorationPurchaser::_notEnoughCoinsPopUp>("notEnoughCoinsPopUp")
        .Field<&DecorationPurchaser::_onDecorationCardConfirmed>("onDecorationCardConfirmed")
        .Method<&DecorationPurchaser::PurchaseDecor>("PurchaseDecor");
}

bool DecorationPurchaser::TryPurchase(const DecorationIdentifier& decoration,
                                      const Handle<DecorationCard>& decorationCard, Action<> callback) {
    // Stored before any check can return, because PurchaseDecor retries from these members after a
    // failed attempt.
    _currentDecoration = decoration;
    _decorationCard = decorationCard;
    // A retry passes no callback, so the stored one has to survive it; a different callback given
    // later is ignored.
    if (!_callback) {
        _callback = std::move(callback);
    }
    if (decoration.IsOwned()) {
        return false;
    }
    const Ref<IChapterSaveData> chapter = decoration.FetchChapterData();
    Ref<IGameConfig> gameConfig;
    if (!chapter || !GameSessionUtility::GetAndInitialize(gameConfig)) {
        return false;
    }
    _seasonKey = decoration.SeasonKey();
    _chapterKey = decoration.ChapterKey();
    // Zeroed so that no amounts from an earlier attempt remain; CanAffordDefault is then handed
    // both.
    _resourceQuantity = 0;
    _priceQuantity = 0;
    const Ref<DecorationConfig> config = decoration.Config();
    const Ref<GameBalanceConfig> gameBalance = gameConfig->Balance();
    if (config) {
        // The record is added before the price is taken, and only a decoration that was added is paid for.
        if (!PayableSpendUtility::CanAffordDefault(gameBalance, config, _resourceQuantity, _priceQuantity) ||
            !TryAcquire(chapter, decoration)) {
            OpenNotEnoughCoinsPopUp();
            return false;
        }
        PayableSpendUtility::SpendDefault(gameBalance, config, false);
    } else if (!TryAcquire(chapter, decoration)) {
        OpenNotEnoughCoinsPopUp();
        return false;
    }
    Announce(decoration);
    static_cast<void>(GameSessionUtility::SaveToDiskAsync());
    return true;
}

bool DecorationPurchaser::TryAcquire(const Ref<IChapterSaveData>& chapter, const DecorationIdentifier& decoration) {
    Ref<IDecorationSaveData> record;
    return chapter->TryAcquireDecoration(decoration.FetchDefinition(),
                                         IAcquisitionChannel::FromId(_acquisitionChannelId), record);
}

void DecorationPurchaser::Announce(const DecorationIdentifier& decoration) const {
    OnDecorationOwned owned;
    owned.definition = decoration.FetchDefinition();
    owned.chapterConfig = decoration.Chapter();
    GameSessionEventBroadcaster::Publish(owned);
    OnDecorationUnlocked unlocked;
    unlocked.definition = owned.definition;
    unlocked.chapterConfig = owned.chapterConfig;
    GameSessionEventBroadcaster::Publish(unlocked);
}

void DecorationPurchaser::PurchaseDecor() {
    // The arguments are the very members TryPurchase assigns to, so those assignments write each
    // one to itself. A false result, as for a decoration that is owned by now, leaves the callback
    // unrun.
    if (TryPurchase(_currentDecoration, _decorationCard) && _callback) {
        _callback();
    }
}

Task<> DecorationPurchaser::OpenNotEnoughCoinsPopUp() {
    // One popup at a time: a second confirm while one is loading or open would offer the same exchange twice.
    if (_spawnedObject || (_spawnHandle.IsValid() && !_spawnHandle.IsDone())) {
        co_return;
    }
    _spawnHandle = _notEnoughCoinsPopUp.InstantiateAsync();
    const Handle<SceneObject> popUp = co_await _spawnHandle;
    // The component may have been destroyed while the popup loaded; nothing here could then handle
    // its exchange, so the new object is destroyed too.
    if (!IsAlive()) {
        Destroy(popUp);
        co_return;
    }
    if (popUp) {
        OnPopUpSpawned(popUp);
    }
}

void DecorationPurchaser::OnPopUpSpawned(const Handle<SceneObject>& popUp) {
    // Stored before the controller is looked up, so even a popup without a controller counts as
    // open in OpenNotEnoughCoinsPopUp.
    _spawnedObject = popUp;
    const Handle<NotEnoughCoinsController> controller = popUp->GetComponent<NotEnoughCoinsController>();
    if (!controller) {
        return;
    }
    // Without the rate, or with one of no coins a gem, there is no exchange to offer rather than a division by zero.
    CurrencyExchangeUtility::CoinShortfall shortfall;
    CurrencyExchangeUtility::TryGetCoinShortfall(CoinRateKey, _priceQuantity, _resourceQuantity, shortfall);
    controller->SetOptionKeys(_seasonKey, _chapterKey);
    // With a price of 500 and 320 coins held, the popup gets 320 and a shortage of 500 - 320 =
    // 180.
    controller->SetPopUpValues(_resourceQuantity, _priceQuantity - _resourceQuantity, shortfall.gemsNeeded,
                               PopUpType::COIN);
    // WhileAlive ties the callback to this purchaser, since the popup is a separate object that
    // can outlive it.
    controller->OnGemExchangeAsObservable().Subscribe(controller, WhileAlive(this, [this] { PurchaseDecor(); }));
}

} // namespace Quill::FW2
