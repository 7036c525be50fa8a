/*
 * Links shop-floor effects to the sources that keep them up and to observers that report on them.
 * An effect registers itself in the session's tag registry, where sources and observers look it up
 * by tag. Source and effect each keep a set of the other: Maintain and Release change the source's
 * set first and then call OnLink or OnUnlink, which turn the effect on with the first source and
 * off when the last one leaves. Observers subscribe to the effect's events and pass them on.
 * Effects must be initialized before a lookup, because each lookup sees only what is registered at
 * that moment.
 */
#include "FW2/Core/InLevel/Effects/FieldEffects.h"

#include "Engine/Core/Log.h"
#include "FW2/Core/Data/Tags/TaggableRegistry.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelSession.h"

namespace Quill::FW2 {

QUILL_REGISTER(FieldEffectBehaviour, GameSceneBehaviour);
QUILL_REGISTER(FieldEffectSourceBehaviour, BaseBehaviour);
QUILL_REGISTER(FieldEffectObserver, BaseBehaviour);

namespace {

/// The effects registered under the tag that `tagRef` names; false without a session, a tag or any effect.
bool TryGetFieldEffectsTagged(const Handle<ILevelSession>& session, const Ref<FieldEffectTagRef>& tagRef,
                              std::vector<Handle<IFieldEffect>>& fieldEffects) {
    // Emptied before any early return, so a caller that reuses its vector never sees results of an
    // earlier lookup.
    fieldEffects.clear();
    if (!session || !tagRef) {
        return false;
    }
    const Ref<ITag> tag = tagRef->TagRefBase::Tag();
    if (!tag) {
        return false;
    }
    return session->TaggableRegistry()->TryGetTaggedObjects(tag, fieldEffects);
}

} // namespace

void FieldEffectBehaviour::Describe(TypeBuilder<FieldEffectBehaviour>& type) {
    using Self = FieldEffectBehaviour;
    type.Field<&Self::_taggable>("taggable")
        .Field<&Self::_onInitialized>("onInitialized")
        .Field<&Self::_onActivated>("onActivated")
        .Field<&Self::_onDeactivated>("onDeactivated")
        .Field<&Self::_onLinked>("onLinked")
        .Field<&Self::_onUnlinked>("onUnlinked")
        .Method<&Self::Initialize>("Initialize")
        .Method<&Self::Activate>("Activate")
        .Method<&Self::Deactivate>("Deactivate")
        .Method<&Self::ResetState>("ResetState")
        .Method<&Self::CleanUp>("CleanUp");
}

// With sources A and B: A links and raises linked, then activated; B raises only linked. When A
// leaves, only unlinked is raised, and when B leaves, unlinked and then deactivated.
void FieldEffectBehaviour::OnLink(const Handle<IFieldEffectSource>& source) {
    if (!_sources.Add(source)) {
        return;
    }
    _lastLinkedSource = source;
    _onLinked.Raise(this);
    if (!_isActive) {
        Activate();
    }
}

void FieldEffectBehaviour::OnUnlink(const Handle<IFieldEffectSource>& source) {
    if (!_sources.Remove(source)) {
        return;
    }
    _lastUnlinkedSource = source;
    _onUnlinked.Raise(this);
    // Counted after the removal. An effect that content had switched on by hand also goes off here
    // once its last source leaves.
    if (!IsMaintained() && _isActive) {
        Deactivate();
    }
}

void FieldEffectBehaviour::Activate() {
    if (_isActive) {
        return;
    }
    // The flag changes before the event, so a listener that reads IsActive sees the new state and
    // one that calls Activate again returns at once.
    _isActive = true;
    _onActivated.Raise(this);
}

void FieldEffectBehaviour::Deactivate() {
    if (!_isActive) {
        return;
    }
    _isActive = false;
    _onDeactivated.Raise(this);
}

void FieldEffectBehaviour::Initialize(const Handle<ILevelSession>& session) {
    if (_isInitialized) {
        return;
    }
    // Must come first: a change of session runs ResetState, which would wipe the links and the
    // initialized flag if it ran after the steps below.
    SetLevelSession(session);
    RegisterWithSession(session);
    OnInitialized();
}

void FieldEffectBehaviour::OnInitialized() {
    _isInitialized = true;
    _onInitialized.Raise(this);
}

void FieldEffectBehaviour::RegisterWithSession(const Handle<ILevelSession>& session) {
    if (session) {
        session->TaggableRegistry()->RegisterTaggedObject(this);
    }
}

void FieldEffectBehaviour::SetLevelSession(const Handle<ILevelSession>& session) {
    if (session != _session) {
        ResetState();
    }
    _session = session;
}

void FieldEffectBehaviour::ResetState() {
    _lastLinkedSource = nullptr;
    _lastUnlinkedSource = nullptr;
    _isInitialized = false;
    // Cleared without raising onDeactivated; CleanUp therefore calls Deactivate before it gets
    // here.
    _isActive = false;
    _sources = {};
}

void FieldEffectBehaviour::CleanUp() {
    // Works on a list taken from the set, because each Release comes back through OnUnlink and
    // removes its source from _sources during the loop.
    for (const Handle<IFieldEffectSource>& source : _sources.ToList()) {
        if (source) {
            source->Release(this);
        } else {
            OnUnlink(source);
        }
    }
    // Covers an effect that was switched on without a source; if the last unlink has turned it off
    // already, this does nothing.
    Deactivate();
    if (_session) {
        _session->TaggableRegistry()->DeregisterTaggedObject(this);
    }
    ResetState();
}

void FieldEffectSourceBehaviour::Describe(TypeBuilder<FieldEffectSourceBehaviour>& type) {
    using Self = FieldEffectSourceBehaviour;
    type.Field<&Self::_fieldEffectTag>("fieldEffectTag")
        .Method<&Self::SetLevelSession>("SetLevelSession")
        .Method<&Self::MaintainTaggedFieldEffects>("MaintainTaggedFieldEffects")
        .Method<&Self::ReleaseTaggedFieldEffects>("ReleaseTaggedFieldEffects")
        .Method<&Self::Maintain>("Maintain")
        .Method<&Self::Release>("Release");
}

bool FieldEffectSourceBehaviour::TryGetTaggedFieldEffects(std::vector<Handle<IFieldEffect>>& fieldEffects) const {
    return TryGetFieldEffectsTagged(_session, _fieldEffectTag, fieldEffects);
}

void FieldEffectSourceBehaviour::MaintainTaggedFieldEffects() {
    std::vector<Handle<IFieldEffect>> fieldEffects;
    if (!TryGetTaggedFieldEffects(fieldEffects)) {
        return;
    }
    for (const Handle<IFieldEffect>& fieldEffect : fieldEffects) {
        Maintain(fieldEffect);
    }
}

// Looks the tag up afresh; an effect found there that this source does not keep up is passed over
// by Release.
void FieldEffectSourceBehaviour::ReleaseTaggedFieldEffects() {
    std::vector<Handle<IFieldEffect>> fieldEffects;
    if (!TryGetTaggedFieldEffects(fieldEffects)) {
        return;
    }
    for (const Handle<IFieldEffect>& fieldEffect : fieldEffects) {
        Release(fieldEffect);
    }
}

void FieldEffectSourceBehaviour::Maintain(const Handle<IFieldEffect>& fieldEffect) {
    // The set decides whether the effect is told, so maintaining it twice links it once and a
    // single Release undoes it.
    if (fieldEffect && _maintainedFieldEffects.Add(fieldEffect)) {
        fieldEffect->OnLink(this);
    }
}

void FieldEffectSourceBehaviour::Release(const Handle<IFieldEffect>& fieldEffect) {
    // Removal is tried before the handle is tested, so an entry whose effect is gone still leaves
    // the set.
    if (_maintainedFieldEffects.Remove(fieldEffect) && fieldEffect) {
        fieldEffect->OnUnlink(this);
    }
}

void FieldEffectObserver::Describe(TypeBuilder<FieldEffectObserver>& type) {
    using Self = FieldEffectObserver;
    type.Field<&Self::_fieldEffectTag>("fieldEffectTag")
        .Field<&Self::_onLevelSessionAssigned>("onLevelSessionAssigned")
        .Field<&Self::_onActivated>("onActivated")
        .Field<&Self::_onDeactivated>("onDeactivated")
        .Field<&Self::_onLinked>("onLinked")
        .Field<&Self::_onUnlinked>("onUnlinked")
        .Method<&Self::SetLevelSession>("SetLevelSession")
        .Method<&Self::AssignLevelSessionFromGameplayController>("AssignLevelSessionFromGameplayController")
        .Method<&Self::ObserveTaggedFieldEffects>("ObserveTaggedFieldEffects")
        .Method<&Self::ObserveFieldEffect>("ObserveFieldEffect")
        .Method<&Self::Dispose>("Dispose");
}

void FieldEffectObserver::AssignLevelSessionFromGameplayController(const Handle<VenueGameplayController>& controller) {
    if (!controller || !controller->LevelDirector()) {
        Log::Error("A field effect observer was handed no level to follow.");
        // The session assigned earlier stays in place, and onLevelSessionAssigned is not raised.
        return;
    }
    _session = controller->LevelDirector()->RootSession();
    _onLevelSessionAssigned.Raise(this);
}

void FieldEffectObserver::ObserveTaggedFieldEffects() {
    std::vector<Handle<IFieldEffect>> fieldEffects;
    if (!TryGetFieldEffectsTagged(_session, _fieldEffectTag, fieldEffects)) {
        return;
    }
    if (!_fieldEffectDisposable) {
        _fieldEffectDisposable.emplace();
    }
    for (const Handle<IFieldEffect>& fieldEffect : fieldEffects) {
        ObserveFieldEffect(fieldEffect);
    }
}

void FieldEffectObserver::ObserveFieldEffect(const Handle<IFieldEffect>& fieldEffect) {
    // The set guards against double subscription, which would pass each event on twice.
    if (!fieldEffect || !_observedFieldEffects.Add(fieldEffect)) {
        return;
    }
    if (!_fieldEffectDisposable) {
        _fieldEffectDisposable.emplace();
    }
    Subscriptions& subscriptions = *_fieldEffectDisposable;
    subscriptions +=
        fieldEffect->OnActivatedAsObservable().Subscribe(this, &FieldEffectObserver::OnFieldEffectActivated);
    subscriptions +=
        fieldEffect->OnDeactivatedAsObservable().Subscribe(this, &FieldEffectObserver::OnFieldEffectDeactivated);
    subscriptions += fieldEffect->OnLinkedAsObservable().Subscribe(this, &FieldEffectObserver::OnFieldEffectLinked);
    subscriptions += fieldEffect->OnUnlinkedAsObservable().Subscribe(this, &FieldEffectObserver::OnFieldEffectUnlinked);
}

void FieldEffectObserver::OnFieldEffectActivated(const Handle<IFieldEffect>& fieldEffect) {
    Log::Info("Effect Activate");
    _onActivated.Raise(fieldEffect);
}

void FieldEffectObserver::OnFieldEffectDeactivated(const Handle<IFieldEffect>& fieldEffect) {
    Log::Info("Effect Deactivate");
    _onDeactivated.Raise(fieldEffect);
}

// Asks the effects themselves and needs no subscription, so it also answers after Dispose. With
// two effects on, one going off raises onDeactivated while this still returns true.
bool FieldEffectObserver::GetFieldEffectState() const {
    for (const Handle<IFieldEffect>& fieldEffect : _observedFieldEffects) {
        if (fieldEffect && fieldEffect->IsActive()) {
            return true;
        }
    }
    return false;
}

std::string FieldEffectObserver::GetFieldEffectTagKey() const {
    return _fieldEffectTag ? _fieldEffectTag->Key() : "";
}

void FieldEffectObserver::Dispose() {
    // Content may have called this before OnDestroy does; the second call finds nothing left to
    // clear.
    if (_fieldEffectDisposable) {
        _fieldEffectDisposable->Clear();
        _fieldEffectDisposable.reset();
    }
}

} // namespace Quill::FW2
