#pragma once

#include "FW2/Core/Level/Givers/ResourceGiverBehaviours.h"
#include "FW2/Core/Level/Givers/SessionBoundResourceGivers.h"
#include "FW2/Core/Level/PatronModifications/StackablePatronModification.h"

namespace Quill::FW2 {

/// A patron modification of a resource giver. A patron without a giver of its kind is given one that gives nothing
/// until modifications raise its amount and chance, and that gives each time the patron is served.
class ResourceGiverPatronAttributeModification : public StackablePatronAttributeModification {
public:
    static void Describe(TypeBuilder<ResourceGiverPatronAttributeModification>& type);

    bool DefaultIsNever() const { return _defaultIsNever; }

    /// Adds a `T` to the patron's object, bound to its level.
    template <class T>
    Handle<T> AddResourceGiverComponent(const Handle<PatronBehaviour>& patron, bool invokeOnFulfilled) {
        const Handle<T> giver = patron->GetObject()->template AddComponent<T>();
        PrepareGiver(patron, giver, invokeOnFulfilled);
        return giver;
    }

    /// Gives from the giver each time the patron is served, until the modification leaves the patron.
    virtual void GiveOnPatronFulfilled(const Handle<IPatron>& patron,
                                       const Handle<SessionBoundResourceGiverBase>& resourceGiver);

    /// Every giver that it made.
    Observable<Handle<SessionBoundResourceGiverBase>> OnResourceGiverAddedAsObservable() const {
        return _onResourceGiverAdded;
    }

    void OnRemovedFrom(const Handle<IPatron>& owner) override;

protected:
    /// A giver that a modification made and no one arms any longer would give nothing, however it is modified.
    void ArmIfIdle(const Handle<IPatron>& patron, const Handle<IResourceGiver>& found);

private:
    void PrepareGiver(const Handle<PatronBehaviour>& patron, const Handle<SessionBoundResourceGiverBase>& giver,
                      bool invokeOnFulfilled);

    bool _defaultIsNever = true;
    Event<Handle<SessionBoundResourceGiverBase>> _onResourceGiverAdded;
    OrderedMap<Handle<IPatron>, Subscriptions> _patronDisposables;
};

/// What of a giver a modification raises.
enum class GiverValue { Amount, Probability };

/// Raises the amount or the chance of the patron's `TGiverInterface`, made as a `TGiver` where there is none. The
/// chance is raised only on a giver of class `TGiver`.
template <class TSelf, class TGiverInterface, class TGiver, GiverValue Value>
class ResourceGiverPatronModificationOf : public ResourceGiverPatronAttributeModification {
public:
    static void Describe(TypeBuilder<ResourceGiverPatronModificationOf>& type) {
        type.template Base<ResourceGiverPatronAttributeModification>();
    }

    const TypeList& RegisteredTypes() const override { return TypesOf<TSelf>(); }

    void OnAddedTo(const Handle<IPatron>& owner) override {
        const Handle<PatronBehaviour> patron = owner.template As<PatronBehaviour>();
        if (!patron) {
            return;
        }
        Handle<TGiverInterface> giver = patron->template GetComponent<TGiverInterface>();
        if (giver) {
            ArmIfIdle(owner, giver);
        } else {
            const Handle<TGiver> made = this->template AddResourceGiverComponent<TGiver>(patron, true);
            // A giver of tokens has to know whose tokens they are.
            if constexpr (requires { made->AttachToPatron(owner); }) {
                made->AttachToPatron(owner);
            }
            giver = made;
        }
        _givers[owner] = giver;
        Modify(giver, ModValue(), MultValue());
    }

    void OnRemovedFrom(const Handle<IPatron>& owner) override {
        ResourceGiverPatronAttributeModification::OnRemovedFrom(owner);
        Handle<TGiverInterface> giver;
        if (!_givers.TryGet(owner, giver)) {
            return;
        }
        _givers.Remove(owner);
        if (giver) {
            Modify(giver, -ModValue(), -MultValue());
        }
    }

    Handle<TGiverInterface> GiverOf(const Handle<IPatron>& patron) const { return _givers.GetOrDefault(patron); }

private:
    static void Modify(const Handle<TGiverInterface>& giver, float modValue, float multValue) {
        if constexpr (Value == GiverValue::Amount) {
            if (const Handle<IModdableResourceGiver> moddable = giver.template As<IModdableResourceGiver>()) {
                moddable->AddResourceGivenModifier(modValue);
                moddable->AddResourceGivenMultiplier(multValue);
            }
        } else if (const Handle<TGiver> exact = giver.template As<TGiver>()) {
            exact->AddProbabilityModifier(modValue);
            exact->AddProbabilityMultiplier(multValue);
        }
    }

    OrderedMap<Handle<IPatron>, Handle<TGiverInterface>> _givers;
};

#define QUILL_PATRON_GIVER_MODIFICATION(Name, Interface, Giver, Value)                                                 \
    class Name final : public ResourceGiverPatronModificationOf<Name, Interface, Giver, GiverValue::Value> {           \
    public:                                                                                                            \
        static void Describe(TypeBuilder<Name>& /*type*/) {}                                                           \
    }

/// More appetizers from the patron.
QUILL_PATRON_GIVER_MODIFICATION(PatronAppetizersGivenModification, IAppetizerGiver, AppetizerGiverBehaviour, Amount);
/// More gems from the patron.
QUILL_PATRON_GIVER_MODIFICATION(PatronGemsGivenModification, IGemGiver, GemGiverBehaviour, Amount);
/// More mana from the patron.
QUILL_PATRON_GIVER_MODIFICATION(PatronManaGivenModification, IManaGiver, ManaGiverBehaviour, Amount);
/// More experience for the player from the patron.
QUILL_PATRON_GIVER_MODIFICATION(PatronPlayerXPsGivenModification, IPlayerXPGiver, PlayerXPGiverBehaviour, Amount);
/// More of its own tokens from the patron.
QUILL_PATRON_GIVER_MODIFICATION(PatronTokensGivenModification, IPatronTokenGiver, PatronTokenGiverBehaviour, Amount);
/// More proficiency for the workers from the patron.
QUILL_PATRON_GIVER_MODIFICATION(PatronWorkerPPsGivenModification, IWorkerPPGiver, WorkerPPGiverBehaviour, Amount);
/// A better chance that the patron gives appetizers.
QUILL_PATRON_GIVER_MODIFICATION(PatronAppetizersGivenProbabilityModification, IAppetizerGiver, AppetizerGiverBehaviour,
                                Probability);
/// A better chance that the patron gives gems.
QUILL_PATRON_GIVER_MODIFICATION(PatronGemsGivenProbabilityModification, IGemGiver, GemGiverBehaviour, Probability);
/// A better chance that the patron gives mana.
QUILL_PATRON_GIVER_MODIFICATION(PatronManaGivenProbabilityModification, IManaGiver, ManaGiverBehaviour, Probability);

/// A better chance that the patron gives the player experience.
QUILL_PATRON_GIVER_MODIFICATION(PatronPlayerXPGivenProbabilityModification, IPlayerXPGiver, PlayerXPGiverBehaviour,
                                Probability);
/// A better chance that the patron gives its tokens.
QUILL_PATRON_GIVER_MODIFICATION(PatronTokensGivenProbabilityModification, IPatronTokenGiver, PatronTokenGiverBehaviour,
                                Probability);
/// A better chance that the patron gives the workers proficiency.
QUILL_PATRON_GIVER_MODIFICATION(PatronWorkerPPGivenProbabilityModification, IWorkerPPGiver, WorkerPPGiverBehaviour,
                                Probability);

} // namespace Quill::FW2
