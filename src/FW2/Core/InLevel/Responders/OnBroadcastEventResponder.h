#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// Base of the responders that turn a channel's signals into content's events. While it is enabled, and only when
/// content asks for it, it holds one subscription to the channel.
class OnBroadcastEventResponder : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OnBroadcastEventResponder>& type);

    /// Drops the channel's subscription.
    virtual void Unobserve();

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The subscription to the channel, or an empty one.
    virtual Subscription ObserveBroadcasts() = 0;

private:
    bool _listenToBroadcast = false;
    Subscription _broadcastDisposable;
};

/// What the responders of single targets share, whatever the kind of target. Content hands each target over through
/// `Observe`; the responder keeps a subscription to it until `Unobserve`, and renews it on each enable while the
/// target is a living component.
class LocalizedEventResponderBase : public OnBroadcastEventResponder {
public:
    static void Describe(TypeBuilder<LocalizedEventResponderBase>& type);

    /// Ends every target's subscription, keeping the targets, and then the channel's.
    void Unobserve() override;
    /// The targets in the order they were first observed.
    std::vector<Handle<Object>> ObservedTargets() const { return _localizedEventDisposables.Keys(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    Subscription ObserveBroadcasts() override { return {}; }

    /// Replaces the target's subscription by a new one.
    void ObserveTarget(const Handle<Object>& target);
    /// Ends it; the target is still known.
    void UnobserveTarget(const Handle<Object>& target);

    /// Runs the typed `Observe` again, with whatever its overrides add.
    virtual void ObserveAgain(const Handle<Object>& target) = 0;
    virtual Subscription ObserveLocalizedEventsOf(const Handle<Object>& target) = 0;

private:
    static bool IsLivingComponent(const Handle<Object>& target);

    OrderedMap<Handle<Object>, Subscription> _localizedEventDisposables;
};

/// A responder of single targets of one kind.
template <class T>
class OnLocalizedEventResponder : public LocalizedEventResponderBase {
public:
    static void Describe(TypeBuilder<OnLocalizedEventResponder>& type) {
        type.template Base<LocalizedEventResponderBase>()
            .template Method<&OnLocalizedEventResponder::Observe>("Observe")
            .template Method<[](OnLocalizedEventResponder& responder, const Handle<T>& target) {
                responder.Unobserve(target);
            }>("Unobserve")
            .template Method<[](OnLocalizedEventResponder& responder) { responder.Unobserve(); }>("Unobserve");
    }

    using LocalizedEventResponderBase::Unobserve;

    virtual void Observe(const Handle<T>& target) { ObserveTarget(target); }
    virtual void Unobserve(const Handle<T>& target) { UnobserveTarget(target); }

protected:
    /// The target's subscription, or an empty one.
    virtual Subscription ObserveLocalizedEvents(const Handle<T>& /*target*/) { return {}; }

private:
    void ObserveAgain(const Handle<Object>& target) final { Observe(target.As<T>()); }
    Subscription ObserveLocalizedEventsOf(const Handle<Object>& target) final {
        return ObserveLocalizedEvents(target.As<T>());
    }
};

/// A responder of single pests.
class OnPestEventResponder : public OnLocalizedEventResponder<IPest> {};

} // namespace Quill::FW2
