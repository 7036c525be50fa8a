#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace Quill::Engine {

/// How far a bone is from where it was drawn, in pixels of the drawing with y upward.
struct BonePose {
    Vec2 offset;
    /// Degrees, anticlockwise.
    float rotation = 0.0f;
    Vec2 scale{1.0f, 1.0f};
};

/// What a slot shows.
struct SlotPose {
    static constexpr int NoAttachment = -1;

    Color tint;
    /// An index into `SkeletonLayout::attachmentKeys`. The skin decides what that looks like.
    int attachment = NoAttachment;
    /// How many places the slot has moved forward in the drawing order.
    int orderShift = 0;
};

/// Everything about a skeleton that clips can change.
struct SkeletonPose {
    /// Moves every continuous value the given share of the way to `other`. Bones turn the shorter way round.
    void BlendTowards(const SkeletonPose& other, float share);

    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;
};

} // namespace Quill::Engine
