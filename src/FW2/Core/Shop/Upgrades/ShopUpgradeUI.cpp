/*
 * Runs the upgrade shop's screen, from loading its scene to laying out the grid and opening a
 * tool's detail window. LoadMenuScene passes the season, chapter and unlock bypass as scene
 * parameters and remembers the controller once loading completes. In the screen, OnSceneLoaded
 * leads through ExtractOptions to Initialize, which counts the tools, sizes the backgrounds and
 * switches on one pair of layouts. While enabled, the screen listens for taps, item loads and
 * level-ups. A second, smaller behaviour passes on the back and debug buttons.
 */
#include "FW2/Core/Shop/Upgrades/ShopUpgradeUI.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Tools/ToolCatalog.h"
#include "FW2/Core/Events/UpgradeShopSignals.h"
#include "FW2/Core/Shop/Upgrades/ShopDetailWindow.h"
#include "FW2/Core/Shop/Upgrades/ShopUpgradeGameDataProvider.h"
#include "FW2/Core/Shop/Upgrades/ShopUpgradeItemCell.h"
#include "FW2/Core/Shop/Upgrades/ShopUpgradeUISceneController.h"
#include "FW2/Core/Widgets/Resources/ResourceIndicator.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneInstance.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellDataProvider.h"
#include "Trellis/GameSkeleton/UI/Cells/UICompositeLayoutController.h"
#include "Trellis/GameSkeleton/UI/Cells/UIGridSectionLayoutController.h"

#include <algorithm>

