/*
 * Keeps the list of modifications on an owner, and tells each one, and then the listeners, when it
 * joins or leaves. Adding passes a duplicate check and, unless the newcomer stacks, a contest of
 * priorities. A newcomer that wins has its rivals taken off by the ordinary removal path, so they
 * get their hooks and events too. In both directions the list changes first, the modification's
 * hook runs second and the event goes out last.
 */
#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Mechanics/Modifications/IModifiable.h"

#include <vector>

namespace Quill::FW2 {

/// The modification stack of a patron, pest, level, timer or tool. An implementer of `TOwner` inherits it, and names it
/// in `Describe`: `type.Base<ModifiableMixIn>()`. An owner has a handful at most, so they are searched, not mapped.
template <class TOwner, class TModification>
class ModifiableMixIn : public virtual IModifiableOf<TOwner, TModification> {
public:
    static void Describe(TypeBuilder<ModifiableMixIn>& type) {
        type.template Field<&ModifiableMixIn::_onModificationAdded>("onModificationAdded")
            .template Field<&ModifiableMixIn::_onModificationRemoved>("onModificationRemoved")
            .template Method<&ModifiableMixIn::ClearModifications>("ClearModifications");
    }

    using IModifiableOf<TOwner, TModification>::RemoveModification;

    const std::vector<Ref<TModification>>& Modifications() const override { return _modifications; }

    void AddModificationAgainst(const std::type_info& rivalType, const Ref<TModification>& modification) override {
        if (this->HasModification(modification)) {
            return;
        }
        // A copy, because the rivals' removal hooks run before the push and could change whatever
        // the argument refers to.
        const Ref<TModification> added = modification;
        if (!IsStackable(added) && !TryDisplace(this->GetModificationsOfType(rivalType), added->Priority())) {
            return;
        }
        _modifications.push_back(added);
        added->OnAddedTo(Modifiable());
        _onModificationAdded.Raise(added);
    }

    void RemoveModification(const Ref<TModification>& modification) override {
        // The argument may be the list's own entry.
        const Ref<TModification> removed = modification;
        if (Engine::Remove(_modifications, removed)) {
            removed->OnRemovedFrom(Modifiable());
            _onModificationRemoved.Raise(removed);
        }
    }

    Observable<Ref<TModification>> OnModificationAddedAsObservable() const override { return _onModificationAdded; }
    Observable<Ref<TModification>> OnModificationRemovedAsObservable() const override { return _onModificationRemoved; }

private:
    // The mix-in does not derive from `TOwner`, so this relies on the complete object implementing
    // both.
    Handle<TOwner> Modifiable() { return CheckedCast<TOwner>(this); }

    // One that does not implement `IStackableModification` competes, just like one whose flag is
    // off.
    static bool IsStackable(const Ref<TModification>& modification) {
        const Ref<IStackableModification> stackable = modification.template As<IStackableModification>();
        return stackable && stackable->Stackable();
    }

    /// A tie keeps the rivals.
    bool TryDisplace(const std::vector<Ref<TModification>>& rivals, int priority) {
        // All rivals are compared before the first is removed, so a refusal leaves the list as it
        // was. Against rivals of 1 and 3, a 4 displaces both and a 3 displaces neither. Without
        // rivals the newcomer gets in.
        if (Any(rivals, [priority](const Ref<TModification>& rival) { return rival->Priority() >= priority; })) {
            return false;
        }
        this->RemoveNewestFirst(rivals);
        return true;
    }

    std::vector<Ref<TModification>> _modifications;
    Event<Ref<TModification>> _onModificationAdded;
    Event<Ref<TModification>> _onModificationRemoved;
};

} // namespace Quill::FW2
