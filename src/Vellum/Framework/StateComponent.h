#pragma once

#include "Engine/Events/Event.h"
#include "Vellum/Fwd.h"

#include <typeindex>
#include <vector>

namespace Quill::Vellum {

using TypeList = std::vector<std::type_index>;

/// `return TypesOf<IStoredItemState, StoredItemState>();`
template <class... Types>
const TypeList& TypesOf() {
    static const TypeList types = {typeid(Types)...};
    return types;
}

/// A piece of state that a `TOwner` carries for a while: an item's being stored, a timer's being paused.
template <class TOwner>
class IStateComponent : public virtual Object {
public:
    /// The types under which its owner finds it.
    virtual const TypeList& RegisteredTypes() const = 0;

    virtual void OnAddedTo(const Handle<TOwner>& owner) = 0;
    virtual void OnRemovedFrom(const Handle<TOwner>& owner) = 0;
};

/// Carries state components, and finds each under its registered types. `StateOwner` implements it.
template <class TOwner, class TState>
class IHasStateComponents : public virtual Object {
public:
    /// A copy, in the order they were added.
    virtual std::vector<Ref<TState>> States() const = 0;

    virtual Ref<TState> GetStateOfType(const std::type_info& type) const = 0;
    virtual void AddState(const Ref<TState>& state) = 0;
    virtual void RemoveStateOfType(const std::type_info& type) = 0;
    virtual void ClearState() = 0;

    virtual Observable<Ref<TState>> OnStateAddedAsObservable() const = 0;
    virtual Observable<Ref<TState>> OnStateRemovedAsObservable() const = 0;

    /// Makes the view of a found state as the type looked up; throws `InvalidCastError` when it is not one.
    using StateView = void* (*)(TState& state);

    /// What `GetStateOfType` finds, as `view` makes it, or null. An owner may remember the answers between changes of
    /// its states, since the cast through the virtual base costs more than the search.
    virtual void* FindStateViewed(const std::type_info& type, StateView view) const {
        const Ref<TState> state = GetStateOfType(type);
        return state ? view(*state) : nullptr;
    }

    template <class T>
    bool HasState() const {
        return FindStateViewed(typeid(T), &ViewAsFound) != nullptr;
    }

    /// Empty when there is none.
    template <class T>
    Ref<T> GetState() const {
        return Ref<T>(static_cast<T*>(FindStateViewed(typeid(T), &ViewAs<T>)));
    }

    template <class T>
    bool TryGetState(Ref<T>& state) const {
        state = GetState<T>();
        return static_cast<bool>(state);
    }

    template <class T>
    void RemoveState() {
        RemoveStateOfType(typeid(T));
    }

private:
    static void* ViewAsFound(TState& state) { return &state; }

    template <class T>
    static void* ViewAs(TState& state) {
        return CheckedCast<T>(&state);
    }
};

} // namespace Quill::Vellum
