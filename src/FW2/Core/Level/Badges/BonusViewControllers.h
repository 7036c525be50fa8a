/*
 * Follows sources of fame or loyalty and passes the first amount each reports to a badge.
 * `AddSource` subscribes, the report arrives in `OnReported`, which unfollows the source, stores
 * the amount in the view and raises the events, and `Animate` shows it at once or later. The
 * template holds this flow, while its two subclasses supply only the stream and the amount.
 * `OrderBonusViewController` pairs the two for one slot.
 */
#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Numeric.h"
#include "FW2/Core/Level/Badges/BonusView.h"
#include "FW2/Core/Level/ResourceGivers.h"
#include "FW2/Core/Mechanics/IAffinity.h"

namespace Quill::FW2 {

struct OnLevelFailedEventData;

/// Follows sources of a bonus, each until it first reports one, and puts the amount into its badge, to be shown at
/// once or when asked. A lost level shows nothing more.
template <class TSource>
class BonusSourceViewControllerOf : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<BonusSourceViewControllerOf>& type) {
        using Self = BonusSourceViewControllerOf;
        // The cast picks the `Dispose` without arguments from the two overloads.
        type.template Base<BaseBehaviour>()
            .template Field<&Self::_view>("view")
            .template Method<static_cast<void (Self::*)()>(&Self::Dispose)>("Dispose");
    }

    Handle<BonusView> View() const { return _view; }
    bool IsFollowing(const Handle<TSource>& source) const { return _sources.Contains(source); }

    // Lifts the block of a lost level even when the source is already followed. A repeated add
    // keeps the first subscription, and with it the first choice of `animateAtOnce`.
    void AddSource(const Handle<TSource>& source, bool animateAtOnce) {
        _skipBonusAnimation = false;
        if (_sources.Contains(source)) {
            return;
        }
        Subscription subscription;
        // An empty source is entered as well, with a blank subscription, so adding and removing it
        // still raise their events.
        if (source) {
            subscription = StreamOf(source).Subscribe(
                this, [this, animateAtOnce](const Handle<TSource>& reported) { OnReported(reported, animateAtOnce); });
        }
        _sources.Add(source, subscription);
        _onSourceAdded.Raise(source);
    }

    void RemoveSource(const Handle<TSource>& source) {
        if (!_sources.Contains(source)) {
            return;
        }
        // Raised before the entry goes, so listeners still find the source followed.
        _onSourceRemoved.Raise(source);
        Dispose(source);
    }

    // Stops following without raising the removed event; `RemoveSource` is the way that announces
    // it.
    void Dispose(const Handle<TSource>& source) {
        if (Subscription* subscription = _sources.Find(source)) {
            subscription->Dispose();
            _sources.Remove(source);
        }
    }

    // Lets go of all sources silently, with no removed event for any of them.
    void Dispose() {
        for (auto& [source, subscription] : _sources) {
            subscription.Dispose();
        }
        _sources.clear();
    }

    /// Shows once; a source that reports is no longer followed.
    void OnReported(const Handle<TSource>& source, bool animateAtOnce) {
        // Comes first, so a listener to the events below can add the source again and have it
        // followed afresh. For a source not followed this does nothing, and the rest still runs.
        RemoveSource(source);
        // An empty source counts as 0, which replaces whatever amount the badge still held.
        const int amount = source ? TruncateToInt(AmountOf(source)) : 0;
        if (_view) {
            // Only stores the amount; showing it is left to `Animate`, which checks for a lost
            // level.
            _view->SetBonusValue(amount, false);
        }
        // These two are raised even after a lost level, since that holds back only the animation.
        _onModified.Raise(source);
        _onModifiedAmount.Raise(amount);
        if (animateAtOnce) {
            Animate();
        }
    }

    void Animate() {
        if (_skipBonusAnimation) {
            return;
        }
        if (_view) {
            _view->AnimateBonus();
        }
        _onAnimate.Raise();
    }

    // Sources stay followed and their amounts still reach the badge; the next `AddSource` lifts
    // the block.
    void OnGameEnd(const OnLevelFailedEventData& /*e*/) { _skipBonusAnimation = true; }

