/*
 * Runs the appetizer button: it shows a count, spends an appetizer on a waiting patron, and opens
 * the chapter's shop when the stock is empty. LoadAppetizer reads the screen's options and finds
 * the stock record, which later taps and purchases work on. A tap goes through
 * TryConsumeAppetizer, which either offers the shop or picks the waiting patrons, pays and
 * restores patience. A limit signalled by the level takes the place of the stock. The shop loads
 * asynchronously, with one flag guarding against a second spawn, and OnViewDismissed undoes the
 * pause that came with opening it.
 */
#include "FW2/Core/InLevel/Appetizers/ShopAppetizerHandler.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/Screens/ListSceneControllers.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Resources/AppetizerIcon.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/InLevel/Appetizers/BuyAppetizerView.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Gameplay/VenueGameplaySceneController.h"
#include "FW2/Core/Level/Patience/PatienceBehaviour.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Mechanics/IPatron.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/Core/ReleaseOnDestroy.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneController.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Protocols/IUIView.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(ShopAppetizerHandler, BaseBehaviour);

void AppetizerShopByChapter::Describe(TypeBuilder<AppetizerShopByChapter>& type) {
    using Self = AppetizerShopByChapter;
    type.Field<&Self::_seasonDefinition>("seasonDefinition")
        .Field<&Self::_chapterDefinition>("chapterDefinition")
        .Field<&Self::_appetizerShopAssetRef>("appetizerShopAssetRef")
        .Field<&Self::_appetizerShopAssetRef_F2P>("appetizerShopAssetRef_F2P");
}

void ShopAppetizerHandler::Describe(TypeBuilder<ShopAppetizerHandler>& type) {
    using Self = ShopAppetizerHandler;
    // The stock record, the limit and the spawn flags are left out of the description: they are
    // state of the running button and start from their defaults.
    type.Field<&Self::_restorationTagRef>("restorationTagRef")
        .Field<&Self::_appetizersByChapter>("appetizersByChapter")
        .Field<&Self::_appetizerIconRoot>("appetizerIconRoot")
        .Field<&Self::_onAppetizerQuantityChanged>("onAppetizerQuantityChanged")
        .Field<&Self::_onAppetizerBought>("onAppetizerBought")
        .Field<&Self::_onAppetizerConsume>("onAppetizerConsume")
        .Field<&Self::_onAppetizerShopOpened>("onAppetizerShopOpened")
        .Field<&Self::_onAppetizerShopClosed>("onAppetizerShopClosed")
        .Field<&Self::_onInfiniteAppetizersActivated>("onInfiniteAppetizersActivated")
        .Method<&Self::LoadAppetizer>("LoadAppetizer")
        .Method<&Self::OnAppetizerClicked>("OnAppetizerClicked")
        .Method<&Self::TryConsumeAppetizer>("TryConsumeAppetizer")
        .Method<&Self::SpawnAndOpenAppetizerShop>("SpawnAndOpenAppetizerShop")
        .Method<&Self::OnAppetizerQuantityChanged>("OnAppetizerQuantityChanged")
        .Method<&Self::OnInitialized>("OnInitialized");
}

void ShopAppetizerHandler::OnFirstFrame() {
    // The stock's figure is shown before limits are listened for, so a limit that arrives later
    // replaces it on the button.
    LoadAppetizer();
    _mutationDisposables +=
        GameSessionEventBroadcaster::Subscribe(this, &ShopAppetizerHandler::OnLevelAppetizerLimited);
}

void ShopAppetizerHandler::OnDestroy() {
    _stateDisposable.Clear();
    _appetizerDisposable.Clear();
    _mutationDisposables.Clear();
}

