/*
 * Chooses which shortage panel to show and carries out the exchange of gems for coins. The season
 * keys and amounts are stored first, and the later click on the exchange button works from those
 * stored values. A successful exchange is saved, announced to subscribers and followed by
 * deactivating the object, which ends in its destruction.
 */
#include "FW2/Core/Widgets/Popups/NotEnoughCoinsController.h"

#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/RunningGame.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Events/ScreenSignals.h"
#include "FW2/Core/Rules/Spending/CurrencyExchangeUtility.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"

namespace Quill::FW2 {

QUILL_REGISTER(NotEnoughCoinsController, BaseBehaviour);

void NotEnoughCoinsController::Describe(TypeBuilder<NotEnoughCoinsController>& type) {
    using Self = NotEnoughCoinsController;
    type.Field<&Self::_notEnoughCoinsPopUp>("notEnoughCoinsPopUp")
        .Field<&Self::_playLevelPopUp>("playLevelPopUp")
        .Field<&Self::_notEnoughGemsPopUp>("notEnoughGemsPopUp")
        .Field<&Self::_notEnoughVouchersPopUp>("notEnoughVouchersPopUp")
        .Field<&Self::_onGemExchange>("onGemExchange")
        .Field<&Self::_coinNeeded>("coinNeeded")
        .Field<&Self::_gemNeeded>("gemNeeded")
        .Field<&Self::_seasonKey>("seasonKey")
        .Field<&Self::_chapterKey>("chapterKey")
        .Field<&Self::_type>("type")
        .Method<&Self::SetOptionKeys>("SetOptionKeys")
        .Method<&Self::SetPopUpValues>("SetPopUpValues")
        .Method<&Self::ExchangeGemsForCoins>("ExchangeGemsForCoins")
        .Method<&Self::ResolveClicks>("ResolveClicks")
        .Method<&Self::ResolveClickAndDestroy>("ResolveClickAndDestroy");
}

namespace {

void EnablePanel(const Handle<NotEnoughPopUp>& panel) {
    if (panel) {
        panel->GetObject()->SetActive(true);
    }
}

// The icon follows the season visited last, not _seasonKey, and is empty when there is no such
// season or it has no coin.
std::string LastVisitedCoinIcon() {
    Ref<ISeasonDefinition> season;
    if (!GameSessionUtility::GetLastVisitedSeasonDefinition(season) || !season->Config()->Coin()) {
        return {};
    }
    return season->Config()->Coin()->Config()->TextIcon();
}

// Each link down to the catalog is checked before it is followed. An entry called "gem" that is
// not a GemDefinition counts as no gem.
Ref<IResourceDefinition> FindGem(const Ref<IGameConfig>& gameConfig) {
    Ref<IResourceDefinition> gem;
    if (!gameConfig || !gameConfig->Content() || !gameConfig->Content()->Resources() ||
        !gameConfig->Content()->Resources()->TryGetResource("gem", gem) || !gem.Is<GemDefinition>()) {
        return nullptr;
    }
    return gem;
}

} // namespace

void NotEnoughCoinsController::SetOptionKeys(const std::string& seasonKey, const std::string& chapterKeys) {
    _seasonKey = seasonKey;
    _chapterKey = chapterKeys;
}

bool NotEnoughCoinsController::OffersExchange() const {
    // A coin shortage of 50 priced at 0 gems gives false, so such coins can never be had for
    // nothing.
    return _type == PopUpType::COIN && _coinNeeded > 0 && _gemNeeded > 0;
}

void NotEnoughCoinsController::SetPopUpValues(int availableCoin, int coinNeeded, int gemNeeded, PopUpType type) {
    // Stored before anything else, because OffersExchange reads these members and not the
    // parameters.
    _coinNeeded = coinNeeded;
    _gemNeeded = gemNeeded;
    _type = type;
    // The coin panel's texts are filled for every type, even when another panel is shown in the
    // end.
    if (_notEnoughCoinsPopUp) {
        _notEnoughCoinsPopUp->SetCostTextValues(LastVisitedCoinIcon(), availableCoin, coinNeeded, gemNeeded);
    }
    // Vouchers are settled before the config is fetched, so their panel does not depend on a gem
    // being defined.
    if (type == PopUpType::VOUCHER) {
        EnablePanel(_notEnoughVouchersPopUp);
        return;
    }
    Ref<IGameConfig> gameConfig;
    GameSessionUtility::GetAndInitialize(gameConfig);
    const Ref<IResourceDefinition> gem = FindGem(gameConfig);
    // Without a gem definition no panel is enabled.
    if (!gem) {
        return;
    }
    // Gems that a new player has never used count at their starting quantity, as the counters show them.
    const bool gemsSuffice = CurrencyExchangeUtility::CountHeld(gem) >= _gemNeeded;
    // For 50 missing coins at 5 gems, a player holding 5 gems gets the exchange panel and one
    // holding 4 gets the gems panel. OTHER_RESOURCE has no exchange, so it leads to the gems panel
    // however many gems are held.
    EnablePanel(OffersExchange() && gemsSuffice ? _notEnoughCoinsPopUp : _notEnoughGemsPopUp);
}

// All checks come before the payment, and false means that this call exchanged nothing.
bool NotEnoughCoinsController::TryExchange() {
    if (_hasExchanged || !OffersExchange()) {
        return false;
    }
    const auto [gameConfig, playerData] = RunningGame::Get();
    if (!playerData) {
        return false;
    }
    // The season and chapter must exist in the save, and the season in the config, before gems are
    // spent. The chapter's data serves only as this check.
    Ref<ISeasonSaveData> seasonData;
    Ref<IChapterSaveData> chapterData;
    Ref<SeasonDefinition> season;
    if (!playerData->Progress()->TryGetSeason(_seasonKey, seasonData) ||
        !seasonData->TryGetChapter(_chapterKey, chapterData) ||
        !gameConfig->Content()->Seasons()->TryGetSeason(_seasonKey, season)) {
        return false;
    }
    // The caller reckoned both amounts at its rate: the gems buy exactly the coins that are missing.
    if (!CurrencyExchangeUtility::TryExchangeForCoins(FindGem(gameConfig), _gemNeeded, season, _coinNeeded)) {
        // The flag is still false after a refusal, so the player can try again.
        return false;
    }
    _hasExchanged = true;
    // The save is started but not waited for, so a true result does not mean that it has reached
    // the disk.
    GameSessionUtility::SaveToDiskAsync();
    return true;
}

void NotEnoughCoinsController::ExchangeGemsForCoins(const Ref<UIButtonClickEvent>& click) {
    if (!TryExchange()) {
        ResolveClicks(click);
        // Two failures are told apart here: a repeated tap after a successful exchange only has
        // its click finished, while a real refusal also offers the play-level panel.
        if (!_hasExchanged) {
            EnablePanel(_playLevelPopUp);
        }
        return;
    }
    // Subscribers must hear of the exchange before the object closes, since OnDisable clears them.
    _onGemExchange.Raise();
    ResolveClickAndDestroy(click);
}

void NotEnoughCoinsController::ResolveClicks(const Ref<UIButtonClickEvent>& click) {
    if (click && click->IsResolvable()) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
    }
}

void NotEnoughCoinsController::ResolveClickAndDestroy(const Ref<UIButtonClickEvent>& click) {
    if (click && click->IsResolvable()) {
        // Listeners get this event at once, and again from OnDisable when the callback deactivates
        // the object, so they must bear a repeat.
        GameSessionEventBroadcaster::Publish(OnCloseNotEnoughPopupEventData{});
        // Deactivation waits for the callback because OnDisable destroys the object that runs this
        // routine.
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click, [this] { GetObject()->SetActive(false); }));
    }
}

// Any deactivation ends this object for good, so it cannot be hidden and shown again.
void NotEnoughCoinsController::OnDisable() {
    GameSessionEventBroadcaster::Publish(OnCloseNotEnoughPopupEventData{});
    _onGemExchange.Clear();
    Destroy(GetObject());
}

} // namespace Quill::FW2
