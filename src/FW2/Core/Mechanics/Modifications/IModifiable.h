#pragma once

#include "Engine/Core/Collections/Collections.h"
#include "FW2/Core/Mechanics/Modifications/IModification.h"

#include <ranges>
#include <vector>

namespace Quill::FW2 {

/// Marks whatever carries modifications.
class IModifiable : public virtual Object {};

/// A `TOwner` that carries modifications of the family `TModification`. `ModifiableMixIn` implements it.
template <class TOwner, class TModification>
class IModifiableOf : public virtual IModifiable {
public:
    /// The live list, oldest first.
    virtual const std::vector<Ref<TModification>>& Modifications() const = 0;

    /// See `AddModification`.
    virtual void AddModificationAgainst(const std::type_info& rivalType, const Ref<TModification>& modification) = 0;
    /// Does nothing if it is not there.
    virtual void RemoveModification(const Ref<TModification>& modification) = 0;

    virtual Observable<Ref<TModification>> OnModificationAddedAsObservable() const = 0;
    virtual Observable<Ref<TModification>> OnModificationRemovedAsObservable() const = 0;

    /// One that is not stackable competes with every `TRival` present: it displaces them all if its priority is higher
    /// than theirs, and is silently refused otherwise. One that is there already is ignored.
    template <class TRival = TModification>
    void AddModification(const Ref<TModification>& modification) {
        AddModificationAgainst(typeid(TRival), modification);
    }

    /// Removes every `T`, newest first.
    template <class T>
    void RemoveModification() {
        RemoveNewestFirst(Where(Modifications(), &IsOfType<T>));
    }

    void ClearModifications() { RemoveNewestFirst(Modifications()); }

    bool HasModification(const Ref<TModification>& modification) const {
        return Contains(Modifications(), modification);
    }

    template <class T>
    bool HasModification() const {
        return Any(Modifications(), &IsOfType<T>);
    }

    /// The oldest that is registered as a `T`, else the oldest that is one, else nothing.
    template <class T>
    Ref<T> GetModification() const {
        return GetModificationOfType(typeid(T)).template As<T>();
    }

    template <class T>
    bool TryGetModification(Ref<T>& modification) const {
        modification = GetModification<T>();
        return static_cast<bool>(modification);
    }

    template <class T>
    std::vector<Ref<T>> GetModifications() const {
        return Select(Where(Modifications(), &IsOfType<T>),
                      [](const Ref<TModification>& modification) { return modification.template As<T>(); });
    }

    template <class T>
    bool TryGetModifications(std::vector<Ref<T>>& modifications) const {
        modifications = GetModifications<T>();
        return !modifications.empty();
    }

protected:
    std::vector<Ref<TModification>> GetModificationsOfType(const std::type_info& type) const {
        return Where(Modifications(),
                     [&type](const Ref<TModification>& modification) { return modification->GetType().IsA(type); });
    }

    Ref<TModification> GetModificationOfType(const std::type_info& type) const {
        const std::vector<Ref<TModification>> candidates = GetModificationsOfType(type);
        for (const Ref<TModification>& candidate : candidates) {
            if (Contains(candidate->RegisteredTypes(), std::type_index(type))) {
                return candidate;
            }
        }
        return candidates.empty() ? nullptr : candidates.front();
    }

    /// Takes a copy, since the hooks may change the list.
    void RemoveNewestFirst(std::vector<Ref<TModification>> modifications) {
        for (const Ref<TModification>& modification : std::views::reverse(modifications)) {
            RemoveModification(modification);
        }
    }

private:
    template <class T>
    static bool IsOfType(const Ref<TModification>& modification) {
        return modification.template Is<T>();
    }
};

} // namespace Quill::FW2
