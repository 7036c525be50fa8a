/*
 * Adds money to a level's earnings by two routes: payment and combo events that it subscribes to,
 * and amounts that content hands to a tracker. The subscriptions belong to the session, not to a
 * tracker, so several trackers on one session do not multiply its payments. The first tracker to
 * register for a session creates them and the last to leave removes them. Both shared maps are
 * keyed by session and have to be filled and emptied together.
 */
#include "FW2/Core/Level/Progress/LevelEarningsTracker.h"

#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Collections/OrderedSet.h"
#include "Engine/Core/Global.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Level/Payment/PaymentHandler.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Level/Visitors/LevelMap.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Mechanics/LevelSignals.h"

namespace Quill::FW2 {

namespace {

/// The signals that feed one session's money.
class SessionSubscriptions final : public Object {
public:
    // Emptied explicitly when the last tracker leaves.
    Subscriptions subscriptions;
};

/// The trackers of one session.
class SessionTrackers final : public Object {
public:
    // A set, so its being empty means that no tracker follows the session any more.
    OrderedSet<Handle<LevelEarningsTracker>> trackers;
};

/// What the trackers of the whole run share. A session that goes is dropped by its last tracker.
struct TrackerRegistries {
    OrderedMap<Handle<ILevelSession>, Ref<SessionSubscriptions>> _sessionDisposables;
    // A session counts as tracked while it has a key here, which is what IsTracked tests.
    OrderedMap<Handle<ILevelSession>, Ref<SessionTrackers>> _sessionTrackers;
};

TrackerRegistries& Registries() {
    return Global<TrackerRegistries>();
}

bool IsTracked(const Handle<ILevelSession>& session) {
    // Asks with Contains because indexing would create an entry and make the session look tracked.
    return Registries()._sessionTrackers.Contains(session);
}

void AddCollected(const Handle<ILevelSession>& session, const Handle<PaymentHandler>& payment) {
    // A payment event counts only while the session still has a tracker and has progress to add
    // to.
    if (!session || !IsTracked(session) || !session->Progress()) {
        return;
    }
    // Payment and tip are booked separately: 10 with a tip of 2 adds 10 to one and 2 to the other.
    session->Progress()->Earnings()->AddPaymentsCollected(payment->Payments());
    session->Progress()->Earnings()->AddTipsCollected(payment->Tips());
}

/// One set of subscriptions for each session, however many trackers it has.
void Follow(const Handle<ILevelSession>& session) {
    // Indexing gives an empty entry for a new session, and the reference lets it be filled in
    // place below.
    Ref<SessionSubscriptions>& existing = Registries()._sessionDisposables[session];
    if (existing) {
        return;
    }
    existing = New<SessionSubscriptions>();
    SessionSubscriptions& tracking = *existing;
    // The subscriptions belong to the shared record, not to the tracker that happened to come first.
    const Handle<Object> owner = existing;
    if (const Handle<LevelMap> map = session->Map().As<LevelMap>()) {
        // The handlers are looked up once, when the session's first tracker registers; one added
        // to a slot later is not followed.
        for (const Handle<VisitorSlotBehaviour>& slot : map->VisitorSlots()) {
            const Handle<PaymentHandler> payment = slot ? slot->GetComponentInChildren<PaymentHandler>() : nullptr;
            if (payment) {
                // The session is captured by value, so the handler knows whose earnings to raise
                // without asking a tracker.
                tracking.subscriptions += payment->OnCollectedAsObservable().Subscribe(
                    owner, [session](const Handle<PaymentHandler>& collected) { AddCollected(session, collected); });
            }
        }
    }
    tracking.subscriptions +=
        GameSessionEventBroadcaster::Subscribe<IComboCoinsEarned>(owner, [](const IComboCoinsEarned& signal) {
            if (signal.session && IsTracked(signal.session) && signal.session->Progress()) {
                signal.session->Progress()->Earnings()->AddComboBonuses(static_cast<float>(signal.coinsEarned));
            }
        });
}

} // namespace

QUILL_REGISTER(LevelEarningsTracker, BaseBehaviour);

void LevelEarningsTracker::Describe(TypeBuilder<LevelEarningsTracker>& type) {
    using Self = LevelEarningsTracker;
    using Add = void (Self::*)(float);
    // Each amount method shares its name with a static overload that takes the earnings; the cast
    // to `Add` picks the member.
    type.Method<&Self::SetLevelSession>("SetLevelSession")
        .Method<static_cast<Add>(&Self::AddPaymentsCollected)>("AddPaymentsCollected")
        .Method<static_cast<Add>(&Self::AddTipsCollected)>("AddTipsCollected")
        .Method<static_cast<Add>(&Self::AddComboBonuses)>("AddComboBonuses")
        .Method<static_cast<Add>(&Self::AddMiscBonuses)>("AddMiscBonuses")
        .Method<static_cast<Add>(&Self::AddPaymentsSnatched)>("AddPaymentsSnatched")
        .Method<static_cast<Add>(&Self::AddTipsSnatched)>("AddTipsSnatched")
        .Method<static_cast<Add>(&Self::AddDeductions)>("AddDeductions");
}

void LevelEarningsTracker::SetLevelSession(const Handle<ILevelSession>& session) {
    // Without this test, setting the same session again on its only tracker would tear down all
    // its subscriptions and build them anew.
    if (session == _levelSession) {
        return;
    }
    // Has to run while `_levelSession` still names the old session, since that is the key it looks
    // up. A null session leaves the tracker registered nowhere.
    Unregister();
    _levelSession = session;
    Register();
}

Ref<ILevelProgress> LevelEarningsTracker::LevelProgress() const {
    return _levelSession ? _levelSession->Progress() : nullptr;
}

// Null when there is no session or the session has no progress; the static overloads accept that
// and add nothing.
Ref<ILevelEarnings> LevelEarningsTracker::LevelEarnings() const {
    const Ref<ILevelProgress> progress = LevelProgress();
    return progress ? progress->Earnings() : nullptr;
}

void LevelEarningsTracker::Register() {
    if (!_levelSession) {
        return;
    }
    Ref<SessionTrackers>& trackers = Registries()._sessionTrackers[_levelSession];
    if (!trackers) {
        trackers = New<SessionTrackers>();
        // Only the first tracker gets here. Follow writes to the other map, so the `trackers`
        // reference stays good for the line below.
        Follow(_levelSession);
    }
    trackers->trackers.Add(this);
}

// With trackers A and B on one session, A leaving only shrinks the set; B leaving empties it and
// removes the session from both maps.
void LevelEarningsTracker::Unregister() {
    if (!_levelSession) {
        return;
    }
    // GetOrDefault, unlike indexing, does not create an entry for a session that has none.
    const Ref<SessionTrackers> trackers = Registries()._sessionTrackers.GetOrDefault(_levelSession);
    if (!trackers) {
        return;
    }
    trackers->trackers.Remove(this);
    if (!trackers->trackers.empty()) {
        return;
    }
    // Removed before the subscriptions are cleared, so the session already counts as untracked by
    // then.
    Registries()._sessionTrackers.Remove(_levelSession);
    if (const Ref<SessionSubscriptions> subscriptions = Registries()._sessionDisposables.GetOrDefault(_levelSession)) {
        subscriptions->subscriptions.Clear();
    }
    Registries()._sessionDisposables.Remove(_levelSession);
}

// A disabled or inactive tracker drops the amount. This holds for direct calls only: the session's
// subscriptions go on counting while its trackers are disabled.
void LevelEarningsTracker::Forward(void (*add)(const Ref<ILevelEarnings>&, float), float amount) const {
    if (IsActiveAndEnabled()) {
        add(LevelEarnings(), amount);
    }
}

void LevelEarningsTracker::AddPaymentsCollected(float amount) {
    // The cast picks the static overload, whose plain function type is what Forward takes; the
    // member of the same name would call back into this method.
    Forward(static_cast<void (*)(const Ref<ILevelEarnings>&, float)>(&LevelEarningsTracker::AddPaymentsCollected),
            amount);
}

void LevelEarningsTracker::AddTipsCollected(float amount) {
    Forward(static_cast<void (*)(const Ref<ILevelEarnings>&, float)>(&LevelEarningsTracker::AddTipsCollected), amount);
}

void LevelEarningsTracker::AddComboBonuses(float amount) {
    Forward(static_cast<void (*)(const Ref<ILevelEarnings>&, float)>(&LevelEarningsTracker::AddComboBonuses), amount);
}

void LevelEarningsTracker::AddMiscBonuses(float amount) {
    Forward(static_cast<void (*)(const Ref<ILevelEarnings>&, float)>(&LevelEarningsTracker::AddMiscBonuses), amount);
}

void LevelEarningsTracker::AddPaymentsSnatched(float amount) {
    Forward(static_cast<void (*)(const Ref<ILevelEarnings>&, float)>(&LevelEarningsTracker::AddPaymentsSnatched),
            amount);
}

void LevelEarningsTracker::AddTipsSnatched(float amount) {
    Forward(static_cast<void (*)(const Ref<ILevelEarnings>&, float)>(&LevelEarningsTracker::AddTipsSnatched), amount);
}

void LevelEarningsTracker::AddDeductions(float amount) {
    Forward(static_cast<void (*)(const Ref<ILevelEarnings>&, float)>(&LevelEarningsTracker::AddDeductions), amount);
}

// The static overloads work on given earnings, so a direct call needs no tracker and skips the
// enabled check in Forward.
void LevelEarningsTracker::AddPaymentsCollected(const Ref<ILevelEarnings>& earnings, float amount) {
    if (earnings) {
        earnings->AddPaymentsCollected(amount);
    }
}

void LevelEarningsTracker::AddTipsCollected(const Ref<ILevelEarnings>& earnings, float amount) {
    if (earnings) {
        earnings->AddTipsCollected(amount);
    }
}

void LevelEarningsTracker::AddComboBonuses(const Ref<ILevelEarnings>& earnings, float amount) {
    if (earnings) {
        earnings->AddComboBonuses(amount);
    }
}

void LevelEarningsTracker::AddMiscBonuses(const Ref<ILevelEarnings>& earnings, float amount) {
    if (earnings) {
        earnings->AddMiscBonuses(amount);
    }
}

void LevelEarningsTracker::AddPaymentsSnatched(const Ref<ILevelEarnings>& earnings, float amount) {
    if (earnings) {
        earnings->AddPaymentsSnatched(amount);
    }
}

void LevelEarningsTracker::AddTipsSnatched(const Ref<ILevelEarnings>& earnings, float amount) {
    if (earnings) {
        earnings->AddTipsSnatched(amount);
    }
}

// The amount is passed on as given: its sign is neither checked nor turned here.
void LevelEarningsTracker::AddDeductions(const Ref<ILevelEarnings>& earnings, float amount) {
    if (earnings) {
        earnings->AddDeductions(amount);
    }
}

} // namespace Quill::FW2
