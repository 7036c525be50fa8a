#pragma once

#include "Engine/Async/Routine.h"
#include "FW2/Core/Level/Pests/StealerKinds.h"

namespace Quill::FW2 {

/// Lets content start, succeed or foil the stealer of one kind on an object, now or a frame later.
template <class TStealer>
class StealerInvoker : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<StealerInvoker>& type) {
        type.template Field<&StealerInvoker::_invokeOnEndOfFrame>("invokeOnEndOfFrame")
            .template Method<&StealerInvoker::OnSnatch>("OnSnatch")
            .template Method<&StealerInvoker::OnSuccess>("OnSuccess")
            .template Method<&StealerInvoker::OnFoiled>("OnFoiled");
    }

    // Each takes a component, or a pest that is one, and does nothing for anything else.
    void OnSnatch(const Handle<Object>& target) { Invoke(target, &TStealer::OnSnatch); }
    void OnSuccess(const Handle<Object>& target) { Invoke(target, &TStealer::OnSuccess); }
    void OnFoiled(const Handle<Object>& target) { Invoke(target, &TStealer::OnFoiled); }

private:
    void Invoke(const Handle<Object>& target, void (TStealer::*operation)()) {
        const Handle<Component> component = target.template As<Component>();
        const Handle<TStealer> stealer = component ? component->template GetComponent<TStealer>() : nullptr;
        if (!stealer) {
            return;
        }
        if (!_invokeOnEndOfFrame) {
            ((*stealer).*operation)();
            return;
        }
        this->StartRoutine(LateInvoke([stealer, operation] {
            if (stealer) {
                ((*stealer).*operation)();
            }
        }));
    }

    Routine LateInvoke(Action<> callback) {
        co_await NextFrame();
        if (callback) {
            callback();
        }
    }

    bool _invokeOnEndOfFrame = false;
};

class EarningsStealerInvoker final : public StealerInvoker<EarningsStealerBehaviour> {};
class PatienceStealerInvoker final : public StealerInvoker<PatienceStealerBehaviour> {};

} // namespace Quill::FW2
