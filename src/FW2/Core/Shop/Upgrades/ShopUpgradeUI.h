/*
 * Declares the view of one chapter's tool upgrade shop and a small behaviour that passes on its
 * buttons. The scene controller hands itself to the view through AssignSceneController while the
 * scene's objects load, before it runs its own base step. The view holds season, chapter and
 * options beside the handles it lays out, and receives item clicks, item loads and upgrades as
 * event data. Its fields give a composite and a grid controller for each pair number from 3 to 6,
 * and one full pair besides.
 */
#pragma once

#include "Engine/Events/Event.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Widgets/Windows/AdditiveViews.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::Trellis {
class UICompositeLayoutController;
class UIGridSectionLayoutController;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class ResourceIndicator;
class ShopDetailWindow;
class ShopUpgradeGameDataProvider;
class ShopUpgradeUISceneController;
class ShopUpgradeUISceneOptions;
struct OnUpgradeDetailWindowLevelUpEventData;
struct OnUpgradeShopItemClickedEventData;
struct OnUpgradeShopItemLoadedEventData;

/// The tool upgrade shop of one chapter: its tools in a grid sized to their number, the season's coins and the gems
/// at the top, and a tool's detail window on a tap. The grid is laid out once per screen.
class ShopUpgradeUI final : public AdditiveCanvasView {
public:
    static void Describe(TypeBuilder<ShopUpgradeUI>& type);

    /// What the layout takes for a number of tools.
    struct Layout {
        // A Layout made without LayoutFor has zero columns and zero width. Its pair of 0 is also a
        // real choice, so pair alone does not tell an unfilled Layout from that of 18 tools or
        // more.
        int columns = 0;
        float centerWidth = 0.0f;
        /// 3 to 6, or 0 for the pair of 18 tools or more.
        int pair = 0;
    };
    // Static and given only the count, so a layout can be worked out without a view or a loaded
    // scene.
    static Layout LayoutFor(int toolCount);

    ShopUpgradeUI();
    // Defined out of line, like the constructor, so this header need not generate code that builds
    // or destroys members whose types are only declared above.
    ~ShopUpgradeUI() override;

    virtual void OnSceneLoaded(const Ref<ShopUpgradeUISceneOptions>& options);
    virtual void ExtractOptions(const Ref<ShopUpgradeUISceneOptions>& options);
    void Initialize();
    void SetResourceDisplay();
    void SetResourceDisplay(const OnUpgradeDetailWindowLevelUpEventData& e);
    // The event is taken by value because this is a task: it may go on after the caller's own
    // event is gone.
    Task<> OnItemClicked(OnUpgradeShopItemClickedEventData e);
    void OnShopUpgradeItemLoaded(const OnUpgradeShopItemLoadedEventData& e);
    void AssignSceneController(const Handle<ShopUpgradeUISceneController>& controller);
    void DoCloseMenu();
    void OnGameSceneInitialized();
    void OnAssetsLoaded() {}

    // The two flags are positional, so a caller that wants stagger must also spell out
    // bypassUnlockRequirements.
    static void LoadMenuScene(const Ref<ISeasonDefinition>& season, const Ref<IChapterDefinition>& chapter,
                              bool bypassUnlockRequirements = false, bool stagger = false);
    static Handle<ShopUpgradeUISceneController> StaticSceneController();

    // Returns a reference to the member, so a later SetSeason shows through it. Copy the Ref to
    // keep the present season.
    const Ref<ISeasonDefinition>& Season() const { return _season; }
    // Only stores the reference. Nothing is laid out or refreshed here, and the same holds for the
    // chapter and unlock setters below.
    void SetSeason(const Ref<ISeasonDefinition>& season) { _season = season; }
    const Ref<IChapterDefinition>& Chapter() const { return _chapter; }
    void SetChapter(const Ref<IChapterDefinition>& chapter) { _chapter = chapter; }
    bool BypassUnlockRequirements() const { return _bypassUnlockRequirements; }
    void SetBypassUnlockRequirements(bool bypasses) { _bypassUnlockRequirements = bypasses; }
    // This and ShopItemsLoaded both start at 0, so they are equal before any item exists. Equality
    // alone does not mean that items have arrived.
    int ShopItemCount() const { return _shopItemCount; }
    int ShopItemsLoaded() const { return _shopItemsLoaded; }
    const Handle<UIGridSectionLayoutController>& ShopItemGrid() const { return _shopItemGrid; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OpenBackgrounds(int columns);

    Handle<ShopUpgradeUISceneController> _sceneController;
    Handle<ShopUpgradeGameDataProvider> _gameDataProvider;
    Ref<ToolCatalog> _toolCatalog;
    Ref<ISeasonDefinition> _season;
    Ref<IChapterDefinition> _chapter;
    bool _bypassUnlockRequirements = false;
    Handle<UIGridSectionLayoutController> _shopItemGrid;
    Handle<UICompositeLayoutController> _shopItemGridParent;
    Handle<UICompositeLayoutController> _contentFullCompositeLayout;
    Handle<UIGridSectionLayoutController> _contentFullGridLayout;
    Handle<UICompositeLayoutController> _content6CompositeLayout;
    Handle<UIGridSectionLayoutController> _content6GridLayout;
    Handle<UICompositeLayoutController> _content5CompositeLayout;
    Handle<UIGridSectionLayoutController> _content5GridLayout;
    Handle<UICompositeLayoutController> _content4CompositeLayout;
    Handle<UIGridSectionLayoutController> _content4GridLayout;
    Handle<UICompositeLayoutController> _content3CompositeLayout;
    Handle<UIGridSectionLayoutController> _content3GridLayout;
    Handle<RectTransform> _leftBackground;
    Handle<RectTransform> _rightBackground;
    Handle<RectTransform> _centerGroup;
    Handle<ShopDetailWindow> _detailWindow;
    Handle<ResourceIndicator> _coinIndicator;
    Handle<ResourceIndicator> _gemIndicator;
    Ref<ShopUpgradeUISceneOptions> _options;
    int _shopItemCount = 0;
    int _shopItemsLoaded = 0;
    Subscription _onItemClicked;
    Subscription _onItemLoaded;
    Subscription _onItemUpgraded;
    Event<> _onShopInitialized;
    Event<> _onRefreshViaDebugMenu;
    bool _isInitialized = false;
};

/// Turns the upgrade shop's back and debug buttons into events once their clicks are resolved.
class UpgradeShopController final : public BaseBehaviour, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<UpgradeShopController>& type);

    virtual void OnBackButtonPressed(const Ref<UIButtonClickEvent>& e);
    virtual void OnDebugMenuButtonPressed(const Ref<UIButtonClickEvent>& e);
    // Hands out the private event as an observable, so others can listen while raising it stays
    // with this class.
    Observable<> OnDismissAsObservable() const { return _onDismiss; }
    Observable<> OnDebugAsObservable() const { return _onDebug; }

private:
    Event<> _onDismiss;
    Event<> _onDebug;
};

} // namespace Quill::FW2
