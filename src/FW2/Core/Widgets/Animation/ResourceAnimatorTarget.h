#pragma once

#include "Engine/Core/Collections/OrderedSet.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// Makes an object, such as a counter in the top bar, the place where the flights of some ids end, whichever
/// animator flies them; and turns the arrivals of the smooth flights into events of its own.
class ResourceAnimatorTarget final : public BaseBehaviour {
public:
    /// Arrival events for one of the ids that the target receives.
    struct ResourceAnimatorTargetEventGroup {
        static void Describe(TypeBuilder<ResourceAnimatorTargetEventGroup>& type);

        std::string targetGroupId;
        Event<Handle<SceneObject>> OnResourceReached;
        Event<Handle<SceneObject>> OnFirstResourceReached;
        Event<Handle<SceneObject>> OnLastResourceReached;
    };

    static void Describe(TypeBuilder<ResourceAnimatorTarget>& type);

    /// Receives the flights of one more id, such as the current goal's, at once.
    void AddGroupID(const std::string& newID);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<std::string> _targetGroupIds;
    std::vector<ResourceAnimatorTargetEventGroup> _targetEventGroups;
    OrderedSet<std::string> _registeredIds;
    /// The ids for which this target gave the relay its callbacks.
    OrderedSet<std::string> _relayedIds;
};

} // namespace Quill::FW2
