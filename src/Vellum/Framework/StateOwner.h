#pragma once

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Errors.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Vellum/Framework/StateComponent.h"

#include <vector>

namespace Quill::Vellum {

/// The usual bookkeeping of `IHasStateComponents`, for an implementer of `TOwner` to derive from. An owner carries a
/// handful of states at most, so they are searched rather than mapped; but a few are looked up on every frame, so the
/// answers of `FindStateViewed` are remembered until the states next change, which only this class does.
template <class TOwner, class TState>
class StateOwner : public virtual TOwner {
public:
    // Room for its states and the answers of the kinds that an owner's users ask for, taken as it is made: an owner
    // made in a level took it at its first change of state, in a frame that took no memory else.
    StateOwner() {
        ReserveStates();
        _answers.reserve(8);
    }

    static void Describe(TypeBuilder<StateOwner>& type) {
        type.template Field<&StateOwner::_states>("states")
            .template Field<&StateOwner::_onStateAdded>("onStateAdded")
            .template Field<&StateOwner::_onStateRemoved>("onStateRemoved");
    }

    std::vector<Ref<TState>> States() const override { return _states; }

    /// Only by a registered type.
    Ref<TState> GetStateOfType(const std::type_info& type) const override { return FindRegistered(type); }

    /// Asks `GetStateOfType`, as overridden, once for each type and view between changes; absence is remembered too.
    void* FindStateViewed(const std::type_info& type, typename TOwner::StateView view) const override {
        for (const Answer& answer : _answers) {
            if (answer.type == &type && answer.view == view) {
                return answer.viewed;
            }
        }
        void* const viewed = TOwner::FindStateViewed(type, view);
        _answers.push_back({&type, view, viewed});
        return viewed;
    }

    /// Throws `ArgumentError` when another state has one of its registered types.
    void AddState(const Ref<TState>& state) override {
        if (Any(state->RegisteredTypes(), [this](std::type_index type) { return FindRegistered(type) != nullptr; })) {
            throw ArgumentError(this->ToString() + " already has a state of the type of " + state->GetType().Name() +
                                ".");
        }
        _states.push_back(state);
        _answers.clear();
        state->OnAddedTo(this);
        _onStateAdded.Raise(state);
    }

    /// Removes the last state that is of that class or interface, registered or not.
    void RemoveStateOfType(const std::type_info& type) override {
        for (int index = Count(_states) - 1; index >= 0; --index) {
            if (_states[index]->GetType().IsA(type)) {
                const Ref<TState> state = RemoveAt(_states, index);
                _answers.clear();
                state->OnRemovedFrom(this);
                _onStateRemoved.Raise(state);
                return;
            }
        }
    }

    /// Announces no removals.
    void ClearState() override {
        _answers.clear();
        for (const Ref<TState>& state : std::exchange(_states, {})) {
            state->OnRemovedFrom(this);
        }
    }

    Observable<Ref<TState>> OnStateAddedAsObservable() const override { return _onStateAdded; }
    Observable<Ref<TState>> OnStateRemovedAsObservable() const override { return _onStateRemoved; }

protected:
    /// Tells the states that content has given it of their owner. A component calls it as it wakes.
    void MaterializeStates() {
        _answers.clear();
        for (const Ref<TState>& state : States()) {
            state->OnAddedTo(this);
        }
    }

    /// In the order they were added.
    const std::vector<Ref<TState>>& OwnStates() const { return _states; }

    /// Room for the states that an owner has at once, for an owner whose states were copied in from its content, which
    /// leaves them none.
    void ReserveStates() { _states.reserve(4); }

private:
    /// A remembered look-up. The pointers stay good while `_states` holds what they point into.
    struct Answer {
        const std::type_info* type;
        typename TOwner::StateView view;
        void* viewed;
    };

    Ref<TState> FindRegistered(std::type_index type) const {
        return FirstOrDefault(_states,
                              [type](const Ref<TState>& state) { return Contains(state->RegisteredTypes(), type); });
    }

    std::vector<Ref<TState>> _states;
    mutable std::vector<Answer> _answers;
    Event<Ref<TState>> _onStateAdded;
    Event<Ref<TState>> _onStateRemoved;
};

} // namespace Quill::Vellum
