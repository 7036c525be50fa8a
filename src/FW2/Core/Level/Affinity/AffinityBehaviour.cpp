/*
 * Follows one patron's loyalty and turns the outcome of the visit into a change of it. Attaching
 * builds an Affinity from the saved loyalty and what the session has added. When the patron ends
 * fulfilled or unfulfilled, the balance rule sets the modifier's base; the served or unserved
 * signal then applies it, records the difference in the session's progress and publishes it.
 * Behaviours of other patrons with the same config key hear that signal and rebuild their own
 * Affinity.
 */
#include "FW2/Core/Level/Affinity/AffinityBehaviour.h"

#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "Vellum/Core/GameSessionEventPublisher.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(AffinityBehaviour, BaseBehaviour);

AffinityBehaviour::Affinity::Affinity(const Ref<IChapterDefinition>& chapter) : _chapter(chapter) {
    if (!chapter) {
        return;
    }
    const Ref<ChapterConfig> config = chapter->Config();
    const std::vector<Ref<AffinityLevel>>& levels = config->AffinityLevels();
    if (!levels.empty()) {
        // The first affinity level sets the starting loyalty; the chapter's starting quantity
        // counts only when there are no levels.
        SetCurrentLoyalty(levels.front()->LoyaltyRequirement());
    } else if (config->PatronLoyalty()) {
        SetCurrentLoyalty(static_cast<float>(config->PatronLoyalty()->StartingQuantity()));
    }
}

// The delegated constructor has to run first, because SetCurrentLoyalty does nothing until
// _chapter is set.
AffinityBehaviour::Affinity::Affinity(const Ref<IChapterDefinition>& chapter, float loyalty) : Affinity(chapter) {
    SetCurrentLoyalty(loyalty);
}

void AffinityBehaviour::Affinity::SetCurrentLoyalty(float loyalty) {
    if (!GameSessionUtility::GetGameConfig() || !_chapter) {
        return;
    }
    const Ref<ChapterConfig> config = _chapter->Config();
    if (const Ref<PatronLoyaltyDefinition>& bounds = config->PatronLoyalty()) {
        // std::clamp is undefined when its upper bound lies below the lower one, so the upper is
        // raised to at least the starting quantity. Bounds of 0 and 100 turn 120 into 100; a start
        // of 10 with a maximum of 0 pins every value to 10.
        loyalty = std::clamp(
            loyalty, static_cast<float>(bounds->StartingQuantity()),
            std::max(static_cast<float>(bounds->StartingQuantity()), static_cast<float>(bounds->MaxQuantity())));
    }
    _currentLoyalty = loyalty;
    Ref<AffinityLevel> level;
    // If no level matches, the one before stays.
    if (config->TryGetAffinityLevelForLoyalty(loyalty, level)) {
        _currentLevel = level;
    }
}

Observable<Handle<IAffinity>> AffinityBehaviour::Affinity::OnAffinityModifiedAsObservable() const {
    throw NotSupportedError("An affinity snapshot does not change.");
}

void AffinityBehaviour::Describe(TypeBuilder<AffinityBehaviour>& type) {
    type.Field<&AffinityBehaviour::_affinityModifier>("affinityModifier")
        .Field<&AffinityBehaviour::_onAffinityModified>("onAffinityModified")
        .Method<&AffinityBehaviour::AttachToPatron>("AttachToPatron")
        .Method<&AffinityBehaviour::DetachFromPatron>("DetachFromPatron")
        .Method<&AffinityBehaviour::ApplyModification>("ApplyModification");
}

Handle<ILevelSession> AffinityBehaviour::Session() const {
    return _patron ? _patron->LevelSession() : nullptr;
}

Ref<IChapterDefinition> AffinityBehaviour::SessionChapter() const {
    const Handle<ILevelSession> session = Session();
    return session ? session->Chapter() : nullptr;
}

void AffinityBehaviour::AttachToPatron(const Handle<PatronBehaviour>& patronBehaviour) {
    if (!patronBehaviour) {
        return;
    }
    // Set first, because Session, SessionChapter and GetSessionAffinity all go through _patron.
    _patron = patronBehaviour;
    patronBehaviour->AttachAffinity(this);
    const Handle<ILevelSession> session = Session();
    const Ref<IGameConfig> gameConfig = session ? session->GameConfig() : nullptr;
    _gameBalance = gameConfig ? gameConfig->Balance() : nullptr;
    _affinity = New<Affinity>(SessionChapter(), GetSessionAffinity(patronBehaviour));
    _affinityModifier.SetBaseValue(0.0f);

    // Attaching again must not leave the old subscriptions running, or one serve would be applied
    // twice.
    _patronDisposables.Clear();
    _patronDisposables +=
        patronBehaviour->OnPhaseChangedAsObservable().Subscribe(this, &AffinityBehaviour::OnPatronPhaseChanged);
    _patronDisposables +=
        GameSessionEventBroadcaster::Subscribe<IOnPatronServedEventData>(this, &AffinityBehaviour::OnPatronServed);
    _patronDisposables +=
        GameSessionEventBroadcaster::Subscribe<IOnPatronUnservedEventData>(this, &AffinityBehaviour::OnPatronUnserved);
    _patronDisposables += GameSessionEventBroadcaster::Subscribe<IOnPatronAffinityModifiedEventData>(
        this, &AffinityBehaviour::OnPatronAffinityModified);
}

