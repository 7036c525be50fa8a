/*
 * Builds groups and sequences either from descriptors, making a new member for each entry with
 * that entry's weight, or around members that exist already, all with one default weight; the
 * handle is made first each time, because AddMember hooks the member's progress into it.
 */
#include "Trellis/GameSkeleton/Scenes/GameSceneBatch.h"

namespace Quill::Trellis {

GameSceneGroup::GameSceneGroup(const GameSceneGroupDescriptor& descriptor) {
    CreateHandle(this);
    for (const GameSceneGroupDescriptorEntry& entry : *descriptor.gameSceneDescriptors) {
        AddMember(New<GameSceneInstance>(entry.gameSceneDescriptor), entry.weightInGroup);
    }
}

GameSceneGroup::GameSceneGroup(const std::vector<Ref<GameSceneInstance>>& instances) {
    CreateHandle(this);
    for (const Ref<GameSceneInstance>& instance : instances) {
        AddMember(instance, GameSkeletonConstants::DEFAULT_SCENE_GROUP_WEIGHT);
    }
}

GameSceneSequence::GameSceneSequence(const GameSceneSequenceDescriptor& descriptor) {
    CreateHandle(this);
    for (const GameSceneSequenceDescriptorEntry& entry : *descriptor.gameSceneGroups) {
        // The group's constructor has added its scenes by the time it returns, so the sequence
        // gets a member whose handle is ready to depend on.
        AddMember(New<GameSceneGroup>(entry.gameSceneGroup), entry.weightInSequence);
    }
}

GameSceneSequence::GameSceneSequence(const std::vector<Ref<GameSceneGroup>>& groups) {
    CreateHandle(this);
    for (const Ref<GameSceneGroup>& group : groups) {
        AddMember(group, GameSkeletonConstants::DEFAULT_SCENE_SEQUENCE_WEIGHT);
    }
}

} // namespace Quill::Trellis
