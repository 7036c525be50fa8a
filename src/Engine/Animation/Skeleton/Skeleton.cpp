/*
 * Holds the pose of one figure over its data, and turns it into quads for a mesh. `PlaceBones`
 * works out the bones' placements from the pose, lets springs swing, and sorts the slots.
 * Positions, bounds and quads are read from these results, so a changed bone or order shift shows
 * only after the next `PlaceBones`. Attachments and tints are read straight from the pose and show
 * without it.
 */
#include "Engine/Animation/Skeleton/Skeleton.h"

#include "Engine/Graphics/Mesh.h"
#include "Engine/Graphics/Texture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

namespace Quill::Engine {

namespace {

// Springs are integrated in short steps, and sit out most of a long frame, so that they cannot blow up.
constexpr float SpringStepSeconds = 1.0f / 120.0f;
constexpr float LongestSpringFrame = 0.1f;

// As a share of the bone's length. A figure that is put somewhere else must not wrap its tail round itself.
constexpr float LongestSpringLag = 0.6f;

// GLM takes a matrix column by column: 90 degrees gives the axes (0, 1) and (-1, 0).
glm::mat2 TurnedAxes(float radians) {
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine, sine, -sine, cosine};
}

} // namespace

// The other arrays take their sizes from `_pose`, so it has to be declared before them in the
// class.
Skeleton::Skeleton(Ref<SkeletonData> data)
    : _data(std::move(data)),
      _pose(_data->SetupPose()),
      _placements(_pose.bones.size()),
      _swings(_pose.bones.size()),
      _turns(_pose.bones.size()),
      _drawOrder(_pose.slots.size()) {
    PlaceBones();
}

void Skeleton::SetToSetupPose() {
    _pose = _data->SetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    _pose.slots = _data->SetupPose().slots;
}

// The pose holds keys, not attachments, so another skin changes the look without touching the
// pose.
void Skeleton::SetSkin(std::string_view name) {
    _skin = _data->GetSkin(name);
}

SkeletonAttachment* Skeleton::FindAttachment(int slot, std::string_view name) const {
    return Resolve(_data->Layout().FindAttachmentKey(slot, name).value_or(SlotPose::NoAttachment));
}

SkeletonAttachment* Skeleton::ShownAttachment(int slot) const {
    return Resolve(_pose.slots.at(slot).attachment);
}

SkeletonAttachment* Skeleton::Resolve(int key) const {
    // A skin need not hold every key: what it lacks comes from the default skin.
    SkeletonAttachment* worn = _skin ? _skin->Find(key) : nullptr;
    return worn ? worn : _data->DefaultSkin()->Find(key);
}

// Tells the springs that the whole figure has moved, which its own pose cannot show. The last tips
// are re-expressed in the moved figure's axes, turn first, so `distance` is measured along the
// axes after the turn. Carried by (10, 0) without a turn, a still bone finds its last tip 10
// behind, and its lag changes by -10 in x.
void Skeleton::Carry(Vec2 distance, float degrees) {
    const glm::mat2 turnBack = TurnedAxes(glm::radians(-degrees));
    for (Swing& swing : _swings) {
        swing.restingTip = turnBack * swing.restingTip - distance;
    }
}

// One pass is enough only because a parent stands before its children in the list: its placement
// must be this frame's when they read it. The stretch is applied first, along the bone's own axes,
// then its turn, then the parent's axes.
void Skeleton::PlaceBones(float seconds) {
    const std::vector<SkeletonBone>& bones = _data->Layout().bones;
    for (size_t index = 0; index < bones.size(); ++index) {
        const SkeletonBone& bone = bones[index];
        const BonePose& pose = _pose.bones[index];
        const Placement parent = bone.parent ? _placements[*bone.parent] : Placement();
        const glm::mat2 stretch(pose.scale.x, 0.0f, 0.0f, pose.scale.y);
        _placements[index].axes = parent.axes * TurnOf(index, pose.rotation) * stretch;
        _placements[index].position = parent.Apply(bone.position + pose.offset);
        // Swung before any child is placed, so that the children follow the swing.
        if (bone.spring) {
            SwingBone(index, seconds);
        }
    }
    SortSlots();
}

// Keeps the last turn of each bone, which saves the sine and cosine while its rotation stands
// still. Comparing bits lets even a NaN match itself. The reference holds until the next call for
// the same bone.
const glm::mat2& Skeleton::TurnOf(size_t bone, float degrees) {
    Turn& turn = _turns[bone];
    const auto bits = std::bit_cast<uint32_t>(degrees);
    if (!turn.isKnown || turn.degreeBits != bits) {
        turn = {bits, true, TurnedAxes(glm::radians(degrees))};
    }
    return turn.axes;
}

