#pragma once

#include "Engine/Core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quill::Engine {

/// Makes a bone trail behind its own movement and swing back, as a tail or the tip of a hat does.
struct SkeletonSpring {
    /// The far end, seen from the joint.
    Vec2 tip;
    float stiffness = 0.0f;
    float damping = 0.0f;
};

/// A joint of a figure.
struct SkeletonBone {
    std::string name;
    /// An earlier bone; none for the root.
    std::optional<int> parent;
    /// Seen from the parent's joint.
    Vec2 position;
    std::optional<SkeletonSpring> spring;
};

/// A place in the drawing order that follows a bone and holds one attachment at a time.
struct SkeletonSlot {
    std::string name;
    int bone = 0;
};

/// Something that a slot can hold. Clips choose between these, and skins say what each looks like.
struct AttachmentKey {
    int slot = 0;
    std::string name;
};

/// How a figure is put together. Everything else names its bones, slots and attachments by their indices here.
struct SkeletonLayout {
    std::optional<int> FindBone(std::string_view name) const;
    std::optional<int> FindSlot(std::string_view name) const;
    std::optional<int> FindAttachmentKey(int slot, std::string_view name) const;

    // These throw `FormatError`, with the nearest name, in place of giving nothing.
    int RequireBone(std::string_view name) const;
    int RequireSlot(std::string_view name) const;
    int RequireAttachmentKey(int slot, std::string_view name) const;

    std::vector<SkeletonBone> bones;
    /// From back to front.
    std::vector<SkeletonSlot> slots;
    std::vector<AttachmentKey> attachmentKeys;
};

} // namespace Quill::Engine