protected:
    // Both hooks are called only with a source that isn't empty, so overrides may use it without a
    // check.
    virtual Observable<Handle<TSource>> StreamOf(const Handle<TSource>& source) const = 0;
    virtual float AmountOf(const Handle<TSource>& source) const = 0;

    void OnDestroy() override { Dispose(); }

    Handle<BonusView> _view;
    Event<Handle<TSource>> _onSourceAdded;
    Event<Handle<TSource>> _onSourceRemoved;
    Event<Handle<TSource>> _onModified;
    Event<int> _onModifiedAmount;
    Event<> _onAnimate;

private:
    // One entry for each followed source, which is what keeps a source from being subscribed to
    // twice.
    OrderedMap<Handle<TSource>, Subscription> _sources;
    bool _skipBonusAnimation = false;
};

/// Shows the fame that patrons or pests give.
class BonusFameViewController final : public BonusSourceViewControllerOf<IFameGiver> {
public:
    static void Describe(TypeBuilder<BonusFameViewController>& type);

    void AddFameSource(const Handle<IFameGiver>& fameGiver) { AddSource(fameGiver, true); }
    /// Sets the amount when fame is given, but shows it only on `AnimateFame`.
    void AddFameSourceWithDeferredAnimation(const Handle<IFameGiver>& fameGiver) { AddSource(fameGiver, false); }
    void RemoveFameSource(const Handle<IFameGiver>& fameGiver) { RemoveSource(fameGiver); }
    // Takes a report directly, without the giver having been added first.
    void OnFameGiven(const Handle<IFameGiver>& giver, bool callAnimateFame) { OnReported(giver, callAnimateFame); }
    void AnimateFame() { Animate(); }

protected:
    Observable<Handle<IFameGiver>> StreamOf(const Handle<IFameGiver>& source) const override {
        return source->OnFameGivenAsObservable();
    }
    float AmountOf(const Handle<IFameGiver>& source) const override { return source->FameGiven(); }
};

/// Shows the loyalty that visits change.
class BonusAffinityViewController final : public BonusSourceViewControllerOf<IAffinity> {
public:
    static void Describe(TypeBuilder<BonusAffinityViewController>& type);

    void AddAffinitySource(const Handle<IAffinity>& affinity) { AddSource(affinity, true); }
    void AddAffinitySourceWithDeferredAnimation(const Handle<IAffinity>& affinity) { AddSource(affinity, false); }
    void RemoveAffinitySource(const Handle<IAffinity>& affinity) { RemoveSource(affinity); }
    /// A patron's own visit reports a snapshot, not the affinity followed, which so stays followed.
    void OnAffinityModified(const Handle<IAffinity>& affinity, bool callAnimateAffinity) {
        OnReported(affinity, callAnimateAffinity);
    }
    void AnimateAffinity() { Animate(); }

protected:
    Observable<Handle<IAffinity>> StreamOf(const Handle<IAffinity>& source) const override {
        return source->OnAffinityModifiedAsObservable();
    }
    // The change, not the total, so a loss comes out negative; `AffinityBonusView` has a separate
    // look for that, while a plain `BonusView` shows nothing.
    float AmountOf(const Handle<IAffinity>& source) const override { return source->DeltaLoyalty(); }
};

/// Collects, over one slot, the fame and loyalty its patron's visit earns, and shows both when scene wiring asks.
class OrderBonusViewController final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OrderBonusViewController>& type);

    // The method's name hides the class of the same name in this scope, hence the `FW2::` before
    // the type.
    Handle<FW2::BonusFameViewController> BonusFameViewController() const { return _bonusFameViewController; }
    Handle<FW2::BonusAffinityViewController> BonusAffinityViewController() const {
        return _bonusAffinityViewController;
    }
    Handle<IPatron> Patron() const { return _patron; }
    // Sets the patron alone: no source is followed and the block of a lost level stays.
    // `OnSlotOccupied` does the full setup.
    void SetPatron(const Handle<IPatron>& patron) { _patron = patron; }

    void OnSlotOccupied(const Handle<IPatron>& patron);
    void OnSlotFreed();
    void AnimateBonus();
    void OnPatronGameEnded(const OnLevelFailedEventData& e);

private:
    Handle<FW2::BonusFameViewController> _bonusFameViewController;
    Handle<FW2::BonusAffinityViewController> _bonusAffinityViewController;
    // Holds the subscription to the failed level, renewed for each occupant.
    Subscriptions _patronDisposables;
    Handle<IPatron> _patron;
    bool _skipBonusAnimation = false;
};

} // namespace Quill::FW2