// The lag is how far the swung tip is from where the pose puts it. With zero seconds the lag still
// takes up the movement, but the spring does not pull.
void Skeleton::SwingBone(size_t bone, float seconds) {
    const SkeletonSpring& spring = *_data->Layout().bones[bone].spring;
    Placement& placement = _placements[bone];
    Swing& swing = _swings[bone];

    const Vec2 reach = placement.axes * spring.tip;
    const Vec2 tip = placement.position + reach;
    // The first time there is no earlier tip to compare with. Later, a tip that goes from (5, 0)
    // to (7, 0) changes the lag by (-2, 0), which leaves the swung tip where it was until the
    // spring pulls it along.
    if (swing.hasStarted) {
        swing.lag -= tip - swing.restingTip;
    }
    swing.restingTip = tip;
    swing.hasStarted = true;

    const float longestLag = glm::length(reach) * LongestSpringLag;
    // A reach of 50 allows a lag of 30. Passing this test also means that the lag is not zero,
    // which `normalize` needs.
    if (glm::length(swing.lag) > longestLag) {
        swing.lag = glm::normalize(swing.lag) * longestLag;
    }
    // A frame of 0.02 s runs as two whole steps and a last one of about 0.0033 s.
    for (float left = std::min(seconds, LongestSpringFrame); left > 0.0f; left -= SpringStepSeconds) {
        const float step = std::min(left, SpringStepSeconds);
        // Damping divides, so however strong it is, it slows the velocity without reversing it.
        // The lag then moves by the new velocity, not the old one.
        swing.velocity = (swing.velocity - swing.lag * spring.stiffness * step) / (1.0f + spring.damping * step);
        swing.lag += swing.velocity * step;
    }

    const Vec2 swung = reach + swing.lag;
    // The signed angle from the posed reach to the swung one: a reach of (10, 0) with a lag of (0,
    // 6) turns the bone by about 31 degrees. Only the angle is used, so a spring never stretches
    // its bone.
    const float angle = std::atan2(reach.x * swung.y - reach.y * swung.x, glm::dot(reach, swung));
    placement.axes = TurnedAxes(angle) * placement.axes;
}

void Skeleton::SortSlots() {
    std::iota(_drawOrder.begin(), _drawOrder.end(), 0);
    // Most poses shift no slot, and then the slots are drawn in their own order: no need to sort on every frame.
    if (std::ranges::all_of(_pose.slots, [](const auto& slot) { return slot.orderShift == 0; })) {
        return;
    }
    // The shift settles a tie, so that a slot which moves onto another's place passes it.
    std::ranges::sort(_drawOrder, {}, [this](int slot) {
        // Of three slots, slot 0 shifted by 2 gets (2, 2) against slot 2's (2, 0), and the order
        // is 1, 2, 0. Slot 2 shifted by -2 gets (0, -2) against slot 0's (0, 0), and the order is
        // 2, 0, 1.
        const int shift = _pose.slots[slot].orderShift;
        return std::pair(slot + shift, shift);
    });
}

Vec2 Skeleton::BonePosition(int bone) const {
    return _placements.at(bone).position;
}

Vec2 Skeleton::PointPosition(int slot, const SkeletonAttachment& point) const {
    return _placements.at(_data->Layout().slots.at(slot).bone).Apply(point.area.position);
}

const SkeletonAttachment* Skeleton::VisiblePicture(int slot) const {
    const SkeletonAttachment* attachment = ShownAttachment(slot);
    if (!attachment || attachment->IsPoint()) {
        return nullptr;
    }
    // Either alpha at zero hides the picture, which leaves it out of the bounds as well as the
    // mesh.
    return attachment->color.a * _pose.slots[slot].tint.a > 0.0f ? attachment : nullptr;
}

std::array<Vec2, 4> Skeleton::CornersOf(int slot, const SkeletonAttachment& picture) const {
    const Placement& bone = _placements[_data->Layout().slots[slot].bone];
    const Vec2 min = picture.area.Min();
    const Vec2 max = picture.area.Max();
    // The corners go round the picture, and are placed one by one because a turned bone tilts the
    // rectangle.
    return {bone.Apply(min), bone.Apply({max.x, min.y}), bone.Apply(max), bone.Apply({min.x, max.y})};
}

Rect Skeleton::Bounds() const {
    // The limits start inside out, so the first corner sets both. If they are still so at the end,
    // nothing is visible and the rectangle is empty.
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const int slot : _drawOrder) {
        if (const SkeletonAttachment* picture = VisiblePicture(slot)) {
            for (const Vec2 corner : CornersOf(slot, *picture)) {
                min = glm::min(min, corner);
                max = glm::max(max, corner);
            }
        }
    }
    return min.x <= max.x ? Rect::FromCorners(min, max) : Rect();
}

void Skeleton::AddTo(Mesh& mesh, std::span<const int> slots, float scale) const {
    // Every figure on the floor fills its mesh anew on every frame: the mesh makes room for all its pictures at once,
    // and a colour is only turned into bytes when it differs from the picture's before, which in most figures it never
    // does.
    Mesh::QuadFiller quads(mesh, slots.size());
    // Empty at first, so the first visible picture always fills `bytes`.
    std::optional<Color> lastColor;
    Color32 bytes;
    for (const int slot : slots) {
        const SkeletonAttachment* picture = VisiblePicture(slot);
        if (!picture) {
            continue;
        }
        const Color color = picture->color * _pose.slots[slot].tint;
        if (color != lastColor) {
            bytes = Color32::From(color);
            lastColor = color;
        }
        const std::array<Vec2, 4> corners = CornersOf(slot, *picture);
        quads.Add(picture->texture, picture->blend,
                  {Vec3(corners[0] * scale, 0.0f), Vec3(corners[1] * scale, 0.0f), Vec3(corners[2] * scale, 0.0f),
                   Vec3(corners[3] * scale, 0.0f)},
                  bytes);
    }
}

} // namespace Quill::Engine
