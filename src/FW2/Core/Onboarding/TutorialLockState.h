#pragma once

#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>

namespace Quill::FW2 {

/// Shows a piece of the interface as locked, in progress or unlocked, by the one tutorial that it waits for.
class TutorialLockState final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<TutorialLockState>& type);

    /// Raises exactly one of its three events.
    void CheckState() const;
    void ForceUnlock() const { _onUnlockedEvent.Raise(); }
    void Dispose() { _dataDisposable.Clear(); }

private:
    void OnFirstFrame() override;
    void OnDestroy() override { Dispose(); }

    std::string _requiredTutorialKey;
    bool _dontCheckStateOnStart = false;
    bool _dontCheckStateOnObserve = false;
    Event<> _onUnlockedEvent;
    Event<> _onStartedEvent;
    Event<> _onLockedEvent;
    Subscriptions _dataDisposable;
};

/// Copies whether a tutorial runs into the device's state, from content.
class ApplicationGameStateTutorialStateToggler final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ApplicationGameStateTutorialStateToggler>& type);

    /// Empty while no application manager is registered.
    Ref<ApplicationGameStateData> State();
    void Toggle(bool active);

private:
    Ref<ApplicationGameStateData> _state;
};

} // namespace Quill::FW2
