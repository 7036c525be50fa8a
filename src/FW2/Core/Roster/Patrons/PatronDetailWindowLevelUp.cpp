/*
 * Carries a tap on the level-up button through to the paid, saved and celebrated level. Tokens are
 * tested at the tap and coins in CheckLevelUpPatron, which either levels the record up and passes
 * on to OnLevelChanged, or opens the shortage popup, whose gem exchange leads back into the same
 * check. OnLevelChanged charges the price that SetCoinCost cached earlier, refreshes the window
 * and starts the character sequence. When that sequence closes, ShowPatronRewards presents the
 * rewards gained.
 */
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/Screens/LevelUpUISceneOptions.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Data/AcquisitionChannel.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Rewards/RewardConfig.h"
#include "FW2/Core/Economy/Rewards/RewardDefinition.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Events/RosterSignals.h"
#include "FW2/Core/Level/Patrons/PatronView.h"
#include "FW2/Core/Rewards/Popup/RewardPopup.h"
#include "FW2/Core/Roster/LevelUps/CharacterSequenceSceneController.h"
#include "FW2/Core/Roster/Patrons/PatronDetailWindow.h"
#include "FW2/Core/Rules/Progression/ProgressDataUtility.h"
#include "FW2/Core/Rules/RewardUtility.h"
#include "FW2/Core/Rules/Spending/CurrencyExchangeUtility.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Widgets/Popups/NotEnoughCoinsController.h"
#include "FW2/Core/Widgets/Tooltips/TooltipSource.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Navigation/UINavigationStack.h"
#include "Trellis/GameSkeleton/UI/Navigation/UIStackableContainer.h"

namespace Quill::FW2 {

namespace {

/// The rate that the gems of a shortage are reckoned by when no season has been visited.
constexpr std::string_view FirstSeasonRateKey = "coin_s1";

} // namespace

void PatronDetailWindow::LevelUpButtonClicked(const Click& e) {
    // Comes before every return, so the click is resolved whether or not a level-up follows. A
    // null click is accepted and simply has nothing to resolve.
    if (e && e->IsResolvable()) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, e));
    }
    if (!_patronData) {
        return;
    }
    // Needed only as the output argument of CanLevelUp; its value is not read here.
    int requiredAmount = 0;
    if (_patronData->CanLevelUp(GameConfig()->Progression(), requiredAmount)) {
        CheckLevelUpPatron();
        return;
    }
    if (_notEnoughTokenTooltip) {
        _notEnoughTokenTooltip->ToggleTooltip();
    }
}

// Runs from the button and again after a gem exchange, so it reads the season and the balance
// afresh each time. It does not repeat the CanLevelUp test and relies on LevelUp to refuse.
void PatronDetailWindow::CheckLevelUpPatron() {
    Ref<ISeasonDefinition> season;
    const Ref<IPlayerSaveData> save = PlayerData();
    if (!_patronData || !save || !GameSessionUtility::GetLastVisitedSeasonDefinition(season)) {
        return;
    }
    _playerCoins = 0;
    Ref<ICoinData> coins;
    if (!save->Inventory()->TryGetCoinsForSeason(season, coins)) {
        return;
    }
    _playerCoins = coins->Quantity();
    // A balance equal to the price is enough. Otherwise both amounts are kept in members, because
    // the popup needs them only once it has loaded.
    if (_playerCoins < _patronLevelUpPrice) {
        _resourceQuantity = _playerCoins;
        _priceQuantity = _patronLevelUpPrice;
        static_cast<void>(SpawnShortagePopup());
        return;
    }
    // When the record refuses the level, nothing has been charged or announced yet.
    if (!_patronData->LevelUp(GameConfig()->Progression())) {
        return;
    }
    OnLevelChangedData changed;
    changed.characterKey = _patronDefinition->Key();
    // Published before OnLevelChanged takes the coins, so a listener that reads the balance at
    // once may still find the old amount.
    PatronWorkerUIEventBroadcaster::Publish(changed);
    OnLevelChanged();
}

Task<> PatronDetailWindow::SpawnShortagePopup() {
    // One popup at a time: a second tap while one is loading or open would offer the same exchange twice.
    if (_spawnedObject || (_spawnHandle.IsValid() && !_spawnHandle.IsDone())) {
        co_return;
    }
    // Stored in the member before the wait, which is what lets the guard above notice a load in
    // progress.
    _spawnHandle = _notEnoughCoinsPopUp.InstantiateAsync();
    const Handle<SceneObject> instance = co_await _spawnHandle;
    // If the window was destroyed during loading, nobody else holds the new popup, so it is
    // destroyed here.
    if (!IsAlive()) {
        Destroy(instance);
        co_return;
    }
    if (instance) {
        OnShortagePopupLoaded(instance);
    }
}

