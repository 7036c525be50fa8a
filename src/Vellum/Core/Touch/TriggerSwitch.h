#pragma once

#include "Engine/Events/Event.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneBehaviour.h"
#include "Vellum/Fwd.h"

namespace Quill::Vellum {

/// An on/off value that the rest of its scene finds by identifier, switches and listens to. A lock freezes it.
class TriggerSwitch : public IdentifiableGameSceneBehaviour {
public:
    static void Describe(TypeBuilder<TriggerSwitch>& type);

    // The two setters raise nothing.
    bool Current() const { return _current; }
    void SetCurrent(bool current) { _current = current; }
    bool IsLocked() const { return _isLocked; }
    void SetLocked(bool isLocked) { _isLocked = isLocked; }

    /// Raises its event even when the value stays the same.
    void Toggle(bool toggle);
    void Toggle() { Toggle(!_current); }
    /// Toggles only if that is a change.
    void TryToggle(bool toggle);

    void Lock(bool lockStatus);
    void ToggleLock() { Lock(!_isLocked); }

    // Each emits the value at that moment.
    Observable<bool> OnSwitchOnAsObservable() const { return WithCurrentValue(_onSwitchOn); }
    Observable<bool> OnSwitchOffAsObservable() const { return WithCurrentValue(_onSwitchOff); }

protected:
    void OnFirstFrame() override { RegisterWithOwningGameScene(); }

private:
    Observable<bool> WithCurrentValue(const Observable<>& event) const;

    Event<> _onSwitchOn;
    Event<> _onSwitchOff;
    Event<Handle<TriggerSwitch>> _onLocked;
    Event<Handle<TriggerSwitch>> _onUnlocked;
    bool _current = false;
    bool _isLocked = false;
};

} // namespace Quill::Vellum
