/*
 * Switches between sibling root objects by an index into `tabRoots`: the entry for the old index
 * is deactivated, then the one for the new index is activated.
 */
#include "FW2/Core/Widgets/Tabs/TabController.h"

namespace Quill::FW2 {

QUILL_REGISTER(TabController, BaseBehaviour);

void TabController::Describe(TypeBuilder<TabController>& type) {
    // `SwitchTab` is registered twice: with an index alone, which is unforced, and with the force
    // flag.
    type.Field<&TabController::ownedByRootScene>("ownedByRootScene")
        .Field<&TabController::tabRoots>("tabRoots")
        .Field<&TabController::defaultTab>("defaultTab")
        .Method<&TabController::Show>("Show")
        .Method<[](TabController& controller, int tabIndex) { controller.SwitchTab(tabIndex, false); }>("SwitchTab")
        .Method<&TabController::SwitchTab>("SwitchTab");
}

void TabController::OnFirstFrame() {
    if (!ownedByRootScene) {
        SwitchTab(defaultTab, true);
    }
}

Handle<SceneObject> TabController::RootAt(int index) const {
    // Takes any index: -1, held before the first switch, gives null, so that switch hides nothing.
    return index >= 0 && index < std::ssize(tabRoots) ? tabRoots[index] : nullptr;
}

void TabController::SwitchTab(int tabIndex, bool forceSwitch) {
    if (!forceSwitch && tabIndex == _currentTab) {
        return;
    }
    if (const Handle<SceneObject> shown = RootAt(_currentTab)) {
        shown->SetActive(false);
    }
    // Stored even if no root answers to it: with two roots, index 5 hides the old one and shows
    // none.
    _currentTab = tabIndex;
    if (const Handle<SceneObject> root = RootAt(tabIndex)) {
        root->SetActive(true);
    }
}

} // namespace Quill::FW2
