#pragma once

#include "Engine/Core/Collections/OrderedSet.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Config/Mutators/ILevelMutation.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Level/Session/LevelLimit.h"
#include "FW2/Core/Level/Session/LevelProgress.h"
#include "FW2/Core/Level/Session/LevelResult.h"
#include "FW2/Core/Level/Session/LevelTimers.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "FW2/Core/Mechanics/Modifications/ModifiableMixIn.h"
#include "FW2/Core/Mechanics/Timers/Tick.h"
#include "FW2/Core/Save/Fwd.h"
#include "Vellum/Core/Fwd.h"
#include "Vellum/Core/Scenario/ScenarioSessionBase.h"

#include <array>

namespace Quill::FW2 {

class LevelTimeline;
class TaggableRegistry;

/// One attempt at a level, from which everything in the level reads its context. A restart makes a new one.
///
/// The director owns it, and so do the results that are shown of it: everything else links to it by a `Handle`. Once
/// disposed it no longer follows the level, but can still be read.
class LevelSession final : public ScenarioSessionBase,
                           public LevelTimers,
                           public ModifiableMixIn<LevelSession, ILevelModification>,
                           public virtual IMutableLevelSession,
                           public virtual ITickProvider {
public:
    /// The moment of the last context that the session was given, which timers can follow.
    using ContextTick = InternalTick;

    LevelSession(const Handle<IPlayableSequence>& sequence, const Ref<IPlayableContext>& context);

    Ref<IGameConfig> GameConfig() const;
    Ref<IPlayerSaveData> PlayerData() const;

    const Ref<ISeasonDefinition>& Season() const { return _season; }
    const Ref<IChapterDefinition>& Chapter() const { return _chapter; }
    const Ref<ILevelDefinition>& Level() const { return _level; }
    const Ref<ILevelVariant>& LevelVariant() const { return _levelVariant; }
    Handle<LevelTimeline> Timeline() const;
    /// The variant's, or else the chapter's.
    const Ref<IItemCatalog>& ItemCatalog() const { return _itemCatalog; }
    Handle<ILevelMap> Map() const { return _map; }
    void SetMap(const Handle<ILevelMap>& map) { _map = map; }

    // Patrons and workers stay listed when their objects are destroyed: test each before use.
    /// Those that have entered and not yet left.
    const std::vector<Handle<IPatron>>& ActivePatrons() const { return _activePatrons; }
    const std::vector<Handle<IPatron>>& SpawnedPatrons() const { return _spawnedPatrons; }
    std::vector<Ref<PatronConfig>> SpawnedDistinctPatrons() const;
    const std::vector<Handle<IWorker>>& ActiveWorkers() const { return _activeWorkers; }

    const Ref<ILevelLimit>& Limit() const { return _levelLimit; }
    const Ref<ILevelProgress>& Progress() const { return _levelProgress; }
    const Ref<ILevelResult>& Result() const { return _levelResult; }
    const Ref<FW2::TaggableRegistry>& TaggableRegistry() const { return _taggableRegistry; }

    /// Writes the outcome into the save, in memory. Only stars and rewards need a win.
    void SaveProgress();

    /// On the timeline, as of its last process.
    float ElapsedTime() const override { return ScenarioSessionBase::ElapsedTime(); }
    Ref<ITick> Tick() const override { return _timelineTick; }

    std::vector<Handle<ILevelMutation>> Mutations() const { return _mutations.Values(); }
    bool HasMutation(const Ref<ILevelMutatorDefinition>& mutator) const { return _mutations.Contains(mutator); }
    bool TryGetMutation(const Ref<ILevelMutatorDefinition>& mutator, Handle<ILevelMutation>& mutation) const override;
    /// A disposed session takes none, since it would never revert it.
    bool AddMutation(const Ref<ILevelMutatorDefinition>& mutator, const Handle<ILevelMutation>& mutation) override;
    bool RemoveMutation(const Ref<ILevelMutatorDefinition>& mutator) override { return _mutations.Remove(mutator); }

    void AddLevelLimitModifier(float modValue) { _levelLimit->AddLevelLimitValueModifier(modValue); }
    void AddLevelLimitMultiplier(float modValue) { _levelLimit->AddLevelLimitValueMultiplier(modValue); }
    void AddLevelLimitBaseMultiplier(float modValue) { _levelLimit->AddLevelLimitValueBaseMultiplier(modValue); }
    // These scale the level timer, and so all ten.
    void AddTimeScaleModifier(float modValue);
    void AddTimeScaleMultiplier(float modValue);
    void AddTimeScaleBaseMultiplier(float modValue);

    void OnInit(const Ref<IPlayableContext>& context) override;
    void OnPlay(const Ref<IPlayableContext>& context) override;
    void OnPause(const Ref<IPlayableContext>& context) override;
    void OnStop(const Ref<IPlayableContext>& context) override;
    void OnReset(const Ref<IPlayableContext>& context) override;
    void OnSkip(const Ref<IPlayableContext>& context) override;
    void OnProcess(const Ref<IPlayableContext>& context) override;

    void Dispose() override;
    /// The attempt is over. Work that waited for an asset tests this before it adds anything to the level.
    bool IsDisposed() const { return _isDisposed; }
    /// Raised by every `Dispose`, of which a session sees several.
    Observable<Handle<ILevelSession>> OnDisposeAsObservable() const { return _onDispose; }

private:
    void StartAfresh();
    void InstallItemCatalog();
    void ApplyMutators(const Ref<IPlayableContext>& context);
    void FollowSignals();
    void OnPatronSpawned(const Handle<IPatron>& patron);
    /// A copy of the moment of the context, on which timers can follow the timeline. It is written into the session's
    /// own tick when nobody else holds that, since it is taken on every tick of the timeline.
    Ref<ITick> GetTickFromContext(const Ref<IPlayableContext>& context);
    /// The context as a scaled one, or nothing. Found once for each context object, since the director hands the
    /// same two in turn on every tick.
    const IScaledPlayableContext* ScaledSideOf(const Ref<IPlayableContext>& context);
    void ClaimWin(const Ref<IChapterSaveData>& chapterData, const Ref<IChapterStandardLevelData>& levelData);
    void PayOut(const Ref<IChapterSaveData>& chapterData);

    Ref<ISeasonDefinition> _season;
    Ref<IChapterDefinition> _chapter;
    Ref<ILevelDefinition> _level;
    Ref<ILevelVariant> _levelVariant;
    Handle<ILevelMap> _map;
    Ref<IItemCatalog> _itemCatalog;
    Ref<ILevelLimit> _levelLimit;
    Ref<ILevelProgress> _levelProgress;
    Ref<ILevelResult> _levelResult;
    Ref<FW2::TaggableRegistry> _taggableRegistry;
    Ref<ITick> _timelineTick;
    float _inverseTimeScale = 1.0f;
    float _lastInversedTimeScale = 1.0f;
    /// A context that is gone no longer matches, even if another one takes its place in memory.
    struct KnownContext {
        Handle<IPlayableContext> context;
        const IScaledPlayableContext* scaled = nullptr;
    };
    std::array<KnownContext, 2> _knownContexts;
    size_t _nextKnownContext = 0;

    std::vector<Handle<IWorker>> _activeWorkers;
    std::vector<Handle<IPatron>> _activePatrons;
    std::vector<Handle<IPatron>> _spawnedPatrons;
    OrderedSet<Ref<PatronConfig>> _spawnedDistinctPatrons;
    OrderedMap<Ref<ILevelMutatorDefinition>, Handle<ILevelMutation>> _mutations;

    Subscriptions _subscriptions;
    Event<Handle<ILevelSession>> _onDispose;
    bool _isDisposed = false;
};

} // namespace Quill::FW2