void PatronDetailWindow::OnShortagePopupLoaded(Handle<SceneObject> instance) {
    _spawnedObject = instance;
    // The price is in the coins of the season last visited, so the gems are reckoned at that coin's rate and the
    // exchange credits that season and no other.
    Ref<ISeasonDefinition> season;
    Ref<IChapterDefinition> chapter;
    std::string rateKey(FirstSeasonRateKey);
    // Both the season and the chapter are needed. If either is missing, the keys keep their
    // present values, "s01" and "c01" at first, and the first season's rate applies.
    if (GameSessionUtility::GetLastVisitedSeasonDefinition(season) &&
        GameSessionUtility::GetLastVisitedChapterDefinition(chapter)) {
        _seasonKey = season->Key();
        _chapterKey = chapter->Key();
        rateKey = season->Config()->Coin()->Key();
    }
    CurrencyExchangeUtility::CoinShortfall shortfall;
    CurrencyExchangeUtility::TryGetCoinShortfall(rateKey, _priceQuantity, _resourceQuantity, shortfall);
    const Handle<NotEnoughCoinsController> controller = instance->GetComponent<NotEnoughCoinsController>();
    if (!controller) {
        return;
    }
    controller->SetOptionKeys(_seasonKey, _chapterKey);
    // Takes the coins owned and then the coins missing, unlike the shortfall call above, which
    // takes the price first. With a price of 500 and 320 owned, it is given 320 and 180.
    controller->SetPopUpValues(_resourceQuantity, _priceQuantity - _resourceQuantity, shortfall.gemsNeeded,
                               PopUpType::COIN);
    // The popup can outlast the window, hence the WhileAlive wrapper. The retry compares the new
    // balance with the price again instead of assuming that the exchange covered it.
    controller->OnGemExchangeAsObservable().Subscribe(controller, WhileAlive(this, [this] { CheckLevelUpPatron(); }));
}

void PatronDetailWindow::OnLevelChanged() {
    Ref<ISeasonDefinition> season;
    const Ref<IPlayerSaveData> save = PlayerData();
    if (!save || !GameSessionUtility::GetLastVisitedSeasonDefinition(season)) {
        return;
    }
    // Must run before SetCoinCost, while _patronLevelUpPrice still holds the price of the level
    // just gained. If that level cost 200 and the next costs 350, charging after the refresh would
    // take 350.
    save->Inventory()->ConsumeCoinsForSeason(season, _patronLevelUpPrice);
    // Done before the save is started, so that the payment and the claim go into the same write,
    // which is not awaited.
    ProgressDataUtility::ClaimMaxedPatronRewards(_patronDefinition, _patronData, true);
    static_cast<void>(GameSessionUtility::SaveToDiskAsync());
    // SetLevel leads again, since SetTokens and SetCoinCost below depend on the new _level.
    SetLevel();
    SetTokens();
    SetCoinDisplay(true);
    SetCoinCost();
    SetStats();
    SetPerkValueText();
    const Ref<LevelUpUISceneOptions> options = New<LevelUpUISceneOptions>();
    options->SetPatronLevelUps({PatronLevelUpSequence{.patron = _patronDefinition}});
    // The callbacks hold a handle in place of a raw this, because the window may be destroyed
    // while the sequence is open; each tests it before use.
    const Handle<PatronDetailWindow> self = this;
    options->SetOpenSceneCallback([self] {
        if (self && self->PatronPortrait()) {
            self->PatronPortrait()->GetObject()->SetActive(false);
        }
    });
    options->SetCloseSceneCallback([self] {
        if (!self) {
            return;
        }
        // Rewards wait for the sequence to close, so the popup does not compete with the
        // celebration. The portrait hidden on opening is then shown again.
        self->ShowPatronRewards();
        if (self->PatronPortrait()) {
            self->PatronPortrait()->GetObject()->SetActive(true);
        }
    });
    CharacterSequenceSceneController::LoadScene(options, {});
}

// Adds up the rewards of all patrons in the list by content, so two rewards of 50 of the same
// content appear as one entry of 100. Rewards without a usable configuration or content are left
// out.
void PatronDetailWindow::ShowPatronRewards() {
    const OrderedMap<Ref<IPatronDefinitionBridge>, RewardList>& leveledUp = ProgressDataUtility::LeveledUpPatrons();
    RewardAmounts amounts;
    for (const auto& [patron, rewards] : leveledUp) {
        for (const Ref<IRewardDefinition>& reward : rewards) {
            const Ref<IRewardConfig> config = reward ? reward->UntypedConfig().As<IRewardConfig>() : nullptr;
            const Ref<IRewardable> content = config ? config->Content() : nullptr;
            if (content) {
                amounts[content] += static_cast<float>(reward->Quantity());
            }
        }
    }
    const Handle<UIStackableContainer> stackable = GetObject()->GetComponent<UIStackableContainer>();
    const Handle<UINavigationStack> stack =
        stackable ? stackable->NavigationStack().As<UINavigationStack>() : Handle<UINavigationStack>();
    // With no amounts, no navigation stack or no prefab, no popup is pushed.
    if (amounts.empty() || !stack || !_rewardPopUpPrefab) {
        return;
    }
    // A stack without a root view gives a null parent.
    const Handle<SceneObject> parent = stack->RootView() ? stack->RootView()->GetObject() : nullptr;
    const Handle<UIStackableContainer> pushed =
        stack->InstantiateAndPush(_rewardPopUpPrefab, {.parent = parent}).As<UIStackableContainer>();
    if (const Handle<RewardPopup> popup = pushed ? pushed->GetComponent<RewardPopup>() : nullptr) {
        popup->InitializePresentRewards(std::move(amounts), &IAcquisitionChannel::CharacterReward, nullptr, false);
    }
}

} // namespace Quill::FW2