void AffinityBehaviour::DetachFromPatron() {
    if (!_patron) {
        return;
    }
    _patronDisposables.Clear();
    // The patron may have been given another affinity since, and that one must stay attached.
    if (_patron->Affinity() == Handle<IAffinity>(this)) {
        _patron->DetachAffinity();
    }
    _affinity = New<Affinity>();
}

// Adds what the session has gained to the saved loyalty: 40 saved and 5 gained give 45. The gain
// must not also be in the saved figure, or it would count twice. The sum is not limited here; that
// happens when an Affinity is built from it.
float AffinityBehaviour::GetSessionAffinity(const Handle<IPatron>& patron) const {
    float loyalty = 0.0f;
    const Ref<IChapterDefinition> chapter = SessionChapter();
    const Ref<IPatronSaveData> data = patron ? patron->Data() : nullptr;
    Ref<IPatronLoyaltyData> saved;
    if (data && chapter && data->TryGetLoyaltyForChapter(chapter, saved)) {
        loyalty = static_cast<float>(saved->Quantity());
    }
    float gained = 0.0f;
    if (const Handle<ILevelSession> session = Session();
        session && session->Progress()->TryGetAffinityModificationForPatron(patron, gained)) {
        loyalty += gained;
    }
    return loyalty;
}

void AffinityBehaviour::AddLoyaltyModifier(float modValue) {
    _affinityModifier.AddToModValue(modValue);
}

void AffinityBehaviour::AddLoyaltyMultiplier(float modValue) {
    _affinityModifier.AddToMultValue(modValue);
}

/// The patron changes its phase before it announces the serve, so the rule's base is in place by then.
void AffinityBehaviour::OnPatronPhaseChanged(const Handle<IPatron>& patron) {
    if (patron != _patron || !_gameBalance) {
        return;
    }
    if (patron->Phase() != Constants::PatronPhase::Fulfilled &&
        patron->Phase() != Constants::PatronPhase::Unfulfilled) {
        return;
    }
    Ref<AffinityRule> rule;
    // Without a rule for this patron the base stays as it was, which is 0 after attaching or after
    // the last change.
    if (_gameBalance->TryGetAffinityRuleForPatron(patron, rule)) {
        _affinityModifier.SetBaseValue(rule->LoyaltyModifier());
    }
}

void AffinityBehaviour::OnPatronServed(const OnPatronServedEventData& e) {
    if (_patron && e.patron == _patron) {
        ApplyModification(false);
    }
}

void AffinityBehaviour::OnPatronUnserved(const OnPatronUnservedEventData& e) {
    if (_patron && e.patron == _patron) {
        ApplyModification(false);
    }
}

// A live change alters this behaviour's own Affinity and announces the behaviour. Otherwise the
// new loyalty goes into a separate Affinity, which is announced in its place while _affinity keeps
// the old value. Both ways record and publish the change.
void AffinityBehaviour::ApplyModification(bool live) {
    const float old = _affinity->CurrentLoyalty();
    const float change = _affinityModifier.Value();
    Ref<Affinity> target = _affinity;
    if (live) {
        _affinity->SetCurrentLoyalty(old + change);
    } else {
        target = New<Affinity>(SessionChapter(), old + change);
    }
    // Measured after the limits are applied, so only loyalty really gained is recorded: at 98 with
    // a maximum of 100, a change of 5 gives a delta of 2.
    const float delta = target->CurrentLoyalty() - old;
    target->SetDeltaLoyalty(delta);
    _onAffinityModified.Raise(live ? Handle<IAffinity>(this) : Handle<IAffinity>(target));
    // Uses the rule up, so that a further call does not apply its base again.
    _affinityModifier.SetBaseValue(0.0f);
    if (!_patron) {
        return;
    }
    if (const Handle<ILevelSession> session = Session()) {
        // Must come before the publishing below, because listeners in OnPatronAffinityModified
        // read the progress again through GetSessionAffinity and would miss this change.
        session->Progress()->AddAffinityModificationForPatron(_patron, delta);
    }
    OnAffinityModifiedEventData signal{{.definition = _patron->Definition(), .session = Session(), .patron = _patron}};
    signal.modification = delta;
    GameSessionEventBroadcaster::Publish(signal);
}

/// Another patron of the same kind has changed the loyalty that this one brings.
void AffinityBehaviour::OnPatronAffinityModified(const OnAffinityModifiedEventData& e) {
    if (!_patron || !e.patron || e.patron == _patron || !e.patron->Config() || !_patron->Config() ||
        e.patron->Config()->Key() != _patron->Config()->Key()) {
        return;
    }
    // Rebuilt from the save and the progress instead of adding the modification to the old value,
    // so a gain already counted is not added twice. The delta is set only to tell listeners how
    // much changed.
    _affinity = New<Affinity>(SessionChapter(), GetSessionAffinity(_patron));
    _affinity->SetDeltaLoyalty(e.modification);
    _onAffinityModified.Raise(this);
}

} // namespace Quill::FW2
