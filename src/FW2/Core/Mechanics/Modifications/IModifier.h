#pragma once

#include "FW2/Core/Mechanics/Modifications/IModification.h"

#include <vector>

namespace Quill::FW2 {

/// Marks whatever hands out modifications.
class IModifier : public virtual Object {};

/// Holds a list of modifications, and puts it on the owners that it is given. `ModifierBehaviour` implements it.
template <class TOwner, class TModification>
class IModifierOf : public virtual IModifier {
public:
    virtual void ApplyModifications(const Handle<TOwner>& modifiable) = 0;
    virtual void RevertModifications(const Handle<TOwner>& modifiable) = 0;

    virtual const std::vector<Ref<TModification>>& Modifications() const = 0;
    /// Owners that have the list already get the new one only when it is applied again.
    virtual void AddModification(const Ref<TModification>& modification) = 0;

    /// The first that is a `T`, or nothing.
    template <class T>
    Ref<T> GetModification() const {
        for (const Ref<TModification>& modification : Modifications()) {
            if (const Ref<T> found = modification.template As<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    bool TryGetModification(Ref<T>& modification) const {
        modification = GetModification<T>();
        return static_cast<bool>(modification);
    }

    template <class T>
    bool HasModification() const {
        return static_cast<bool>(GetModification<T>());
    }
};

using IPatronModifier = IModifierOf<IPatron, IPatronModification>;
using IPestModifier = IModifierOf<IPest, IPestModification>;
using ILevelModifier = IModifierOf<IModdableLevelSession, ILevelModification>;
using ITimerModifier = IModifierOf<IModdableTimer, ITimerModification>;

} // namespace Quill::FW2
