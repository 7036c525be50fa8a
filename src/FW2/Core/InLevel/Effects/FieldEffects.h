#pragma once

#include "Engine/Core/Collections/OrderedSet.h"
#include "Engine/Events/Subscription.h"
#include "FW2/Core/Data/Tags/TagKinds.h"
#include "FW2/Core/Data/Tags/TaggableMixin.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneBehaviour.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::FW2 {

class FieldEffectBehaviour;
class FieldEffectSourceBehaviour;
class VenueGameplayController;
using IFieldEffect = FieldEffectBehaviour;
using IFieldEffectSource = FieldEffectSourceBehaviour;

/// A condition of the whole shop floor, such as fog, that is on while at least one source keeps it up. Sources and
/// observers find it by its tags in the level's registry.
class FieldEffectBehaviour final : public GameSceneBehaviour, public virtual IHasTags {
public:
    static void Describe(TypeBuilder<FieldEffectBehaviour>& type);

    const OrderedSet<Handle<IFieldEffectSource>>& Sources() const { return _sources; }
    /// A source that is linked already changes nothing. The first one turns the effect on.
    void OnLink(const Handle<IFieldEffectSource>& source);
    /// The last one to leave turns the effect off.
    void OnUnlink(const Handle<IFieldEffectSource>& source);
    Handle<IFieldEffectSource> LastLinkedSource() const { return _lastLinkedSource; }
    Handle<IFieldEffectSource> LastUnlinkedSource() const { return _lastUnlinkedSource; }
    bool IsActive() const { return _isActive; }
    bool IsMaintained() const { return _sources.Count() > 0; }
    // Content may also switch the effect without any source.
    void Activate();
    void Deactivate();

    Observable<Handle<IFieldEffect>> OnActivatedAsObservable() const { return _onActivated; }
    Observable<Handle<IFieldEffect>> OnDeactivatedAsObservable() const { return _onDeactivated; }
    Observable<Handle<IFieldEffect>> OnLinkedAsObservable() const { return _onLinked; }
    Observable<Handle<IFieldEffect>> OnUnlinkedAsObservable() const { return _onUnlinked; }

    const TagList& Tags() const override { return _taggable->Tags(); }

    /// Only the first call counts, until `CleanUp`.
    void Initialize(const Handle<ILevelSession>& session);
    void OnInitialized();
    void RegisterWithSession(const Handle<ILevelSession>& session);

    Handle<ILevelSession> LevelSession() const { return _session; }
    /// Another session forgets the sources and the state, but leaves the old registry as it is.
    void SetLevelSession(const Handle<ILevelSession>& session);
    bool IsInitialized() const { return _isInitialized; }
    void SetIsInitialized(bool isInitialized) { _isInitialized = isInitialized; }
    /// Forgets everything without a word to anyone.
    void ResetState();
    /// Has every source let go, turns the effect off, and leaves the level's registry.
    void CleanUp();

private:
    Ref<TaggableMixin> _taggable = New<TaggableMixin>();
    Event<Handle<IFieldEffect>> _onInitialized;
    Event<Handle<IFieldEffect>> _onActivated;
    Event<Handle<IFieldEffect>> _onDeactivated;
    Event<Handle<IFieldEffect>> _onLinked;
    Event<Handle<IFieldEffect>> _onUnlinked;
    OrderedSet<Handle<IFieldEffectSource>> _sources;
    Handle<IFieldEffectSource> _lastLinkedSource;
    Handle<IFieldEffectSource> _lastUnlinkedSource;
    Handle<ILevelSession> _session;
    bool _isInitialized = false;
    bool _isActive = false;
};

/// Keeps up the field effects of one tag, such as a fog machine among the tools, for as long as content says.
class FieldEffectSourceBehaviour final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<FieldEffectSourceBehaviour>& type);

    const OrderedSet<Handle<IFieldEffect>>& FieldEffects() const { return _maintainedFieldEffects; }
    void Maintain(const Handle<IFieldEffect>& fieldEffect);
    void Release(const Handle<IFieldEffect>& fieldEffect);

    /// Only those registered by now: one registered later waits for the next call.
    void MaintainTaggedFieldEffects();
    void ReleaseTaggedFieldEffects();

    Handle<ILevelSession> LevelSession() const { return _session; }
    void SetLevelSession(const Handle<ILevelSession>& session) { _session = session; }

private:
    void OnDestroy() override { ReleaseTaggedFieldEffects(); }
    bool TryGetTaggedFieldEffects(std::vector<Handle<IFieldEffect>>& fieldEffects) const;

    Ref<FieldEffectTagRef> _fieldEffectTag;
    OrderedSet<Handle<IFieldEffect>> _maintainedFieldEffects;
    Handle<ILevelSession> _session;
};

/// Passes on to content when the field effects of one tag come and go, and tells whether any of them is on.
class FieldEffectObserver final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<FieldEffectObserver>& type);

    const OrderedSet<Handle<IFieldEffect>>& FieldEffects() const { return _observedFieldEffects; }
    Handle<ILevelSession> LevelSession() const { return _session; }
    void SetLevelSession(const Handle<ILevelSession>& session) { _session = session; }

    void AssignLevelSessionFromGameplayController(const Handle<VenueGameplayController>& controller);
    /// Only those registered by now.
    void ObserveTaggedFieldEffects();
    /// Once for each effect.
    void ObserveFieldEffect(const Handle<IFieldEffect>& fieldEffect);

    /// Whether any of the observed effects is on.
    bool GetFieldEffectState() const;
    /// Empty without a tag.
    std::string GetFieldEffectTagKey() const;

    /// Stops listening, but keeps the effects that it knows.
    void Dispose();

private:
    void OnDestroy() override { Dispose(); }
    void OnFieldEffectActivated(const Handle<IFieldEffect>& fieldEffect);
    void OnFieldEffectDeactivated(const Handle<IFieldEffect>& fieldEffect);
    void OnFieldEffectLinked(const Handle<IFieldEffect>& fieldEffect) { _onLinked.Raise(fieldEffect); }
    void OnFieldEffectUnlinked(const Handle<IFieldEffect>& fieldEffect) { _onUnlinked.Raise(fieldEffect); }

    Ref<FieldEffectTagRef> _fieldEffectTag;
    OrderedSet<Handle<IFieldEffect>> _observedFieldEffects;
    Event<Handle<FieldEffectObserver>> _onLevelSessionAssigned;
    Event<Handle<IFieldEffect>> _onActivated;
    Event<Handle<IFieldEffect>> _onDeactivated;
    Event<Handle<IFieldEffect>> _onLinked;
    Event<Handle<IFieldEffect>> _onUnlinked;
    Handle<ILevelSession> _session;
    std::optional<Subscriptions> _fieldEffectDisposable;
};

} // namespace Quill::FW2