void ShopAppetizerHandler::LoadAppetizer() {
    const Handle<GameSceneController> controller = GameSceneUtility::GetOwningGameSceneController(*this);
    if (!controller) {
        return;
    }
    // The kind of scene decides which options are kept in _options, and FillAppetizerShop later
    // tells the screens apart by the same two types. Only a level shows the chapter's icon.
    if (const Handle<VenueGameplaySceneController> gameplayScene = controller.As<VenueGameplaySceneController>()) {
        const Ref<VenueGameplayOptions> options = gameplayScene->GetOptions();
        _options = options;
        // Quantity before icon: this call stores the stock record, whose key UpdateAppetizerIcon
        // then uses to find the icon.
        UpdateAppetizerQuantity(options);
        UpdateAppetizerIcon(options);
    } else if (const Handle<LevelListSceneController> levelList = controller.As<LevelListSceneController>()) {
        const Ref<LevelListSceneOptions> options = levelList->GetOptions();
        _options = options;
        UpdateAppetizerQuantity(options);
    }
    // LoadAppetizer can be called again, and without this a second call would leave two
    // subscriptions to the same initialization.
    _stateDisposable.Clear();
    // A controller that is already initialized is handled at once instead of waiting for an event
    // that may have passed.
    if (controller->IsInitialized()) {
        OnInitialized(controller);
        return;
    }
    _stateDisposable += controller->OnInitializedAsObservable().Subscribe(this, &ShopAppetizerHandler::OnInitialized);
}

void ShopAppetizerHandler::OnInitialized(const Handle<GameSceneController>& controller) {
    _gameplayController = VenueGameplayController::FindIn(controller);
}

// Although const, this can add a record to the player's save data. It returns null when the
// season, chapter, config, save or appetizer is missing, when the save has no entry for the season
// or chapter, or when the record is not of the appetizer kind.
Ref<IChapterAppetizerData> ShopAppetizerHandler::FindAppetizerData(const Ref<ISeasonDefinition>& season,
                                                                   const Ref<IChapterDefinition>& chapter) const {
    const Ref<IPlayerSaveData> save = GameSessionUtility::GetPlayerSaveData();
    if (!season || !chapter || !chapter->Config() || !save || !save->Progress()) {
        return nullptr;
    }
    const Ref<AppetizerDefinition> appetizer = chapter->Config()->Appetizer();
    Ref<ISeasonSaveData> seasonData;
    Ref<IChapterSaveData> chapterData;
    if (!appetizer || !save->Progress()->TryGetSeason(season->Key(), seasonData) ||
        !seasonData->TryGetChapter(chapter->Key(), chapterData)) {
        return nullptr;
    }
    // A chapter's appetizers, like its other resources, get their record only when something first asks for them,
    // holding the starting stock then; so a player who has not yet had any has that stock.
    Ref<CountableResourceData> record;
    chapterData->TryInitializeResourceIfNotExists(appetizer, record);
    return record.As<IChapterAppetizerData>();
}

void ShopAppetizerHandler::FollowAppetizerData(const Ref<ISeasonDefinition>& season,
                                               const Ref<IChapterDefinition>& chapter) {
    // When no record is found, the one followed so far and the figure on the button both stay.
    if (const Ref<IChapterAppetizerData> data = FindAppetizerData(season, chapter)) {
        _appetizerData = data;
        OnAppetizerQuantityChanged(data->Quantity());
    }
}

void ShopAppetizerHandler::UpdateAppetizerQuantity(const Ref<VenueGameplayOptions>& options) {
    if (!options) {
        return;
    }
    FollowAppetizerData(options->Season(), options->Chapter());
}

void ShopAppetizerHandler::UpdateAppetizerQuantity(const Ref<LevelListSceneOptions>& options) {
    if (!options || !options->Chapter()) {
        return;
    }
    FollowAppetizerData(options->Season(), options->Chapter());
}

void ShopAppetizerHandler::UpdateAppetizerIcon(const Ref<VenueGameplayOptions>& options) {
    // The spawned icon and the spawning flag together keep it to one icon: the flag covers the
    // time while the instance loads, the handle the time after that.
    if (!_appetizerIconRoot || _spawnedAppetizerIcon || _spawningIcon || !options || !options->Chapter() ||
        !options->Chapter()->Config()) {
        return;
    }
    const Ref<IChapterAppetizerData> data =
        _appetizerData ? _appetizerData : FindAppetizerData(options->Season(), options->Chapter());
    AssetReference icon;
    if (data && TryGetAppetizerIcon(options->Chapter()->Config(), data->Key(), icon)) {
        SpawnAppetizerIcon(icon);
    }
}

