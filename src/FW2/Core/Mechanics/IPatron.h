#pragma once

#include "FW2/Core/Config/Abilities/AbilityKinds.h"
#include "FW2/Core/Data/Constants.h"
#include "FW2/Core/Mechanics/Abilities/IAbilityUser.h"
#include "FW2/Core/Mechanics/IPatience.h"
#include "FW2/Core/Mechanics/Modifications/IModifiable.h"
#include "FW2/Core/Save/Fwd.h"
#include "Vellum/Core/Items/IOrderPlacer.h"
#include "Vellum/Core/Visitors/IVisitor.h"
#include "Vellum/Framework/Contracts.h"

#include <vector>

namespace Quill::FW2 {

/// A patron in a level.
class IPatron : public virtual IVisitor,
                public virtual IOrderPlacer,
                public virtual IAbilityUserOf<IPatronPerk, IPatronPerkConfig>,
                public virtual IModifiableOf<IPatron, IPatronModification>,
                public virtual IHasStateComponents<IPatron, IPatronModification>,
                public virtual IInitializable {
public:
    virtual Ref<IPatronConfigBridge> Config() const = 0;
    virtual void SetConfig(const Ref<IPatronConfigBridge>& config) = 0;
    virtual Ref<IPatronSaveData> Data() const = 0;
    virtual void SetData(const Ref<IPatronSaveData>& data) = 0;

    virtual Constants::PatronMood Mood() const = 0;
    virtual Constants::PatronPhase Phase() const = 0;
    virtual Handle<ILevelSession> LevelSession() const = 0;
    /// The first of its config in this level, as the session finds when it is spawned.
    virtual bool IsFirstVisit() const = 0;
    virtual void SetIsFirstVisit(bool isFirstVisit) = 0;
    /// A lesson points a serve at this patron, so that a tapped item comes here whoever else waits for one.
    virtual bool IsNamedByLesson() const = 0;
    virtual void SetNamedByLesson(bool named) = 0;
    virtual int PatronLevel() const = 0;

    // Each is empty until that component has attached itself.
    virtual Handle<IPatience> Patience() const = 0;
    /// A patience sets itself here when it attaches, and nothing when it detaches.
    virtual void SetPatience(const Handle<IPatience>& patience) = 0;
    virtual Handle<IAffinity> Affinity() const = 0;
    virtual Handle<IPaymentTipper> PaymentTipper() const = 0;
    virtual Handle<IFameGiver> FameGiver() const = 0;

    /// Runs when the patron is tapped; whoever serves sets it for each order placed.
    using FulfillOrderDelegate = Action<Handle<IPatron>>;
    virtual FulfillOrderDelegate TappableFulfillOrderDelegate() const = 0;
    virtual void SetTappableFulfillOrderDelegate(FulfillOrderDelegate fulfillOrder) = 0;

    using IInitializable::Initialize;
    virtual void Initialize(const Handle<ILevelSession>& session,
                            const std::vector<Ref<IItemDefinition>>& decidedItems) = 0;

    virtual Observable<Handle<IPatron>> OnInitializedAsObservable() const = 0;
    virtual Observable<Handle<IPatron>> OnMoodChangedAsObservable() const = 0;
    virtual Observable<Handle<IPatron>> OnPhaseChangedAsObservable() const = 0;
    virtual Observable<Handle<IPatron>> OnViewAssignedAsObservable() const = 0;

    /// For a patron even an order without entries counts.
    bool HasOrder() const override { return static_cast<bool>(Order()); }
    bool HasPatience() const { return static_cast<bool>(Patience()); }

    // A patron's states are its modifications.
    std::vector<Ref<IPatronModification>> States() const final { return Modifications(); }
    Ref<IPatronModification> GetStateOfType(const std::type_info& type) const final {
        return GetModificationOfType(type);
    }
    void AddState(const Ref<IPatronModification>& state) final { AddModification(state); }
    void RemoveStateOfType(const std::type_info& type) final { RemoveNewestFirst(GetModificationsOfType(type)); }
    void ClearState() final { ClearModifications(); }
    Observable<Ref<IPatronModification>> OnStateAddedAsObservable() const final {
        return OnModificationAddedAsObservable();
    }
    Observable<Ref<IPatronModification>> OnStateRemovedAsObservable() const final {
        return OnModificationRemovedAsObservable();
    }
};

} // namespace Quill::FW2
