#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// Announces actions by name, such as the beats of an animation, and remembers the last.
class NamedActionEmitter final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<NamedActionEmitter>& type);

    void EmitAction(std::string actionName);
    const std::string& LastEmittedActionName() const { return _lastEmittedActionName; }
    Observable<std::string> OnActionEmittedAsObservable() const { return _onActionEmitted; }

private:
    Event<std::string> _onActionEmitted;
    std::string _lastEmittedActionName;
};

/// Passes on one emitter's actions: those of its own name or, if it has none, all.
class NamedActionListener final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<NamedActionListener>& type);

    // Each takes an emitter, or any component on an emitter's object.
    void AttachTo(const Handle<Component>& source) { TryAttachTo(source); }
    /// For a listener that comes late.
    void AttachToAndInvokeLastEmittedAction(const Handle<Component>& source);

    void OnActionEmitted(const std::string& actionName);
    Observable<std::string> OnActionObservedAsObservable() const { return _onActionObserved; }

private:
    bool TryAttachTo(const Handle<Component>& source);

    std::string _actionName;
    Event<std::string> _onActionObserved;
    Handle<NamedActionEmitter> _actionEmitter;
    Subscription _emitterDisposables;
};

} // namespace Quill::FW2