// The reference is taken by value because the coroutine outlives the call: the caller's local
// variable is gone by the time loading ends.
Task<> ShopAppetizerHandler::SpawnAppetizerIcon(AssetReference icon) {
    _spawningIcon = true;
    const AssetOperationOf<SceneObject> operation = icon.InstantiateAsync({.parent = _appetizerIconRoot->GetObject()});
    ReleaseInstanceOnDestroy::AddOnLoad(operation);
    const Handle<SceneObject> spawned = co_await operation;
    // The button may have been destroyed while the icon loaded. The instance then has no owner to
    // keep it, so it is destroyed and no member is touched.
    if (!IsAlive()) {
        Destroy(spawned);
        co_return;
    }
    _spawningIcon = false;
    _spawnedAppetizerIcon = spawned;
}

void ShopAppetizerHandler::OnAppetizerQuantityChanged(int quantity) {
    _onAppetizerQuantityChanged.Raise(AmountText::Figure(quantity));
}

void ShopAppetizerHandler::OnAppetizerClicked(const Click& click) {
    TryConsumeAppetizer();
    StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
}

// The checks run in an order that spends nothing in vain: first the restoration is looked up, then
// somebody must be waiting, and only then is an appetizer paid for. Without a config or a
// restoration for the tag, a tap does nothing, not even open the shop.
void ShopAppetizerHandler::TryConsumeAppetizer() {
    Ref<IGameConfig> gameConfig;
    if (!GameSessionUtility::GetAndInitialize(gameConfig) || !_restorationTagRef) {
        return;
    }
    Ref<PatienceRestoration> restoration;
    if (!gameConfig->Balance()->TryGetBasePatienceRestorationForTag(_restorationTagRef->Tag(), restoration)) {
        return;
    }
    // With none left the player is offered the shop, whether or not anybody waits.
    if (!_limitedAppetizers && _appetizerData && _appetizerData->Quantity() < 1) {
        OfferAppetizerShop();
        return;
    }
    std::vector<Handle<IPatron>> waiting = WaitingPatrons();
    // Payment stands second in the condition, so it is not even tried when nobody waits.
    if (waiting.empty() || !TryPayForAppetizer()) {
        return;
    }
    GiveAppetizer(std::move(waiting), *restoration);
}

void ShopAppetizerHandler::OfferAppetizerShop() {
    SpawnAndOpenAppetizerShop(nullptr);
    // Pauses only if a shop is loading or open. When there is none to open, or loading has already
    // failed, no dismissal would follow to lift the pause.
    if (_gameplayController && (_spawning || _instantiatedAppetizerShop)) {
        _gameplayController->Pause(true);
    }
}

// Gives an empty list when there is no gameplay controller, director or root session, as on a
// screen without a level, so a tap there spends nothing.
std::vector<Handle<IPatron>> ShopAppetizerHandler::WaitingPatrons() const {
    const Handle<LevelDirector> director = _gameplayController ? _gameplayController->LevelDirector() : nullptr;
    const Handle<LevelSession> session = director ? director->RootSession() : nullptr;
    std::vector<Handle<IPatron>> waiting;
    if (!session) {
        return waiting;
    }
    for (const Handle<IPatron>& patron : session->ActivePatrons()) {
        if (patron && patron->Phase() == Constants::PatronPhase::Waiting && patron->HasPatience()) {
            waiting.push_back(patron);
        }
    }
    return waiting;
}

bool ShopAppetizerHandler::TryPayForAppetizer() {
    // Under a limit the player's own stock is left alone. A limit of 2 pays twice, showing 1 and
    // then 0, and refuses the third tap; a negative limit pays every time and is never counted
    // down.
    if (_limitedAppetizers) {
        if (_limitedCount == 0) {
            return false;
        }
        if (_limitedCount > 0) {
            // The count on the button follows what the level still allows.
            --_limitedCount;
            OnAppetizerQuantityChanged(_limitedCount);
        }
        return true;
    }
    if (!_appetizerData) {
        return false;
    }
    // Does not check for an empty stock itself. It relies on TryConsumeAppetizer having sent a
    // stock below 1 to the shop; called at 0 it would store -1.
    _appetizerData->SetQuantity(_appetizerData->Quantity() - 1);
    OnAppetizerQuantityChanged(_appetizerData->Quantity());
    GameSessionUtility::SaveToDiskAsync();
    return true;
}

