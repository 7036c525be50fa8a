#pragma once

#include "Trellis/GameSkeleton/UI/Protocols/IUIView.h"

#include <optional>

namespace Quill::Trellis {

/// Something that has happened to a tab, as the tab reports it.
struct UITabEvent {
    Handle<IUITabSelectionGroup> tabGroup;
    Handle<IUISelectableTab> tab;
    UIOptions options;
};

/// The same, as its group reports it.
struct UITabGroupEvent {
    Handle<IUITabSelectionGroup> tabGroup;
    Handle<IUISelectableTabContainer> tab;
    UIOptions options;
};

using UITabList = std::vector<Handle<IUISelectableTabContainer>>;

/// One tab: the carrier of a view that a group can select.
class IUISelectableTabContainer : public virtual Object {
public:
    virtual std::optional<std::string> Id() const = 0;
    virtual Handle<IUIView> View() const = 0;
    virtual Handle<IUITabSelectionGroup> TabGroup() const = 0;
    /// Its position in `TabGroup`; 0 without one.
    int Index() const;

    virtual void OnSelect(const Handle<IUITabSelectionGroup>& tabGroup, const UITabCompletion& completion,
                          const UIOptions& options);
    virtual void OnDeselect(const Handle<IUITabSelectionGroup>& tabGroup, const UITabCompletion& completion,
                            const UIOptions& options);
    virtual void OnAssign(const Handle<IUITabSelectionGroup>& tabGroup, const UITabCompletion& completion,
                          const UIOptions& options);
    virtual void OnUnassign(const Handle<IUITabSelectionGroup>& tabGroup, const UITabCompletion& completion,
                            const UIOptions& options);

    virtual Observable<UITabEvent> OnSelectedAsObservable() const { return {}; }
    virtual Observable<UITabEvent> OnDeselectedAsObservable() const { return {}; }
    virtual Observable<UITabEvent> OnAssignedAsObservable() const { return {}; }
    virtual Observable<UITabEvent> OnUnassignedAsObservable() const { return {}; }
};

/// Tabs of which one is selected. No operation waits; one that answers false has done nothing and never completes.
class IUITabSelectionGroup : public virtual Object {
public:
    /// The view on which the tabs' views are shown.
    virtual Handle<IUIView> RootView() const = 0;
    /// A slot is empty while its tab is being replaced, and after that has been destroyed.
    virtual UITabList Tabs() const = 0;
    /// Calls no hooks and raises no events.
    virtual void SetTabs(const UITabList& tabs) = 0;

    virtual Handle<IUISelectableTabContainer> SelectedTab() const = 0;
    virtual int SelectedIndex() const { return SelectedTab()->Index(); }
    std::optional<std::string> SelectedId() const { return SelectedTab()->Id(); }

    /// Throws `OutOfRangeError` for a bad index.
    Handle<IUISelectableTabContainer> GetTab(int index) const;
    /// The first with that id, or empty.
    Handle<IUISelectableTabContainer> GetTab(std::string_view tabId) const;
    /// -1 for a tab that is not in the group.
    int GetIndex(const Handle<IUISelectableTabContainer>& tab) const;

    /// Deselects the selected tab, and then selects this one.
    virtual bool Select(const Handle<IUISelectableTabContainer>& tab, const UITabCompletion& completion = {},
                        const UIOptions& options = {});
    bool Select(int tabIndex, const UITabCompletion& completion = {}, const UIOptions& options = {});
    bool Select(std::string_view tabId, const UITabCompletion& completion = {}, const UIOptions& options = {});

    virtual bool Assign(const Handle<IUISelectableTabContainer>& tab, const UITabCompletion& completion = {},
                        const UIOptions& options = {}) = 0;
    /// Replaces the tab at that index. An index past the end appends.
    virtual bool Assign(const Handle<IUISelectableTabContainer>& tab, int tabIndex,
                        const UITabCompletion& completion = {}, const UIOptions& options = {}) = 0;
    virtual bool Unassign(int tabIndex, const UITabCompletion& completion = {}, const UIOptions& options = {}) = 0;
    bool Unassign(const Handle<IUISelectableTabContainer>& tab, const UITabCompletion& completion = {},
                  const UIOptions& options = {});

    virtual Observable<UITabGroupEvent> OnSelectedTabAsObservable() const { return {}; }
    virtual Observable<UITabGroupEvent> OnDeselectedTabAsObservable() const { return {}; }
    virtual Observable<UITabGroupEvent> OnAssignedTabAsObservable() const { return {}; }
    virtual Observable<UITabGroupEvent> OnUnassignedTabAsObservable() const { return {}; }
};

} // namespace Quill::Trellis
