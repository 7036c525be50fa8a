/*
 * Carries named actions from an emitter to the listeners attached to it. TryAttachTo finds the
 * emitter and subscribes OnActionEmitted, which filters by name before it raises the listener's
 * own event. The emitter keeps the last name, so that a listener attached late can still be given
 * it.
 */
#include "FW2/Core/Level/Wiring/NamedActions.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(NamedActionEmitter, BaseBehaviour);
QUILL_REGISTER(NamedActionListener, BaseBehaviour);

void NamedActionEmitter::Describe(TypeBuilder<NamedActionEmitter>& type) {
    type.Field<&NamedActionEmitter::_onActionEmitted>("onActionEmitted")
        .Method<&NamedActionEmitter::EmitAction>("EmitAction");
}

void NamedActionEmitter::EmitAction(std::string actionName) {
    // Stored before the raise, so a handler that asks for the last action gets this one, not the
    // one before.
    _lastEmittedActionName = actionName;
    _onActionEmitted.Raise(actionName);
}

void NamedActionListener::Describe(TypeBuilder<NamedActionListener>& type) {
    type.Field<&NamedActionListener::_actionName>("actionName")
        .Field<&NamedActionListener::_onActionObserved>("onActionObserved")
        .Method<&NamedActionListener::AttachTo>("AttachTo")
        .Method<&NamedActionListener::AttachToAndInvokeLastEmittedAction>("AttachToAndInvokeLastEmittedAction")
        .Method<&NamedActionListener::OnActionEmitted>("OnActionEmitted");
}

void NamedActionListener::AttachToAndInvokeLastEmittedAction(const Handle<Component>& source) {
    if (TryAttachTo(source)) {
        // A copy, since a listener may emit the next action.
        OnActionEmitted(std::string(_actionEmitter->LastEmittedActionName()));
    }
}

void NamedActionListener::OnActionEmitted(const std::string& actionName) {
    // The match is exact: with "open" as its name, a listener passes "open" but not "Open".
    if (_actionName.empty() || _actionName == actionName) {
        _onActionObserved.Raise(actionName);
    }
}

bool NamedActionListener::TryAttachTo(const Handle<Component>& source) {
    Handle<NamedActionEmitter> emitter = source.As<NamedActionEmitter>();
    if (!emitter && source) {
        emitter = source->GetComponent<NamedActionEmitter>();
    }
    // A failed attach leaves the former emitter and its subscription in place.
    if (!emitter) {
        return false;
    }
    _actionEmitter = emitter;
    // The old subscription goes first, so attaching twice to one emitter does not report its
    // actions twice.
    _emitterDisposables.Dispose();
    _emitterDisposables = emitter->OnActionEmittedAsObservable().Subscribe(this, &NamedActionListener::OnActionEmitted);
    return true;
}

} // namespace Quill::FW2
