#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <optional>

namespace Quill::FW2 {

/// Base of the responders of single patrons, which content hands over through `Observe`. A patron stays known until
/// `Unobserve`, and is observed again on each enable while it lives.
class OnPatronEventResponder : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OnPatronEventResponder>& type);

    virtual void Observe(const Handle<IPatron>& patron);
    /// Forgets the patron for good.
    virtual void Unobserve(const Handle<IPatron>& patron);

    /// The patrons in the order they were first observed.
    std::vector<Handle<IPatron>> ObservedPatrons() const { return _patronDisposables.Keys(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The subscription to the channel, or an empty one.
    virtual Subscription ObserveBroadcasts() { return {}; }
    /// The patron's subscription, or an empty one.
    virtual Subscription ObserveLocalizedEvents(const Handle<IPatron>& /*patron*/) { return {}; }

private:
    bool _listenToBroadcasts = false;
    // An absent entry is a patron with no subscriptions, as after a disable.
    OrderedMap<Handle<IPatron>, std::optional<Subscription>> _patronDisposables;
    std::optional<Subscription> _broadcastDisposables;
};

} // namespace Quill::FW2
