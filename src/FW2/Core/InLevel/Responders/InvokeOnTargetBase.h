#pragma once

#include "FW2/Core/InLevel/Responders/OnBroadcastEventResponder.h"

namespace Quill::FW2 {

/// A responder of single targets that can also answer at once, when it is handed a target that is already in the
/// moment it reacts to.
template <class T, class TBase = OnLocalizedEventResponder<T>>
class InvokeOnTargetBase : public TBase {
public:
    static void Describe(TypeBuilder<InvokeOnTargetBase>& type) {
        type.template Base<TBase>().template Field<&InvokeOnTargetBase::_invokeOnObserve>("invokeOnObserve");
    }

    void Observe(const Handle<T>& target) override {
        TBase::Observe(target);
        if (_invokeOnObserve && target) {
            InvokeOnObserve(target);
        }
    }

protected:
    /// Raises when the target is in the moment already.
    virtual void InvokeOnObserve(const Handle<T>& target) = 0;

private:
    bool _invokeOnObserve = false;
};

} // namespace Quill::FW2
