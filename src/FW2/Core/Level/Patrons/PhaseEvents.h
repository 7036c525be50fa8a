#pragma once

#include "FW2/Core/Mechanics/Fwd.h"
#include "FW2/Core/Mechanics/Visitors/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <initializer_list>
#include <optional>

namespace Quill::FW2 {

/// What the phase relays share: each value raises the event of its place, and a relay renews its subscriptions whole.
namespace PhaseEventRelay {

/// Throws for a value that has no event.
void CheckIndex(int index, std::size_t count);

/// Raises the event of `value`'s place in `events`, with `source`.
template <class TValue, class TSource>
void RaiseFor(TValue value, const Handle<TSource>& source,
              std::initializer_list<const Event<Handle<TSource>>*> events) {
    const int index = static_cast<int>(value);
    CheckIndex(index, events.size());
    events.begin()[index]->Raise(source);
}

/// Starts a fresh set of subscriptions.
inline Subscriptions& Renew(std::optional<Subscriptions>& disposables) {
    disposables.emplace();
    return *disposables;
}

} // namespace PhaseEventRelay

/// Base of a relay that follows the phases of one thing, which content may swap for another. A relay keeps the thing
/// it follows in a field of its own name, and hands it over by `Source`.
template <class TSource>
class AttachablePhaseEvents : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<AttachablePhaseEvents>& type) { type.template Base<BaseBehaviour>(); }

    /// The `TSource` on the component's object; nothing when it has none.
    virtual void AttachTo(const Handle<Component>& component) {
        if (const Handle<TSource> source = component ? component->template GetComponent<TSource>() : nullptr) {
            AttachTo(source);
        }
    }

    virtual void AttachToAndInvokeCurrentPhase(const Handle<Component>& component) {
        if (const Handle<TSource> source = component ? component->template GetComponent<TSource>() : nullptr) {
            AttachToAndInvokeCurrentPhase(source);
        }
    }

    /// Follows that one in place of the one before, even while disabled.
    virtual void AttachTo(const Handle<TSource>& source) {
        _disposables.emplace();
        Source() = source;
        Observe();
    }

    /// The same, and tells of its phase at once.
    virtual void AttachToAndInvokeCurrentPhase(const Handle<TSource>& source) {
        AttachTo(source);
        if (source) {
            RelayPhase();
        }
    }

protected:
    virtual Handle<TSource>& Source() = 0;
    /// Raises the event of the source's phase.
    virtual void RelayPhase() = 0;

    void OnEnable() override {
        _disposables.emplace();
        Observe();
    }

    void OnDisable() override { _disposables.reset(); }

private:
    void Observe() {
        if (const Handle<TSource> source = Source()) {
            *_disposables += source->OnPhaseChangedAsObservable().Subscribe(this, [this] { RelayPhase(); });
        }
    }

    std::optional<Subscriptions> _disposables;
};

} // namespace Quill::FW2
