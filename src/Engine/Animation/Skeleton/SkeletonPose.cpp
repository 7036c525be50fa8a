/*
 * Eases one pose towards another in place, which must have at least as many bones and slots;
 * attachments and order shifts stay as they are.
 */
#include "Engine/Animation/Skeleton/SkeletonPose.h"

#include "Engine/Core/Numeric.h"

#include <cmath>

namespace Quill::Engine {

void SkeletonPose::BlendTowards(const SkeletonPose& other, float share) {
    for (size_t index = 0; index < bones.size(); ++index) {
        BonePose& bone = bones[index];
        const BonePose& target = other.bones[index];
        bone.offset += (target.offset - bone.offset) * share;
        // The remainder lies within -180 to 180: from 350 to 10 degrees it is 20, not -340.
        bone.rotation += std::remainder(target.rotation - bone.rotation, 360.0f) * share;
        bone.scale += (target.scale - bone.scale) * share;
    }
    for (size_t index = 0; index < slots.size(); ++index) {
        slots[index].tint = Lerp(slots[index].tint, other.slots[index].tint, share);
    }
}

} // namespace Quill::Engine
