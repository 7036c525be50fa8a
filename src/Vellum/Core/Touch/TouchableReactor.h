#pragma once

#include "Vellum/Core/Touch/TouchableBehaviour.h"

namespace Quill::Vellum {

/// Turns what a touchable's first responder of type `T` reports into behaviour of its own, while it is enabled.
template <class T>
class TouchableReactor : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<TouchableReactor>& type) {
        type.template Base<BaseBehaviour>().template Field<&TouchableReactor::_touchReceiver>("touchReceiver");
    }

    Handle<T> BoundTarget() const { return _boundTarget; }

    void Bind(const Handle<T>& responder) {
        Unbind();
        _boundTarget = responder;
        Observe(*responder);
    }

    void Unbind() {
        Unobserve();
        _boundTarget = nullptr;
    }

protected:
    void OnEnable() override {
        if (_touchReceiver && !_boundTarget) {
            _touchReceiver->TryGetResponder(_boundTarget);
        }
        if (_boundTarget) {
            // It may have been bound while it was disabled, and must not listen twice.
            Unobserve();
            Observe(*_boundTarget);
        }
    }

    void OnDisable() override { Unobserve(); }

    virtual void Observe(T& responder) = 0;
    virtual void Unobserve() { _listeners.Clear(); }

    Subscriptions _listeners;

private:
    Handle<TouchableBehaviour> _touchReceiver;
    Handle<T> _boundTarget;
};

} // namespace Quill::Vellum
