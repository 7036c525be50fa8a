/*
 * Merges what an object's components ask for into one demand, and passes on requests to lay out
 * again. `Invalidate` only notifies the controllers and the group concerned, while the rebuilding
 * itself is left to `LayoutSystem`.
 */
#include "Engine/UI/Layout/Layout.h"

#include "Engine/Core/Global.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Layout/LayoutController.h"
#include "Engine/UI/Layout/LayoutGroup.h"
#include "Engine/UI/Layout/LayoutSystem.h"

#include <algorithm>

namespace Quill::Engine {

namespace {

/// The largest claim among those of the highest priority.
class LayoutClaim final {
public:
    void Offer(float value, LayoutPriority priority) {
        if (value >= 0.0f) {
            // Pairs compare by priority first, so a content claim of 10 beats a background claim
            // of 50, and the larger value wins among equals. Negative claims are skipped, so a
            // component with no opinion does not silence one of lower priority.
            _best = std::max(_best, {priority, value});
        }
    }

    float Value() const { return _best.second; }

private:
    // Starts at the lowest priority with 0, which is the answer when nobody claims anything.
    std::pair<LayoutPriority, float> _best{LayoutPriority::Background, 0.0f};
};

} // namespace

void LayoutDemand::Describe(TypeBuilder<LayoutDemand>& type) {
    type.Field<&LayoutDemand::minimum>("minimum")
        .Field<&LayoutDemand::preferred>("preferred")
        .Field<&LayoutDemand::flexible>("flexible");
}

LayoutDemand Layout::DemandOf(const SceneObject& object, Axis axis) {
    // Judged separately, so the minimum may come from one component and the preferred size from
    // another.
    LayoutClaim minimum;
    LayoutClaim preferred;
    LayoutClaim flexible;
    for (const Ref<Component>& component : object.Components()) {
        const auto* element = dynamic_cast<const ILayoutElement*>(component.Get());
        if (element && component->IsEnabled()) {
            const LayoutDemand demand = element->Demand(axis);
            minimum.Offer(demand.minimum, element->Priority());
            preferred.Offer(demand.preferred, element->Priority());
            flexible.Offer(demand.flexible, element->Priority());
        }
    }
    // With a minimum of 80 and a preferred size of 50, the preferred size is raised to 80.
    return {minimum.Value(), std::max(minimum.Value(), preferred.Value()), flexible.Value()};
}

void Layout::Rebuild(const Handle<SceneElement>& root) {
    if (root) {
        LayoutSystem::Rebuild(*root->GetObject());
    }
}

void Layout::RebuildPending() {
    Global<LayoutSystem>().RebuildPending();
}

void Layout::Invalidate(const SceneElement& element) {
    const Handle<SceneObject>& object = element.GetObject();
    if (!object) {
        return;
    }
    // Controllers on the object itself may size it by its demand, just as the group around it may,
    // so both are told.
    for (const Handle<LayoutController>& controller : object->GetComponents<LayoutController>()) {
        controller->Invalidate();
    }
    if (const Handle<LayoutGroup> group = LayoutGroup::Around(*object)) {
        group->Invalidate();
    }
}

} // namespace Quill::Engine
