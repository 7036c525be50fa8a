/*
 * Ties this object's transform to a set of group ids in ResourceAnimator, and passes the arrivals
 * that ResourceAnimationEventRelay reports on to the events content bound for each id. Ids are
 * lowercased before use, so the animator, the relay and the two local sets see one spelling.
 * _registeredIds decides what OnEnable still has to register and which event groups get callbacks;
 * _relayedIds tells OnDisable which callbacks to take back.
 */
#include "FW2/Core/Widgets/Animation/ResourceAnimatorTarget.h"

#include "Engine/Core/Strings/Strings.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimationEventRelay.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"

namespace Quill::FW2 {

QUILL_REGISTER(ResourceAnimatorTarget, BaseBehaviour);

void ResourceAnimatorTarget::ResourceAnimatorTargetEventGroup::Describe(
    TypeBuilder<ResourceAnimatorTargetEventGroup>& type) {
    type.Field<&ResourceAnimatorTargetEventGroup::targetGroupId>("targetGroupId")
        .Field<&ResourceAnimatorTargetEventGroup::OnResourceReached>("onResourceReached")
        .Field<&ResourceAnimatorTargetEventGroup::OnFirstResourceReached>("onFirstResourceReached")
        .Field<&ResourceAnimatorTargetEventGroup::OnLastResourceReached>("onLastResourceReached");
}

void ResourceAnimatorTarget::Describe(TypeBuilder<ResourceAnimatorTarget>& type) {
    type.Field<&ResourceAnimatorTarget::_targetGroupIds>("targetGroupIds")
        .Field<&ResourceAnimatorTarget::_targetEventGroups>("targetEventGroups")
        .Method<&ResourceAnimatorTarget::AddGroupID>("AddGroupID");
}

// The id also joins _targetGroupIds, so a disable deregisters it and the next enable registers it
// again. Event groups are matched to ids in OnEnable, not here.
void ResourceAnimatorTarget::AddGroupID(const std::string& newID) {
    const std::string id = ToLower(newID);
    _targetGroupIds.push_back(id);
    _registeredIds.Add(id);
    ResourceAnimator::RegisterTarget(id, GetTransform());
}

void ResourceAnimatorTarget::OnEnable() {
    for (const std::string& groupId : _targetGroupIds) {
        const std::string id = ToLower(groupId);
        // Add succeeds only for an id not yet in the set, so "Coins" and "coins" in the list lead
        // to one registration.
        if (_registeredIds.Add(id)) {
            ResourceAnimator::RegisterTarget(id, GetTransform());
        }
    }
    for (int index = 0; index < static_cast<int>(_targetEventGroups.size()); ++index) {
        const std::string id = ToLower(_targetEventGroups[static_cast<size_t>(index)].targetGroupId);
        // Needs the set that the loop above has filled: a group whose id is not registered gets no
        // callbacks.
        if (!_registeredIds.Contains(id)) {
            continue;
        }
        // The groups live as long as this component, and the relay calls only while it does.
        const auto raise = [this, index](auto event) {
            // The event is a pointer to member, so one lambda serves all three events. The group
            // is found by index at each call, which holds even if the vector moves its elements.
            return [this, index, event](const Handle<SceneObject>& copy) {
                (_targetEventGroups[static_cast<size_t>(index)].*event).Raise(copy);
            };
        };
        ResourceAnimationEventRelay::AddCallback(id, this, raise(&ResourceAnimatorTargetEventGroup::OnResourceReached),
                                                 raise(&ResourceAnimatorTargetEventGroup::OnFirstResourceReached),
                                                 raise(&ResourceAnimatorTargetEventGroup::OnLastResourceReached));
        _relayedIds.Add(id);
    }
}

void ResourceAnimatorTarget::OnDisable() {
    for (const std::string& groupId : _targetGroupIds) {
        const std::string id = ToLower(groupId);
        ResourceAnimator::DeregisterTarget(id);
        _registeredIds.Remove(id);
    }
    for (const ResourceAnimatorTargetEventGroup& group : _targetEventGroups) {
        const std::string id = ToLower(group.targetGroupId);
        if (_relayedIds.Remove(id)) {
            ResourceAnimationEventRelay::RemoveCallback(id, this, true, true, true);
        }
        ResourceAnimator::DeregisterTarget(id);
        _registeredIds.Remove(id);
    }
}

} // namespace Quill::FW2