namespace Quill::FW2 {

namespace {

constexpr const char* GemKey = "gem";
constexpr float ColumnWidth = 325.0f;
/// The centre's width that the backgrounds are drawn around.
constexpr float BaseCenterWidth = 750.0f;

/// The controller of the shop that `LoadMenuScene` loaded last.
struct StaticShopController {
    // Held by handle, so remembering the controller doesn't keep an unloaded shop alive.
    Handle<ShopUpgradeUISceneController> controller;
};

} // namespace

QUILL_REGISTER(ShopUpgradeUI, AdditiveCanvasView);
QUILL_REGISTER(UpgradeShopController, BaseBehaviour);

// SetResourceDisplay is registered twice under one name; the casts pick the overload without
// arguments and the one that takes the level-up event.
void ShopUpgradeUI::Describe(TypeBuilder<ShopUpgradeUI>& type) {
    using Self = ShopUpgradeUI;
    type.Field<&Self::_gameDataProvider>("gameDataProvider")
        .Field<&Self::_contentFullCompositeLayout>("contentFullCompositeLayout")
        .Field<&Self::_contentFullGridLayout>("contentFullGridLayout")
        .Field<&Self::_content6CompositeLayout>("content6CompositeLayout")
        .Field<&Self::_content6GridLayout>("content6GridLayout")
        .Field<&Self::_content5CompositeLayout>("content5CompositeLayout")
        .Field<&Self::_content5GridLayout>("content5GridLayout")
        .Field<&Self::_content4CompositeLayout>("content4CompositeLayout")
        .Field<&Self::_content4GridLayout>("content4GridLayout")
        .Field<&Self::_content3CompositeLayout>("content3CompositeLayout")
        .Field<&Self::_content3GridLayout>("content3GridLayout")
        .Field<&Self::_leftBackground>("leftBackground")
        .Field<&Self::_rightBackground>("rightBackground")
        .Field<&Self::_centerGroup>("centerGroup")
        .Field<&Self::_detailWindow>("detailWindow")
        .Field<&Self::_coinIndicator>("coinIndicator")
        .Field<&Self::_gemIndicator>("gemIndicator")
        .Field<&Self::_onShopInitialized>("onShopInitialized")
        .Field<&Self::_onRefreshViaDebugMenu>("onRefreshViaDebugMenu")
        .Method<&Self::OnSceneLoaded>("OnSceneLoaded")
        .Method<&Self::DoCloseMenu>("DoCloseMenu")
        .Method<&Self::OnGameSceneInitialized>("OnGameSceneInitialized")
        .Method<&Self::OnAssetsLoaded>("OnAssetsLoaded")
        .Method<static_cast<void (Self::*)()>(&Self::SetResourceDisplay)>("SetResourceDisplay")
        .Method<static_cast<void (Self::*)(const OnUpgradeDetailWindowLevelUpEventData&)>(&Self::SetResourceDisplay)>(
            "SetResourceDisplay");
}

ShopUpgradeUI::ShopUpgradeUI() = default;
ShopUpgradeUI::~ShopUpgradeUI() = default;

// Aims at three rows: thirds is the tool count divided by three, rounded up. 11 tools give (11 +
// 2) / 3 = 4, so 4 columns, a centre of 1300 and pair 4. 16 tools give 6, which is cut to 5
// columns and a centre of 1625 but keeps pair 6. From 18 tools on, pair is 0, the full layout. Few
// tools, none or a negative count give 3 columns and pair 3.
ShopUpgradeUI::Layout ShopUpgradeUI::LayoutFor(int toolCount) {
    const int thirds = (std::max(toolCount, 0) + 2) / 3;
    const int columns = std::clamp(thirds, 3, 5);
    const int pair = toolCount >= 18 ? 0 : (std::max(thirds, 3) <= 5 ? std::max(thirds, 3) : 6);
    return {.columns = columns, .centerWidth = static_cast<float>(columns) * ColumnWidth, .pair = pair};
}

void ShopUpgradeUI::OnEnable() {
    AdditiveCanvasView::OnEnable();
    // The presentation wired in content fades the screen in.
    if (const Handle<CanvasGroup> group = GetObject()->GetComponent<CanvasGroup>()) {
        group->SetAlpha(0.0f);
    }
    // Each subscription is made only if it isn't active, so enabling twice doesn't handle an event
    // twice.
    if (!_onItemClicked.IsActive()) {
        // OnItemClicked returns a task that nobody waits for; the lambda drops it, and the
        // coroutine finishes by itself.
        _onItemClicked = UpgradeShopEventBroadcaster::Subscribe<OnUpgradeShopItemClickedEventData>(
            this, [this](const OnUpgradeShopItemClickedEventData& e) { static_cast<void>(OnItemClicked(e)); });
    }
    if (!_onItemLoaded.IsActive()) {
        _onItemLoaded = UpgradeShopEventBroadcaster::Subscribe(this, &ShopUpgradeUI::OnShopUpgradeItemLoaded);
    }
    if (!_onItemUpgraded.IsActive()) {
        _onItemUpgraded = UpgradeShopEventBroadcaster::Subscribe<OnUpgradeDetailWindowLevelUpEventData>(
            this, [this](const OnUpgradeDetailWindowLevelUpEventData& e) { SetResourceDisplay(e); });
    }
}

void ShopUpgradeUI::OnDisable() {
    _onItemClicked.Dispose();
    _onItemLoaded.Dispose();
    _onItemUpgraded.Dispose();
    AdditiveCanvasView::OnDisable();
}

void ShopUpgradeUI::OnSceneLoaded(const Ref<ShopUpgradeUISceneOptions>& options) {
    if (!options) {
        return;
    }
    // The screen keeps its own copy, so later changes to the caller's options object don't reach
    // it.
    const Ref<ShopUpgradeUISceneOptions> copy = New<ShopUpgradeUISceneOptions>(options->Season(), options->Chapter());
    copy->SetBypassUnlockRequirements(options->BypassUnlockRequirements());
    ExtractOptions(copy);
}

// Expects options that aren't null; OnSceneLoaded checks that beforehand.
void ShopUpgradeUI::ExtractOptions(const Ref<ShopUpgradeUISceneOptions>& options) {
    _options = options;
    _season = options->Season();
    _chapter = options->Chapter();
    _bypassUnlockRequirements = options->BypassUnlockRequirements();
    if (_gameDataProvider) {
        // Has to come before Initialize, which takes the tool catalog from the provider.
        _gameDataProvider->Initialize();
    }
    Initialize();
}

void ShopUpgradeUI::Initialize() {
    // The layout is built once. A second pass would move the backgrounds again, because
    // OpenBackgrounds adds to the positions they already have.
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _toolCatalog = _gameDataProvider ? _gameDataProvider->GetToolCatalog() : nullptr;
    SetResourceDisplay();
    _shopItemCount = _toolCatalog ? static_cast<int>(_toolCatalog->Tools().size()) : 0;
    // Reset before the grid is switched on, so that items loaded from then on are counted from
    // zero.
    _shopItemsLoaded = 0;
    const Layout layout = LayoutFor(_shopItemCount);
    OpenBackgrounds(layout.columns);
    const std::pair<Handle<UICompositeLayoutController>, Handle<UIGridSectionLayoutController>> pairs[] = {
        {_contentFullCompositeLayout, _contentFullGridLayout},
        {_content3CompositeLayout, _content3GridLayout},
        {_content4CompositeLayout, _content4GridLayout},
        {_content5CompositeLayout, _content5GridLayout},
        {_content6CompositeLayout, _content6GridLayout}};
    // Maps pair 0 to the full layout at index 0, and pairs 3 to 6 to indexes 1 to 4. The order of
    // the array must match this, and a pair of 1 or 2 would have no entry of its own; LayoutFor
    // returns neither.
    const auto& [composite, grid] = pairs[layout.pair == 0 ? 0 : layout.pair - 2];
    _shopItemGridParent = composite;
    _shopItemGrid = grid;
    if (_centerGroup) {
        _centerGroup->GetObject()->SetActive(true);
    }
    if (_shopItemGridParent) {
        _shopItemGridParent->GetObject()->SetActive(true);
        _shopItemGridParent->SetEnabled(true);
        // The cells are indexed again after their object is active and before the grid section is
        // enabled.
        if (const Handle<UICellDataProvider> cells =
                _shopItemGridParent->GetObject()->GetComponent<UICellDataProvider>()) {
            cells->ReindexCells();
        }
    }
    if (_shopItemGrid) {
        _shopItemGrid->GetObject()->SetActive(true);
        _shopItemGrid->SetEnabled(true);
    }
    // Raised last, when the chosen layouts are active. It is raised even if there is no catalog or
    // a layout isn't assigned.
    _onShopInitialized.Raise();
}

void ShopUpgradeUI::OpenBackgrounds(int columns) {
    if (!_centerGroup) {
        return;
    }
    const Vec2 size = _centerGroup->SizeDelta();
    _centerGroup->SetSizeDelta(Vec2(static_cast<float>(columns) * ColumnWidth, size.y));
    // Half of the extra width goes to each side. With 4 columns the centre is 1300 wide, so the
    // shift is (1300 - 750) / 2 = 275: the left background moves 275 to the left and the right one
    // 275 to the right. Their heights stay as they are.
    const float shift = (static_cast<float>(columns) * ColumnWidth - BaseCenterWidth) * 0.5f;
    if (_leftBackground) {
        const Vec2 left = _leftBackground->AnchoredPosition();
        _leftBackground->SetAnchoredPosition(Vec2(left.x - shift, left.y));
    }
    if (_rightBackground) {
        const Vec2 right = _rightBackground->AnchoredPosition();
        _rightBackground->SetAnchoredPosition(Vec2(right.x + shift, right.y));
    }
    // Divides by the column count, which must not be zero; LayoutFor gives at least 3.
    const Vec2 cell = _centerGroup->SizeDelta() / static_cast<float>(columns);
    Log::Info(Format("{0} {1} {2} {3}", _shopItemCount, columns, cell.x, cell.y));
}

void ShopUpgradeUI::SetResourceDisplay() {
    Ref<ISeasonDefinition> season;
    // The coin differs by season, so its key comes from the config of the season last visited,
    // while the gem's key is fixed. If the season, its config or its coin is missing, both
    // indicators keep what they show.
    if (!GameSessionUtility::GetLastVisitedSeasonDefinition(season) || !season->Config() || !season->Config()->Coin()) {
        return;
    }
    if (_coinIndicator) {
        _coinIndicator->SetValueFromSaveData(season->Config()->Coin()->Key(), 0);
    }
    if (_gemIndicator) {
        _gemIndicator->SetValueFromSaveData(GemKey, 0);
    }
}

void ShopUpgradeUI::SetResourceDisplay(const OnUpgradeDetailWindowLevelUpEventData& /*e*/) {
    SetResourceDisplay();
}

// Takes the event by value, because the coroutine goes on after the publisher has returned; a
// reference could be dangling by then. The copy also holds the cell for as long as the window is
// being prepared.
Task<> ShopUpgradeUI::OnItemClicked(OnUpgradeShopItemClickedEventData e) {
    Ref<IToolDefinition> definition;
    // The lookup fills definition and is part of the test, so a tool the provider doesn't know
    // opens no window.
    if (!e._cellData || !_gameDataProvider || !_gameDataProvider->GetToolDefinition(e._cellData->Key(), definition) ||
        !_detailWindow) {
        co_return;
    }
    co_await _detailWindow->Initialize(e._cellData, definition);
    // The screen or the window may have been destroyed during the wait, so both are checked again
    // before they are used.
    if (!IsAlive() || !_detailWindow) {
        co_return;
    }
    // The window is shown only after its Initialize has finished, so it appears with the tapped
    // tool already in it.
    _detailWindow->GetObject()->SetActive(true);
}

void ShopUpgradeUI::OnShopUpgradeItemLoaded(const OnUpgradeShopItemLoadedEventData& /*e*/) {
    ++_shopItemsLoaded;
}

void ShopUpgradeUI::AssignSceneController(const Handle<ShopUpgradeUISceneController>& controller) {
    _sceneController = controller;
}

void ShopUpgradeUI::DoCloseMenu() {
    // Until AssignSceneController has supplied a controller, closing does nothing.
    if (_sceneController) {
        GameSceneManager::Instance()->UnloadGameScene(*_sceneController);
    }
}

void ShopUpgradeUI::OnGameSceneInitialized() {
    Log::Info("Scene Initialized");
}

// Starts the load and returns without waiting for it. The parameter names are how the scene
// receives its values. With stagger the scene is loaded as Additive, otherwise as AdditiveActive.
void ShopUpgradeUI::LoadMenuScene(const Ref<ISeasonDefinition>& season, const Ref<IChapterDefinition>& chapter,
                                  bool bypassUnlockRequirements, bool stagger) {
    GameSceneParameters parameters;
    parameters.emplace_back("season", AnyValue(season));
    parameters.emplace_back("chapter", AnyValue(chapter));
    parameters.emplace_back("bypassUnlockRequirements", AnyValue(bypassUnlockRequirements));
    const Ref<GameSceneHandle> load = GameSceneManager::Instance()->LoadGameScene(
        GameScene::FromKey("ShopUpgradeUI"), stagger ? GameSceneLoadMode::Additive : GameSceneLoadMode::AdditiveActive,
        std::move(parameters));
    // First limits this to one completion. StaticSceneController answers with the earlier
    // controller, or none, until then.
    load->Completed().First().Subscribe(load, [](const Ref<ProgressHandle>& handle) {
        const Handle<GameSceneInstance> instance = handle->Owner().As<GameSceneInstance>();
        // If the loaded scene has no instance or another kind of controller, the remembered one is
        // left alone.
        if (const Handle<ShopUpgradeUISceneController> controller =
                instance ? instance->GetGameSceneController().As<ShopUpgradeUISceneController>() : nullptr) {
            Global<StaticShopController>().controller = controller;
        }
    });
}

Handle<ShopUpgradeUISceneController> ShopUpgradeUI::StaticSceneController() {
    return Global<StaticShopController>().controller;
}

void UpgradeShopController::Describe(TypeBuilder<UpgradeShopController>& type) {
    type.Field<&UpgradeShopController::_onDismiss>("onDismiss")
        .Field<&UpgradeShopController::_onDebug>("onDebug")
        .Method<&UpgradeShopController::OnBackButtonPressed>("OnBackButtonPressed")
        .Method<&UpgradeShopController::OnDebugMenuButtonPressed>("OnDebugMenuButtonPressed");
}

void UpgradeShopController::OnBackButtonPressed(const Ref<UIButtonClickEvent>& e) {
    // A resolvable click is resolved first and the dismissal follows from the callback, provided
    // this object is still alive. The return keeps _onDismiss from being raised a second time;
    // other clicks, null included, dismiss at once.
    if (e && e->IsResolvable()) {
        StartRoutine(
            UIResolverExtensions::ResolveAfterFrame(this, e, WhileAlive(this, [this] { _onDismiss.Raise(); })));
        return;
    }
    _onDismiss.Raise();
}

void UpgradeShopController::OnDebugMenuButtonPressed(const Ref<UIButtonClickEvent>& e) {
    if (e && e->IsResolvable()) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, e));
    }
    // Unlike the dismissal, this doesn't wait for the click to be resolved: the event goes out in
    // the same call for every click.
    _onDebug.Raise();
}

} // namespace Quill::FW2
