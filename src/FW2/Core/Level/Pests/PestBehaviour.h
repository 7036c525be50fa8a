#pragma once

#include "FW2/Core/Data/DataDescriptor.h"
#include "FW2/Core/Data/Moddable.h"
#include "FW2/Core/Data/Tags/TaggableMixin.h"
#include "FW2/Core/Level/Pests/PestEffectBehaviour.h"
#include "FW2/Core/Level/Pests/PestView.h"
#include "FW2/Core/Level/Visitors/WaypointMover.h"
#include "FW2/Core/Mechanics/Abilities/AbilityUserMixIn.h"
#include "FW2/Core/Mechanics/IPest.h"
#include "FW2/Core/Mechanics/Modifications/ModifiableMixIn.h"

namespace Quill::FW2 {

class VisitorQueueBehaviour;
class VisitorSlotBehaviour;

/// Names a pest's config, in place or through its asset.
class PestIdentifier final : public DataConfigWrapper<PestConfig> {
public:
    static void Describe(TypeBuilder<PestIdentifier>& type);

    /// Empty without a config.
    std::string PestKey() const;
    /// From the game's pest catalog; nothing when it has no pest of this key.
    Ref<IPestDefinitionBridge> FetchDefinition() const;
};

/// A visitor who comes to make mischief at the counter, and leaves driven off or when it has done. What it does there
/// is up to the stealers, order tricks and effects on its object; content joins its phases to its hits.
class PestBehaviour : public DataBehaviour<IPestDefinitionBridge, IPestConfigBridge, PestIdentifier, PestView>,
                      public ModifiableMixIn<IPest, IPestModification>,
                      public AbilityUserMixIn<PestEffectBehaviour, PestEffectConfig>,
                      public virtual IPest,
                      public virtual IModdableWaypointMovable,
                      public virtual IHasTags {
public:
    /// Takes over the walk out; other components set and read it, the pest itself never calls it.
    using ExitDelegateFunction = Function<bool(Action<>)>;

    static void Describe(TypeBuilder<PestBehaviour>& type);

    using ModifiableMixIn<IPest, IPestModification>::RemoveModification;

    /// The descriptor's config, which is the identifier's.
    Ref<IPestConfigBridge> Config() const override;
    void SetConfig(const Ref<IPestConfigBridge>& config) override;
    Ref<IPestDefinitionBridge> FetchExtendedDefinition() const { return _identifier.FetchDefinition(); }

    Constants::PestPhase Phase() const override { return _phase; }
    Handle<ILevelSession> LevelSession() const override { return _levelSession; }
    Handle<IVisitorQueue> PreferredQueue() const override { return _preferredQueue; }
    Handle<IVisitorSlot> PreferredSlot() const override { return _preferredSlot; }
    Handle<IVisitorSlot> Slot() const override;
    Handle<IVisitorQueue> Queue() const override;
    Handle<SceneObject> ViewRoot() const { return _viewRoot; }
    Handle<SceneObject> EffectRoot() const { return _effectRoot; }
    const ExitDelegateFunction& ExitDelegate() const { return _exitDelegate; }
    void SetExitDelegate(ExitDelegateFunction exitDelegate) { _exitDelegate = std::move(exitDelegate); }

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(const Ref<IPestInitializationContext>& context) override;
    void Initialize() override;

    const TagList& Tags() const override;
    bool IsUnbound() const override;

    Handle<Engine::Transform> Transform() const override { return GetTransform(); }
    float MovementSpeed() const override { return _movementSpeed.Value(); }
    Curve MovementCurve() const override;
    void AddMovementSpeedModifier(float modValue) override;
    void AddMovementSpeedMultiplier(float modValue) override;
    Observable<Handle<IModdableWaypointMovable>> OnMovementSpeedModifiedAsObservable() const override {
        return _onMovementSpeedModified;
    }

    /// Asks for every effect of its config, in order.
    void InstantiateEffects();
    /// Only the first effect is taken: a pest that has one asks for no other.
    void InstantiateAbility(const Ref<PestEffectConfig>& config) override;

    /// Asks content to spawn the view of its config's default skin, unless it has a view already.
    void InstantiateView();
    void AssignView(const Handle<PestView>& view);

    virtual void SetInvulnerable() { SetPhase(Constants::PestPhase::Invulnerable); }
    virtual void SetVulnerable() { SetPhase(Constants::PestPhase::Vulnerable); }
    /// Nothing when it is the phase already, unless forced.
    virtual void SetPhase(Constants::PestPhase phase, bool force = false);
    /// Throws `OutOfRangeError` for a number that is no phase.
    void SetPhaseNumber(int phase);

    /// Throws `InvalidOperationError` for a queue that is not the game's.
    void OnQueued(const Handle<IVisitorQueue>& queue) override;
    /// Throws `InvalidOperationError` for a slot that is not the game's.
    void OnAssignedToSlot(const Handle<IVisitorSlot>& slot) override;
    virtual void OnPestered();
    void OnEliminated() override;
    void OnEscaped() override;
    /// Leaves its slot at once, unless it is open to hits: then it escapes a frame later. One that is safe from hits
    /// escapes as soon as it becomes open to them.
    void OnLevelEnded() override;

    /// Leaves its slot, if it holds one, and goes.
    void Destroy();
    void OnExit() { Destroy(); }

    Observable<Handle<IPest>> OnInitializedAsObservable() const override { return _onInitialized; }
    Observable<Handle<IPest>> OnPhaseChangedAsObservable() const override { return _onPhaseChanged; }
    Observable<Handle<IPest>> OnViewAssignedAsObservable() const override { return _onViewAssigned; }

protected:
    Ref<IPestDefinitionBridge> FetchDefinition() const override { return _identifier.FetchDefinition(); }

private:
    void PublishEntered();
    template <class TSignal>
    void Publish();
    void LeaveSlot();
    void ApplyLevelEndRule();
    Routine EscapeNextFrame();

    Handle<SceneObject> _viewRoot;
    Handle<SceneObject> _effectRoot;
    Handle<VisitorSlotBehaviour> _slot;
    Handle<VisitorQueueBehaviour> _queue;
    Constants::PestPhase _phase = Constants::PestPhase::Queued;
    Event<Handle<IPest>> _onInitialized;
    Event<AssetReference> _onInstantiateView;
    Event<Handle<IPest>> _onViewAssigned;
    Event<Handle<IPest>> _onPhaseChanged;
    Event<Handle<IModdableWaypointMovable>> _onMovementSpeedModified;
    ModdableFloat _movementSpeed = ModdableFloat::Default();
    bool _isInitialized = false;
    ExitDelegateFunction _exitDelegate;
    Handle<IVisitorQueue> _preferredQueue;
    Handle<IVisitorSlot> _preferredSlot;
    Handle<ILevelSession> _levelSession;
    bool _levelEnded = false;
};

/// Lets content change a pest's phase, drive it off or let it escape, now or a frame later.
class PestInvoker final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PestInvoker>& type);

    // These two ignore anything but the game's pest.
    void SetInvulnerable(const Handle<IPest>& pest);
    void SetVulnerable(const Handle<IPest>& pest);
    // These two throw `NullReferenceError` without a pest.
    void Eliminate(const Handle<IPest>& pest);
    void Escape(const Handle<IPest>& pest);

    void LateSetInvulnerable(const Handle<IPest>& pest);
    void LateSetVulnerable(const Handle<IPest>& pest);
    void LateEliminate(const Handle<IPest>& pest);
    void LateEscape(const Handle<IPest>& pest);

private:
    Routine LateInvoke(Action<> action);
};

} // namespace Quill::FW2
