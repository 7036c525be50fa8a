/*
 * Finds tabs by index, id or handle and switches the selection through hooks on the tabs
 * themselves. The overloads taking an index or id resolve it to a tab and end in the virtual
 * `Select`, while `Unassign` goes the other way, from tab to index. Slots may be empty, so lookups
 * have to allow for that.
 */
#include "Trellis/GameSkeleton/UI/Protocols/IUITabSelectionGroup.h"

#include "Engine/Core/Collections/Collections.h"

namespace Quill::Trellis {

// A tab without a group answers 0, just like the first tab of one, so check `TabGroup` where the
// difference matters.
int IUISelectableTabContainer::Index() const {
    const Handle<IUITabSelectionGroup> group = TabGroup();
    return group ? IndexOf(group->Tabs(), this) : 0;
}

// These four default hooks complete at once and leave the group's state untouched.
void IUISelectableTabContainer::OnSelect(const Handle<IUITabSelectionGroup>& tabGroup,
                                         const UITabCompletion& completion, const UIOptions& options) {
    completion.InvokeIfSet(tabGroup, this, options);
}

void IUISelectableTabContainer::OnDeselect(const Handle<IUITabSelectionGroup>& tabGroup,
                                           const UITabCompletion& completion, const UIOptions& options) {
    completion.InvokeIfSet(tabGroup, this, options);
}

void IUISelectableTabContainer::OnAssign(const Handle<IUITabSelectionGroup>& tabGroup,
                                         const UITabCompletion& completion, const UIOptions& options) {
    completion.InvokeIfSet(tabGroup, this, options);
}

void IUISelectableTabContainer::OnUnassign(const Handle<IUITabSelectionGroup>& tabGroup,
                                           const UITabCompletion& completion, const UIOptions& options) {
    completion.InvokeIfSet(tabGroup, this, options);
}

Handle<IUISelectableTabContainer> IUITabSelectionGroup::GetTab(int index) const {
    return At(Tabs(), index);
}

Handle<IUISelectableTabContainer> IUITabSelectionGroup::GetTab(std::string_view tabId) const {
    // Empty slots are skipped. A tab whose `Id` holds no value matches no `tabId`.
    return FirstOrDefault(Tabs(),
                          [tabId](const Handle<IUISelectableTabContainer>& tab) { return tab && tab->Id() == tabId; });
}

int IUITabSelectionGroup::GetIndex(const Handle<IUISelectableTabContainer>& tab) const {
    // An empty handle is turned away first, since it could otherwise match an empty slot.
    return tab ? IndexOf(Tabs(), tab) : -1;
}

bool IUITabSelectionGroup::Select(const Handle<IUISelectableTabContainer>& tab, const UITabCompletion& completion,
                                  const UIOptions& options) {
    const Handle<IUISelectableTabContainer> selected = SelectedTab();
    // Selecting the current tab again does nothing, and its completion is not called.
    if (selected == tab) {
        return false;
    }
    // Captures copies of the tab, completion and options, because an animated deselection may
    // finish after the caller's references are gone.
    const auto select = [=, this] { tab->OnSelect(this, completion, options); };
    if (selected) {
        // The new tab's `OnSelect` is the completion of the old tab's `OnDeselect`: an override
        // that never completes also blocks the selection. True therefore means started, not
        // finished.
        selected->OnDeselect(this, WhileAlive(this, select), options);
    } else {
        select();
    }
    return true;
}

bool IUITabSelectionGroup::Select(int tabIndex, const UITabCompletion& completion, const UIOptions& options) {
    // A bad index throws here; only an empty slot gives false.
    const Handle<IUISelectableTabContainer> tab = GetTab(tabIndex);
    return tab && Select(tab, completion, options);
}

bool IUITabSelectionGroup::Select(std::string_view tabId, const UITabCompletion& completion, const UIOptions& options) {
    const Handle<IUISelectableTabContainer> tab = GetTab(tabId);
    return tab && Select(tab, completion, options);
}

bool IUITabSelectionGroup::Unassign(const Handle<IUISelectableTabContainer>& tab, const UITabCompletion& completion,
                                    const UIOptions& options) {
    const int index = GetIndex(tab);
    return index >= 0 && Unassign(index, completion, options);
}

} // namespace Quill::Trellis
