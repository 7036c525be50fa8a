#pragma once

#include "Trellis/GameSkeleton/UI/Tabs/UISelectableTabContainer.h"

namespace Quill::Trellis {

/// The standard tab group. Its tabs are `UISelectableTabContainer`s; any other kind throws `InvalidCastError`. The tab
/// at index 0 counts as selected from the start, without having been told.
class UITabSelectionGroup : public UIBehaviour, public virtual IUITabSelectionGroup {
public:
    static void Describe(TypeBuilder<UITabSelectionGroup>& type);

    virtual Handle<UITabSelectionGroupAnimationController> TabAnimationController() const {
        return _tabAnimationController;
    }

    Handle<IUIView> RootView() const override { return _rootView; }
    UITabList Tabs() const override { return UITabList(_tabs.begin(), _tabs.end()); }
    /// Passes over those of another kind.
    void SetTabs(const UITabList& tabs) override;
    int SelectedIndex() const override { return _selectedIndex; }
    Handle<IUISelectableTabContainer> SelectedTab() const override { return GetTab(_selectedIndex); }

    /// False when the tab has the id of the selected one. Shows the new tab's view, and leaves it to the old tab's
    /// listeners to hide that one's.
    bool Select(const Handle<IUISelectableTabContainer>& tab, const UITabCompletion& completion = {},
                const UIOptions& options = {}) override;
    using IUITabSelectionGroup::Select;

    // A selected tab that is replaced or taken out first hands the selection to the first other tab.
    bool Assign(const Handle<IUISelectableTabContainer>& tab, const UITabCompletion& completion = {},
                const UIOptions& options = {}) override;
    bool Assign(const Handle<IUISelectableTabContainer>& tab, int tabIndex, const UITabCompletion& completion = {},
                const UIOptions& options = {}) override;
    bool Unassign(int tabIndex, const UITabCompletion& completion = {}, const UIOptions& options = {}) override;
    using IUITabSelectionGroup::Unassign;

    // These assign the tab on that object, and give it. They throw `MissingComponentError` when there is none.
    Handle<IUISelectableTabContainer> Select(const Handle<SceneObject>& object, const UITabCompletion& completion = {},
                                             const UIOptions& options = {});
    Handle<IUISelectableTabContainer> Assign(const Handle<SceneObject>& object, const UITabCompletion& completion = {},
                                             const UIOptions& options = {});

    // The same for a new copy of a template, which may be given by any of its components.
    Handle<IUISelectableTabContainer> InstantiateAndSelect(const Handle<SceneElement>& original,
                                                           const Placement& placement = {},
                                                           const UITabCompletion& completion = {},
                                                           const UIOptions& options = {});
    Handle<IUISelectableTabContainer> InstantiateAndAssign(const Handle<SceneElement>& original,
                                                           const Placement& placement = {},
                                                           const UITabCompletion& completion = {},
                                                           const UIOptions& options = {});

    // The same for the tab of a view scene, once that is initialised.
    Ref<GameSceneHandle> LoadAndSelect(const GameScene& gameScene, const UITabCompletion& completion = {},
                                       const UIOptions& options = {});
    Ref<GameSceneHandle> LoadAndAssign(const GameScene& gameScene, const UITabCompletion& completion = {},
                                       const UIOptions& options = {});

    Observable<UITabGroupEvent> OnSelectedTabAsObservable() const override { return _onSelectedTab; }
    Observable<UITabGroupEvent> OnDeselectedTabAsObservable() const override { return _onDeselectedTab; }
    Observable<UITabGroupEvent> OnAssignedTabAsObservable() const override { return _onAssignedTab; }
    Observable<UITabGroupEvent> OnUnassignedTabAsObservable() const override { return _onUnassignedTab; }

private:
    using AnimationHook = decltype(&UITabSelectionGroupAnimationController::AnimateSelect);

    /// A selection under way.
    struct Selection {
        Handle<IUISelectableTabContainer> previous;
        Handle<IUISelectableTabContainer> tab;
        UITabCompletion completion;
        UIOptions options;
    };
    using SelectionStep = void (UITabSelectionGroup::*)(const Selection&);

    void DeselectPrevious(const Selection& selection);
    void ShowTab(const Selection& selection);
    void AnimateTabIn(const Selection& selection);
    void FinishSelection(const Selection& selection);
    /// Takes that step later, provided that the group and the tab are still there.
    Action<> Continuation(SelectionStep step, const Selection& selection);
    void Animate(AnimationHook hook, const Selection& selection, SelectionStep step);

    /// Leaves the slot in the list, empty.
    bool UnassignNoCascade(int index, const UITabCompletion& completion, const UIOptions& options);
    /// `completion`, followed by `event`.
    UITabCompletion Reporting(const UITabCompletion& completion, const Event<UITabGroupEvent>& event);

    Handle<IUIView> _rootView;
    Handle<UITabSelectionGroupAnimationController> _tabAnimationController;
    int _selectedIndex = 0;
    std::vector<Handle<UISelectableTabContainer>> _tabs;
    Event<UITabGroupEvent> _onSelectedTab;
    Event<UITabGroupEvent> _onDeselectedTab;
    Event<UITabGroupEvent> _onAssignedTab;
    Event<UITabGroupEvent> _onUnassignedTab;
};

} // namespace Quill::Trellis
