#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <vector>

namespace Quill::FW2 {

/// Shows one of several sibling panels by switching their root objects, for the tab buttons of a window. It needs
/// no view tab group.
class TabController : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<TabController>& type);

    /// -1 until the first switch.
    int CurrentTab() const { return _currentTab; }

    void Show() { SwitchTab(defaultTab, true); }
    /// Hides the tab shown before and shows that one; unforced, a switch to the current tab does nothing. An empty
    /// entry, or one beyond the list, shows nothing while it is current.
    virtual void SwitchTab(int tabIndex, bool forceSwitch);

    /// Then the owner calls `Show` instead of its switching by itself.
    bool ownedByRootScene = false;
    std::vector<Handle<SceneObject>> tabRoots;
    int defaultTab = 0;

private:
    void OnFirstFrame() override;
    Handle<SceneObject> RootAt(int index) const;

    int _currentTab = -1;
};

} // namespace Quill::FW2