// The list must not be empty, since its front is read after sorting; TryConsumeAppetizer sees to
// that. With hearts of 3, 1 and 1 in session order, the second patron gets the appetizer.
void ShopAppetizerHandler::GiveAppetizer(std::vector<Handle<IPatron>> waiting, const PatienceRestoration& restoration) {
    // The stable sort keeps the session's order among patrons with as many hearts.
    std::ranges::stable_sort(waiting, [](const Handle<IPatron>& first, const Handle<IPatron>& second) {
        return first->Patience()->CurrentHearts() < second->Patience()->CurrentHearts();
    });
    const Handle<PatienceBehaviour> patience = waiting.front()->Patience().As<PatienceBehaviour>();
    if (!patience) {
        return;
    }
    patience->RestorePatience(restoration);
    patience->OnAppetizerRestore();
    OnAppetizerGiven given;
    // Only a level's signal can make the count negative. When appetizers come from the stock it
    // keeps its default of 0, so this is false.
    given.infiniteAppetizerEnabled = _limitedCount < 0;
    GameSessionEventBroadcaster::Publish(given);
    _onAppetizerConsume.Raise();
}

// Switches from the player's stock to the level's allowance, and nothing switches back. A count of
// 0 allows none, a positive one that many, and a negative one any number; in the last case no
// figure is shown and the event for infinite appetizers is raised instead.
void ShopAppetizerHandler::OnLevelAppetizerLimited(const ILevelAppetizerLimitedEventData& signal) {
    _limitedAppetizers = true;
    _limitedCount = signal.limitCount;
    if (_limitedCount >= 0) {
        OnAppetizerQuantityChanged(_limitedCount);
        return;
    }
    _onInfiniteAppetizersActivated.Raise();
}

void ShopAppetizerHandler::SpawnAndOpenAppetizerShop(const Ref<LevelListSceneOptions>& levelListTabChangedOptions) {
    SpawnAndOpenAppetizerShopAsync(levelListTabChangedOptions);
}

// Takes the options by value so that the coroutine holds its own reference while it is suspended;
// a reference parameter could dangle once the caller returns.
Task<> ShopAppetizerHandler::SpawnAndOpenAppetizerShopAsync(Ref<LevelListSceneOptions> levelListTabChangedOptions) {
    // Without a shop for any chapter nothing opens, and so nothing could close it to let the level go on.
    if (_instantiatedAppetizerShop || _spawning || _appetizersByChapter.empty()) {
        co_return;
    }
    // Set before the first wait, so a second tap during loading returns above, and
    // OfferAppetizerShop can tell that a shop is on its way.
    _spawning = true;
    _onAppetizerShopOpened.Raise();
    ChooseAppetizerShop(levelListTabChangedOptions);
    if (!_appetizerShopAssetRef.IsSet()) {
        _spawning = false;
        co_return;
    }
    const AssetOperationOf<SceneObject> operation = _appetizerShopAssetRef.InstantiateAsync({.parent = GetObject()});
    ReleaseInstanceOnDestroy::AddOnLoad(operation);
    const Handle<SceneObject> shop = co_await operation;
    if (!IsAlive()) {
        Destroy(shop);
        co_return;
    }
    _instantiatedAppetizerShop = shop;
    _spawning = false;
    // A failed load takes the same path as a closed shop, which lifts a pause made while it was
    // loading.
    if (!shop) {
        OnViewDismissed({});
        co_return;
    }
    ListenToAppetizerShop(*shop, levelListTabChangedOptions);
}

