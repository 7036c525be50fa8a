#pragma once

#include "FW2/Core/Data/Moddable.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "FW2/Core/Mechanics/IAffinity.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

struct OnAffinityModifiedEventData;
struct OnPatronServedEventData;
struct OnPatronUnservedEventData;

/// Carries a patron's loyalty to the chapter's shop through a level: what it brought, and what the visit adds when the
/// patron is served or gives up, by the balance's rules and whatever perks and decorations add.
class AffinityBehaviour final : public BaseBehaviour, public virtual IModdableAffinity {
public:
    /// A patron's loyalty at one moment, kept within the chapter's bounds.
    class Affinity final : public virtual IAffinity {
    public:
        /// Starts where the chapter's first level of loyalty does.
        explicit Affinity(const Ref<IChapterDefinition>& chapter = nullptr);
        Affinity(const Ref<IChapterDefinition>& chapter, float loyalty);

        Ref<IAffinityLevel> CurrentLevel() const override { return _currentLevel; }
        float CurrentLoyalty() const override { return _currentLoyalty; }
        /// Without a game configuration or a chapter, changes nothing.
        void SetCurrentLoyalty(float loyalty);
        float DeltaLoyalty() const override { return _deltaLoyalty; }
        void SetDeltaLoyalty(float delta) { _deltaLoyalty = delta; }
        /// A snapshot does not change, so asking it throws `NotSupportedError`.
        Observable<Handle<IAffinity>> OnAffinityModifiedAsObservable() const override;

    private:
        Ref<IChapterDefinition> _chapter;
        float _currentLoyalty = 0.0f;
        Ref<IAffinityLevel> _currentLevel;
        float _deltaLoyalty = 0.0f;
    };

    static void Describe(TypeBuilder<AffinityBehaviour>& type);

    Handle<PatronBehaviour> Patron() const { return _patron; }
    /// Empty without a patron.
    Handle<ILevelSession> Session() const;
    ModdableFloat AffinityModifier() const { return _affinityModifier; }

    void AttachToPatron(const Handle<PatronBehaviour>& patronBehaviour);
    void DetachFromPatron();

    /// What the patron had saved for the session's chapter, and what it has gained in this level so far.
    float GetSessionAffinity(const Handle<IPatron>& patron) const;
    /// Turns the pending change into loyalty: of this component when `live`, else of a new snapshot, which is what it
    /// announces.
    void ApplyModification(bool live);

    void AddLoyaltyModifier(float modValue) override;
    void AddLoyaltyMultiplier(float modValue) override;

    Ref<IAffinityLevel> CurrentLevel() const override { return _affinity->CurrentLevel(); }
    float CurrentLoyalty() const override { return _affinity->CurrentLoyalty(); }
    float DeltaLoyalty() const override { return _affinity->DeltaLoyalty(); }
    Observable<Handle<IAffinity>> OnAffinityModifiedAsObservable() const override { return _onAffinityModified; }

private:
    void OnDestroy() override { _patronDisposables.Clear(); }
    void OnPatronPhaseChanged(const Handle<IPatron>& patron);
    void OnPatronServed(const OnPatronServedEventData& e);
    void OnPatronUnserved(const OnPatronUnservedEventData& e);
    void OnPatronAffinityModified(const OnAffinityModifiedEventData& e);
    Ref<IChapterDefinition> SessionChapter() const;

    Ref<Affinity> _affinity = New<Affinity>();
    Handle<PatronBehaviour> _patron;
    Subscriptions _patronDisposables;
    Ref<GameBalanceConfig> _gameBalance;
    ModdableFloat _affinityModifier = ModdableFloat::Default();
    Event<Handle<IAffinity>> _onAffinityModified;
};

} // namespace Quill::FW2
