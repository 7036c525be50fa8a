/*
 * Shows one tool of the upgrade shop and sells its next level. Initialize takes the tool, looks up
 * its saved level and draws everything from that level; LevelUp then pays the prices drawn last,
 * fills the level-up window, raises the level, claims the rewards, starts a save and redraws. When
 * the payment fails, a popup is loaded instead, and its gem exchange leads back into LevelUp. The
 * saved record is the shared state: the drawing methods read the level anew from it, so what must
 * show the old level has to run before SetLevel and what must show the new one after it.
 */
#include "FW2/Core/Shop/Upgrades/ShopDetailWindow.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Tools/ToolCatalog.h"
#include "FW2/Core/Config/Tools/ToolConfig.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Events/UpgradeShopSignals.h"
#include "FW2/Core/Rules/RewardUtility.h"
#include "FW2/Core/Rules/Spending/CurrencyExchangeUtility.h"
#include "FW2/Core/Rules/Spending/PayableSpendUtility.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Resources/ResourceRecords.h"
#include "FW2/Core/Save/Venue/VenueRecords.h"
#include "FW2/Core/Shop/Upgrades/ShopItemUpgradeWindow.h"
#include "FW2/Core/Shop/Upgrades/ShopUpgradeAttributeContainer.h"
#include "FW2/Core/Shop/Upgrades/ShopUpgradeGameDataProvider.h"
#include "FW2/Core/Shop/Upgrades/ShopUpgradeItemCell.h"
#include "FW2/Core/Shop/Upgrades/ToolUpgradeSteps.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/Popups/NotEnoughCoinsController.h"
#include "FW2/Core/Widgets/Resources/ResourceIndicator.h"
#include "FW2/Core/Widgets/Resources/RewardLines.h"
#include "FW2/Core/Widgets/Visibility.h"
#include "Trellis/Core/ReleaseOnDestroy.h"

