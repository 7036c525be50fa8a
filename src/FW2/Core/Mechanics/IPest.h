#pragma once

#include "FW2/Core/Config/Abilities/AbilityKinds.h"
#include "FW2/Core/Data/Constants.h"
#include "FW2/Core/Mechanics/Abilities/IAbilityUser.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "FW2/Core/Mechanics/Modifications/IModifiable.h"
#include "Vellum/Core/Visitors/IVisitor.h"
#include "Vellum/Framework/Contracts.h"
#include "Vellum/Framework/Interaction.h"

namespace Quill::FW2 {

/// Where a spawner wants a new visitor to go, and the level it is in.
class IVisitorInitializationContext : public virtual Object {
public:
    virtual Handle<ILevelSession> LevelSession() const = 0;
    virtual Handle<IVisitorQueue> PreferredQueue() const = 0;
    virtual Handle<IVisitorSlot> PreferredSlot() const = 0;
};

/// The same for a pest, with the pest it is.
class IPestInitializationContext : public virtual IVisitorInitializationContext {
public:
    virtual Ref<IPestDefinitionBridge> PestDefinition() const = 0;
};

/// A pest in a level.
class IPest : public virtual IVisitor,
              public virtual ICharacter,
              public virtual IAbilityUserOf<IPestEffect, IPestEffectConfig>,
              public virtual IModifiableOf<IPest, IPestModification>,
              public virtual IInitializable {
public:
    virtual Ref<IPestConfigBridge> Config() const = 0;
    virtual void SetConfig(const Ref<IPestConfigBridge>& config) = 0;
    virtual Constants::PestPhase Phase() const = 0;
    virtual Handle<ILevelSession> LevelSession() const = 0;

    using IInitializable::Initialize;
    /// Takes its level, queue and slot from the spawner.
    virtual void Initialize(const Ref<IPestInitializationContext>& context) = 0;
    virtual Handle<IVisitorQueue> PreferredQueue() const = 0;
    virtual Handle<IVisitorSlot> PreferredSlot() const = 0;

    virtual void OnEliminated() = 0;
    virtual void OnEscaped() = 0;
    /// It stands by a slot without occupying it.
    virtual bool IsUnbound() const = 0;

    virtual Observable<Handle<IPest>> OnInitializedAsObservable() const = 0;
    virtual Observable<Handle<IPest>> OnPhaseChangedAsObservable() const = 0;
    virtual Observable<Handle<IPest>> OnViewAssignedAsObservable() const = 0;
};

} // namespace Quill::FW2
