#include "Trellis/GameSkeleton/UI/Tabs/UITabSelectionGroup.h"

#include "Engine/Core/Collections/Collections.h"
#include "Trellis/GameSkeleton/UI/Presentable.h"
#include "Trellis/GameSkeleton/UI/UISceneOperation.h"

namespace Quill::Trellis {

namespace {

Handle<IUISelectableTabContainer> RequireTabOn(const Handle<SceneObject>& object) {
    return RequirePresentable<UISelectableTabContainer, IUISelectableTabContainer>(object);
}

/// Throws for no tab and for one of another kind, before anything has changed.
UISelectableTabContainer& AsStandardTab(const Handle<IUISelectableTabContainer>& tab) {
    return *tab.Cast<UISelectableTabContainer>();
}

} // namespace

QUILL_REGISTER(UITabSelectionGroup, UIBehaviour);

void UITabSelectionGroup::Describe(TypeBuilder<UITabSelectionGroup>& type) {
    type.Field<&UITabSelectionGroup::_rootView>("rootView")
        .Field<&UITabSelectionGroup::_tabAnimationController>("tabAnimationController")
        .Field<&UITabSelectionGroup::_selectedIndex>("selectedIndex")
        .Field<&UITabSelectionGroup::_tabs>("tabs")
        .Field<&UITabSelectionGroup::_onSelectedTab>("onSelectedTab")
        .Field<&UITabSelectionGroup::_onDeselectedTab>("onDeselectedTab")
        .Field<&UITabSelectionGroup::_onAssignedTab>("onAssignedTab")
        .Field<&UITabSelectionGroup::_onUnassignedTab>("onUnassignedTab")
        .Method<[](UITabSelectionGroup& group, int index) { group.Select(index); }>("Select")
        .Method<[](UITabSelectionGroup& group, const std::string& id) { group.Select(id); }>("Select")
        .Method<[](UITabSelectionGroup& group, const Handle<IUISelectableTab>& tab) { group.Assign(tab); }>("Assign")
        .Method<[](UITabSelectionGroup& group, int index) { group.Unassign(index); }>("Unassign")
        .Method<[](UITabSelectionGroup& group, const Handle<IUISelectableTab>& tab) { group.Unassign(tab); }>(
            "Unassign");
}

void UITabSelectionGroup::SetTabs(const UITabList& tabs) {
    _tabs.clear();
    for (const Handle<IUISelectableTabContainer>& tab : tabs) {
        if (const Handle<UISelectableTabContainer> container = tab.As<UISelectableTabContainer>()) {
            _tabs.push_back(container);
        }
    }
}

bool UITabSelectionGroup::Select(const Handle<IUISelectableTabContainer>& tab, const UITabCompletion& completion,
                                 const UIOptions& options) {
    const std::optional<std::string> id = AsStandardTab(tab).Id();
    const Handle<IUISelectableTabContainer> previous = SelectedTab();
    if (previous && previous->Id() == id) {
        return false;
    }
    const Selection selection{.previous = previous, .tab = tab, .completion = completion, .options = options};
    Animate(&UITabSelectionGroupAnimationController::AnimateDeselect, selection,
            &UITabSelectionGroup::DeselectPrevious);
    return true;
}

void UITabSelectionGroup::DeselectPrevious(const Selection& selection) {
    if (!selection.previous) {
        ShowTab(selection);
        return;
    }
    const Action<> show = Continuation(&UITabSelectionGroup::ShowTab, selection);
    const auto onDeselected = [=, this] {
        _onDeselectedTab.Raise({.tabGroup = this, .tab = selection.previous, .options = selection.options});
        show();
    };
    selection.previous->OnDeselect(this, WhileAlive(this, onDeselected), selection.options);
}

void UITabSelectionGroup::ShowTab(const Selection& selection) {
    RootView()->Show(selection.tab->View(), Continuation(&UITabSelectionGroup::AnimateTabIn, selection),
                     selection.options);
}

void UITabSelectionGroup::AnimateTabIn(const Selection& selection) {
    Animate(&UITabSelectionGroupAnimationController::AnimateSelect, selection, &UITabSelectionGroup::FinishSelection);
}

void UITabSelectionGroup::FinishSelection(const Selection& selection) {
    // Not the tab's own `Index`: one that came from another scene cannot name this group.
    if (const int index = GetIndex(selection.tab); index >= 0) {
        _selectedIndex = index;
    }
    selection.tab->OnSelect(this, Reporting(selection.completion, _onSelectedTab), selection.options);
}

Action<> UITabSelectionGroup::Continuation(SelectionStep step, const Selection& selection) {
    return WhileAlive(this, WhileAlive(selection.tab, [=, this] { (this->*step)(selection); }));
}

void UITabSelectionGroup::Animate(AnimationHook hook, const Selection& selection, SelectionStep step) {
    if (const Handle<UITabSelectionGroupAnimationController> controller = TabAnimationController()) {
        ((*controller).*hook)(this, selection.tab, Continuation(step, selection), selection.options);
    } else {
        (this->*step)(selection);
    }
}

bool UITabSelectionGroup::Assign(const Handle<IUISelectableTabContainer>& tab, const UITabCompletion& completion,
                                 const UIOptions& options) {
    return Assign(tab, Count(_tabs), completion, options);
}

bool UITabSelectionGroup::Assign(const Handle<IUISelectableTabContainer>& tab, int tabIndex,
                                 const UITabCompletion& completion, const UIOptions& options) {
    UISelectableTabContainer& container = AsStandardTab(tab);
    if (Contains(_tabs, tab)) {
        return false;
    }
    if (UnassignNoCascade(tabIndex, {}, {})) {
        At(_tabs, tabIndex) = &container;
    } else {
        _tabs.push_back(&container);
    }
    container.OnAssign(this, Reporting(completion, _onAssignedTab), options);
    return true;
}

bool UITabSelectionGroup::Unassign(int tabIndex, const UITabCompletion& completion, const UIOptions& options) {
    if (!UnassignNoCascade(tabIndex, completion, options)) {
        return false;
    }
    RemoveAt(_tabs, tabIndex);
    if (_selectedIndex > tabIndex) {
        --_selectedIndex;
    } else if (_selectedIndex == tabIndex) {
        // The hand-over is still animating, or was refused. It goes to the tab that is now the first.
        _selectedIndex = 0;
    }
    return true;
}

bool UITabSelectionGroup::UnassignNoCascade(int index, const UITabCompletion& completion, const UIOptions& options) {
    if (index >= Count(_tabs)) {
        return false;
    }
    if (index == _selectedIndex && Count(_tabs) > 1) {
        Select(index == 0 ? 1 : 0);
    }
    const Handle<UISelectableTabContainer> tab = std::exchange(At(_tabs, index), nullptr);
    const UITabCompletion report = Reporting(completion, _onUnassignedTab);
    if (tab) {
        tab->OnUnassign(this, report, options);
    } else {
        report.InvokeIfSet(this, tab, options);
    }
    return true;
}

Handle<IUISelectableTabContainer> UITabSelectionGroup::Select(const Handle<SceneObject>& object,
                                                              const UITabCompletion& completion,
                                                              const UIOptions& options) {
    const Handle<IUISelectableTabContainer> tab = Assign(object);
    Select(tab, completion, options);
    return tab;
}

Handle<IUISelectableTabContainer> UITabSelectionGroup::Assign(const Handle<SceneObject>& object,
                                                              const UITabCompletion& completion,
                                                              const UIOptions& options) {
    const Handle<IUISelectableTabContainer> tab = RequireTabOn(object);
    Assign(tab, completion, options);
    return tab;
}

Handle<IUISelectableTabContainer> UITabSelectionGroup::InstantiateAndSelect(const Handle<SceneElement>& original,
                                                                            const Placement& placement,
                                                                            const UITabCompletion& completion,
                                                                            const UIOptions& options) {
    return Select(Instantiate(original->GetObject(), placement), completion, options);
}

Handle<IUISelectableTabContainer> UITabSelectionGroup::InstantiateAndAssign(const Handle<SceneElement>& original,
                                                                            const Placement& placement,
                                                                            const UITabCompletion& completion,
                                                                            const UIOptions& options) {
    return Assign(Instantiate(original->GetObject(), placement), completion, options);
}

Ref<GameSceneHandle> UITabSelectionGroup::LoadAndSelect(const GameScene& gameScene, const UITabCompletion& completion,
                                                        const UIOptions& options) {
    return LoadViewScene(gameScene, UISceneOperation::Select, this, completion, options);
}

Ref<GameSceneHandle> UITabSelectionGroup::LoadAndAssign(const GameScene& gameScene, const UITabCompletion& completion,
                                                        const UIOptions& options) {
    return LoadViewScene(gameScene, UISceneOperation::Assign, this, completion, options);
}

UITabCompletion UITabSelectionGroup::Reporting(const UITabCompletion& completion, const Event<UITabGroupEvent>& event) {
    return WhileAlive(this, [this, completion, &event](const Handle<IUITabSelectionGroup>&,
                                                       const Handle<IUISelectableTabContainer>& tab,
                                                       const UIOptions& options) {
        completion.InvokeIfSet(this, tab, options);
        event.Raise({.tabGroup = this, .tab = tab, .options = options});
    });
}

} // namespace Quill::Trellis