namespace Quill::FW2 {

namespace {

/// The rate that the gems of a shortage are reckoned by, whatever the shop's season.
constexpr std::string_view ShortageRateKey = "coin_s1";

} // namespace

QUILL_REGISTER(ShopDetailWindow, ShopToolWindow);

void ShopDetailWindow::Describe(TypeBuilder<ShopDetailWindow>& type) {
    type.Field<&ShopDetailWindow::_itemWindowCoinPriceText>("itemWindowCoinPriceText")
        .Field<&ShopDetailWindow::_fameRewardText>("fameRewardText")
        .Field<&ShopDetailWindow::_furtherRewardsText>("furtherRewardsText")
        .Field<&ShopDetailWindow::_grantedRewardsText>("grantedRewardsText")
        .Field<&ShopDetailWindow::_itemWindowDescription>("itemWindowDescription")
        .Field<&ShopDetailWindow::_upgradeWindow>("upgradeWindow")
        .Field<&ShopDetailWindow::_buttonUpgrade>("buttonUpgrade")
        .Field<&ShopDetailWindow::_buttonMaxed>("buttonMaxed")
        .Field<&ShopDetailWindow::_maxParticles>("maxParticles")
        .Field<&ShopDetailWindow::_fameRewardFlag>("fameRewardFlag")
        .Field<&ShopDetailWindow::_topGroup>("topGroup")
        .Field<&ShopDetailWindow::_resourceIndicator>("resourceIndicator")
        .Field<&ShopDetailWindow::_onWindowInitialized>("onWindowInitialized")
        .Field<&ShopDetailWindow::_onFameRewardGranted>("onFameRewardGranted")
        .Field<&ShopDetailWindow::_notEnoughCoinsPopUp>("notEnoughCoinsPopUp")
        .Method<&ShopDetailWindow::LevelUp>("LevelUp")
        .Method<&ShopDetailWindow::PurchaseToolUpgrade>("PurchaseToolUpgrade")
        .Method<&ShopDetailWindow::EnableTopGroup>("EnableTopGroup")
        .Method<&ShopDetailWindow::OnFameGranted>("OnFameGranted")
        .Method<&ShopDetailWindow::OnClose>("OnClose");
}

ShopDetailWindow::ShopDetailWindow() = default;
ShopDetailWindow::~ShopDetailWindow() = default;

// The saved record is looked up before the level-dependent parts are drawn, because Level() reads
// it and falls back to 1 without it.
Task<> ShopDetailWindow::Initialize(Ref<ShopUpgradeItemCell> cell, Ref<IToolDefinition> toolDefinition) {
    _toolDefinition = std::move(toolDefinition);
    // A grant left over from an earlier tool must not open the resource indicator for this one.
    _fameGranted = false;
    _itemCell = std::move(cell);
    SetFixedComponents();
    LookUpToolSaveData();
    co_await SetVariableComponents(false);
    // The window may have been destroyed while its rows were filling; then its members must not be
    // touched and nobody is told that it is ready.
    if (!IsAlive()) {
        co_return;
    }
    _onWindowInitialized.Raise();
}

void ShopDetailWindow::SetFixedComponents() {
    const Ref<ToolConfig> config = Config();
    if (!config) {
        return;
    }
    if (_itemWindowName) {
        _itemWindowName->SetStringReference(config->FullName());
    }
    if (_itemWindowDescription) {
        _itemWindowDescription->SetStringReference(config->Description());
    }
}

Task<> ShopDetailWindow::SetVariableComponents(bool /*hasSaveData*/) {
    // Above level 2 the price, the fame text and _prices keep their earlier values. LevelUp looks
    // for a step before it spends, so without a step those old prices are not paid.
    if (Level() <= 2) {
        SetPriceAndFameReward();
    }
    static_cast<void>(SetIcon());
    SetLevelBullets();
    // Must follow SetLevelBullets, which sets the active flag of the maxed button that the
    // particles copy.
    SetMaxParticles();
    co_await SetAttributeContainers();
}

Task<> ShopDetailWindow::SetAttributeContainers() {
    co_await FillAttributeRows(false);
}

// Keeps the whole price list for the payment in LevelUp, but shows only the quantity of the first
// price. The first reward goes to the fame text and those from index 1 on are joined for the
// further line, so the order of a step's rewards matters: of three rewards, the second and third
// land in the further line.
void ShopDetailWindow::SetPriceAndFameReward() {
    const int level = Level();
    _prices = ToolUpgradeSteps::MainPrices(Config(), level, _gameDataProvider ? _gameDataProvider->Balance() : nullptr);
    _itemWindowCoinPrice = ToolUpgradeSteps::FirstPriceQuantity(_prices);
    if (_itemWindowCoinPriceText) {
        _itemWindowCoinPriceText->SetText(AmountText::Figure(_itemWindowCoinPrice));
        _itemWindowCoinPriceText->ResizeToPreferredWidth();
    }
    Ref<ToolConfig::UpgradeConfig> step;
    const RewardList rewards = ToolUpgradeSteps::TryGetStep(Config(), level, step) ? step->Rewards() : RewardList();
    if (_fameRewardText && !rewards.empty() && rewards.front()) {
        _fameRewardText->SetText(AmountText::Figure(rewards.front()->Quantity(), AmountText::AmountForm::Gain));
    }
    const std::string further = RewardLines::Join(rewards, 1, "   ");
    SetShown(_furtherRewardsText, !further.empty());
    if (_furtherRewardsText) {
        _furtherRewardsText->SetText(further);
    }
}

Task<> ShopDetailWindow::SetIcon() {
    co_await LoadIcon();
}

void ShopDetailWindow::PlaceIcon(const Handle<SceneObject>& icon) {
    if (const Handle<RectTransform> rectangle = icon->GetRectTransform()) {
        rectangle->SetAnchoredPosition(Vec2(0.0f));
    }
    icon->GetTransform()->SetLocalScale(Vec3(1.0f));
}

void ShopDetailWindow::SetLevelBullets() {
    ApplyLevelBullets(false);
    const bool isMaxed = Level() == ToolUpgradeSteps::MaxLevel;
    ShowObject(_buttonUpgrade, !isMaxed);
    ShowObject(_fameRewardFlag, !isMaxed);
    ShowObject(_buttonMaxed, isMaxed);
}

void ShopDetailWindow::SetMaxParticles() {
    ShowObject(_maxParticles, _buttonMaxed && _buttonMaxed->IsActiveSelf());
}

// Zero stands for no save, no data provider or no coin record for the shop's season as well as for
// an empty purse. The number only feeds the shortage popup; whether the player can pay is decided
// by TrySpend.
int ShopDetailWindow::HeldCoins() const {
    const Ref<IPlayerSaveData> save = GameSessionUtility::GetPlayerSaveData();
    Ref<ICoinData> coins;
    if (!save || !_gameDataProvider ||
        !save->Inventory()->TryGetCoinsForSeason(_gameDataProvider->SeasonDefinition(), coins)) {
        return 0;
    }
    return coins->Quantity();
}

// The exchange may not cover the price, so this goes through all of LevelUp's checks and its
// payment again instead of raising the level directly.
void ShopDetailWindow::PurchaseToolUpgrade() {
    LevelUp();
}

void ShopDetailWindow::LevelUp() {
    const int held = HeldCoins();
    const int level = Level();
    Ref<ToolConfig::UpgradeConfig> step;
    // At the top level, or on a level that the config has no step for, there is nothing to buy.
    if (!_toolSaveData || !ToolUpgradeSteps::TryGetStep(Config(), level, step)) {
        RefreshLevel();
        return;
    }
    // The checks that can stop the upgrade end with this payment. Once it succeeds, nothing
    // returns early and nothing is awaited before the level is raised.
    if (!PayableSpendUtility::TrySpend(_prices)) {
        // Both amounts are kept in members because the popup arrives later and OnPopUpLoaded reads
        // them then.
        _resourceQuantity = held;
        _priceQuantity = ToolUpgradeSteps::FirstPriceQuantity(_prices);
        static_cast<void>(SpawnNotEnoughCoinsPopUp());
        return;
    }
    // Filled while the saved level is still the old one: the level-up window shows the level plus
    // one as its number, so after SetLevel a step from 1 to 2 would read 3.
    if (_upgradeWindow) {
        _upgradeWindow->Initialize(_itemCell, _toolDefinition);
        _upgradeWindow->GetObject()->SetActive(true);
    }
    EnableTopGroup(false);
    const RewardList rewards = step->Rewards();
    _toolSaveData->SetLevel(level + 1);
    if (_gameDataProvider) {
        _gameDataProvider->SetHasRecommendedItem(false);
    }
    // Published before SetPriceAndFameReward runs again, since that replaces _itemWindowCoinPrice
    // with the price of the next step.
    GameSessionEventBroadcaster::Publish(CoinSpentEventBroadcaster{.coinAmount = _itemWindowCoinPrice});
    ClaimStepRewards(rewards);
    // The save starts after the new level and the claims are in place, so that it can hold both;
    // its result is not waited for.
    static_cast<void>(GameSessionUtility::SaveToDiskAsync());
    OnUpgradeDetailWindowLevelUpEventData upgraded;
    upgraded.itemNameKey = Config()->Key();
    UpgradeShopEventBroadcaster::Publish(upgraded);
    static_cast<void>(SetIcon());
    // The next step's prices must replace the paid ones here, because LevelUp spends _prices as
    // they stand.
    if (Level() < ToolUpgradeSteps::MaxLevel) {
        SetPriceAndFameReward();
    }
    OnToolUpgraded toolUpgraded;
    toolUpgraded.definition = _toolDefinition;
    toolUpgraded.chapterDefinition = _gameDataProvider ? _gameDataProvider->ChapterDefinition() : nullptr;
    GameSessionEventBroadcaster::Publish(toolUpgraded);
    RefreshLevel();
}

void ShopDetailWindow::ClaimStepRewards(const RewardList& rewards) {
    if (_grantedRewardsText) {
        _grantedRewardsText->SetText(RewardLines::Join(rewards, 0, "   "));
    }
    const Ref<ISeasonDefinition> season = _gameDataProvider ? _gameDataProvider->SeasonDefinition() : nullptr;
    const Ref<IChapterDefinition> chapter = _gameDataProvider ? _gameDataProvider->ChapterDefinition() : nullptr;
    float fame = 0.0f;
    bool hasFame = false;
    for (const Ref<IRewardDefinition>& reward : rewards) {
        if (!reward) {
            continue;
        }
        // A claim that fails leaves the upgrade standing.
        RewardUtility::TryClaim(reward, season, chapter);
        if (!hasFame && reward->RewardChannel() == &IAcquisitionChannel::ToolUpgradeReward) {
            fame = static_cast<float>(reward->Quantity());
            hasFame = true;
        }
    }
    Ref<ISeasonDefinition> lastSeason;
    Ref<IChapterDefinition> lastChapter;
    // The fame is announced only when the shop's chapter is the one last visited, compared by
    // season key and chapter key. An upgrade made for another chapter claims its rewards all the
    // same but leaves the flag down.
    if (season && chapter && GameSessionUtility::GetLastVisitedSeasonDefinition(lastSeason) &&
        GameSessionUtility::GetLastVisitedChapterDefinition(lastChapter) && lastSeason->Key() == season->Key() &&
        lastChapter->Key() == chapter->Key()) {
        _fameGranted = true;
        _onFameRewardGranted.Raise(fame);
    }
}

void ShopDetailWindow::RefreshLevel() {
    SetLevelBullets();
    for (const Handle<ShopUpgradeAttributeContainer>& row : {_attributeContainer1, _attributeContainer2}) {
        // The level-up hides the window's top, rows included; a row left out only while it is hidden so would show
        // the old level's values when the top comes back.
        if (row && row->GetObject()->IsActiveSelf() && row->IsEnabled()) {
            row->UpdateValues();
        }
    }
}

Task<> ShopDetailWindow::SpawnNotEnoughCoinsPopUp() {
    // One popup at a time: a second tap while one is loading or open would offer the same exchange twice.
    if (_popUpInstance || (_spawnHandle.IsValid() && !_spawnHandle.IsDone())) {
        co_return;
    }
    _spawnHandle = _notEnoughCoinsPopUp.InstantiateAsync();
    ReleaseInstanceOnDestroy::AddOnLoad(_spawnHandle);
    const Handle<SceneObject> instance = co_await _spawnHandle;
    // A failed load leaves a finished handle and no instance, so the next tap can try again.
    if (!instance) {
        co_return;
    }
    if (!IsAlive()) {
        Destroy(instance);
        co_return;
    }
    OnPopUpLoaded(instance);
}

void ShopDetailWindow::OnPopUpLoaded(const Handle<SceneObject>& instance) {
    _popUpInstance = instance;
    const Handle<NotEnoughCoinsController> controller = instance->GetComponent<NotEnoughCoinsController>();
    if (!controller) {
        return;
    }
    const Ref<ISeasonDefinition> season = _gameDataProvider ? _gameDataProvider->SeasonDefinition() : nullptr;
    const Ref<IChapterDefinition> chapter = _gameDataProvider ? _gameDataProvider->ChapterDefinition() : nullptr;
    controller->SetOptionKeys(season ? season->Key() : std::string(), chapter ? chapter->Key() : std::string());
    // No rate, or a rate of no coins, offers no gems rather than dividing by zero.
    CurrencyExchangeUtility::CoinShortfall shortfall;
    CurrencyExchangeUtility::TryGetCoinShortfall(ShortageRateKey, _priceQuantity, _resourceQuantity, shortfall);
    // With 320 coins held and a price of 500, the popup gets 320, a shortfall of 180 and the gems
    // worked out for it.
    controller->SetPopUpValues(_resourceQuantity, _priceQuantity - _resourceQuantity, shortfall.gemsNeeded,
                               PopUpType::COIN);
    // The subscription is tied to the controller and its callback to the window, so an exchange
    // made after the window is gone does not call into it.
    controller->OnGemExchangeAsObservable().Subscribe(controller, WhileAlive(this, [this] { PurchaseToolUpgrade(); }));
}

void ShopDetailWindow::EnableTopGroup(bool enabled) {
    for (const Handle<SceneObject>& part : _topGroup) {
        ShowObject(part, enabled);
    }
}

// Acts once for each grant that ClaimStepRewards announced: the flag is taken down here, so a
// repeated call does not show the indicator again.
void ShopDetailWindow::OnFameGranted() {
    if (!_fameGranted) {
        return;
    }
    if (_resourceIndicator) {
        _resourceIndicator->Show();
    }
    _fameGranted = false;
}

void ShopDetailWindow::OnClose() {
    ReleaseWindowAssets();
    OnUpgradeDetailWindowCloseEventData closed;
    closed._cellData = _itemCell;
    UpgradeShopEventBroadcaster::Publish(closed);
}

} // namespace Quill::FW2