// With neither tab options nor a level's options, the reference chosen earlier is kept; if there
// has been none, it is unset and the spawn stops.
void ShopAppetizerHandler::ChooseAppetizerShop(const Ref<LevelListSceneOptions>& levelListTabChangedOptions) {
    if (levelListTabChangedOptions) {
        SelectAppetizerShop(levelListTabChangedOptions->Season(), levelListTabChangedOptions->Chapter());
    } else if (_gameplayController && _gameplayController->GameplayOptions()) {
        const Ref<VenueGameplayOptions>& options = _gameplayController->GameplayOptions();
        SelectAppetizerShop(options->Season(), options->Chapter());
    }
}

void ShopAppetizerHandler::ListenToAppetizerShop(SceneObject& shop,
                                                 const Ref<LevelListSceneOptions>& levelListTabChangedOptions) {
    if (const Handle<BuyAppetizerView> appetizerShop = shop.GetComponent<BuyAppetizerView>()) {
        FillAppetizerShop(appetizerShop, levelListTabChangedOptions);
        // The purchase event carries no amount, so the new figure is read from the stock record.
        _appetizerDisposable += appetizerShop->OnAppetizerPurchasedAsObservable().Subscribe(this, [this] {
            if (_appetizerData) {
                OnAppetizerQuantityChanged(_appetizerData->Quantity());
            }
            _onAppetizerBought.Raise();
        });
    }
    // The shop is a view of its own; whatever it sells, closing it gives the level back.
    if (const Handle<IUIView> view = shop.GetComponent<IUIView>()) {
        _appetizerDisposable += view->OnDismissAsObservable().Subscribe(this, &ShopAppetizerHandler::OnViewDismissed);
    }
}

// In a level the level's own options win, even over tab options that were passed in. On the level
// list the passed tab wins over the options the screen started with, since the player may have
// changed tabs since then. SetOptionsData takes the chapter first, unlike most methods here.
void ShopAppetizerHandler::FillAppetizerShop(const Handle<BuyAppetizerView>& shop,
                                             const Ref<LevelListSceneOptions>& levelListTabChangedOptions) {
    if (const Ref<VenueGameplayOptions> gameplay = _options.As<VenueGameplayOptions>()) {
        shop->SetOptionsData(gameplay->Chapter(), gameplay->Season());
        return;
    }
    if (const Ref<LevelListSceneOptions> levelList = _options.As<LevelListSceneOptions>()) {
        const Ref<LevelListSceneOptions>& chosen = levelListTabChangedOptions ? levelListTabChangedOptions : levelList;
        shop->SetOptionsData(chosen->Chapter(), chosen->Season());
        return;
    }
    Log::Error("No Valid Options Set in AppetizerShop");
}

void ShopAppetizerHandler::SelectAppetizerShop(const Ref<ISeasonDefinition>& season,
                                               const Ref<IChapterDefinition>& chapter) {
    if (_appetizersByChapter.empty()) {
        return;
    }
    // Compares keys, not references, so two definition objects with the same key match. A null
    // season or chapter matches nothing.
    const auto matches = [&season, &chapter](const AppetizerShopByChapter& entry) {
        return season && chapter && entry._seasonDefinition && entry._chapterDefinition &&
               entry._seasonDefinition->Key() == season->Key() && entry._chapterDefinition->Key() == chapter->Key();
    };
    const auto found = std::ranges::find_if(_appetizersByChapter, matches);
    // A chapter without an entry of its own gets the first one in the list, so the order of the
    // entries matters. The list was checked above, so there is a first one.
    const AppetizerShopByChapter& entry = found != _appetizersByChapter.end() ? *found : _appetizersByChapter.front();
    _appetizerShopAssetRef = AssetReference(entry._appetizerShopAssetRef.Id());
    _appetizerShopAssetRef_F2P = AssetReference(entry._appetizerShopAssetRef_F2P.Id());
}

// Also called with an empty event when the shop fails to load, so it must not rely on a shop being
// there.
void ShopAppetizerHandler::OnViewDismissed(const IUIViewTransitionEvent& /*transition*/) {
    if (_gameplayController) {
        _gameplayController->Pause(false);
    }
    _onAppetizerShopClosed.Raise();
    // Drops both the purchase and the dismissal subscription, so the next shop starts with none
    // left over from this one.
    _appetizerDisposable.Clear();
}

} // namespace Quill::FW2
