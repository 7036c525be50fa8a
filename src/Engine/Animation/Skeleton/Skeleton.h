#pragma once

#include "Engine/Animation/Skeleton/SkeletonData.h"
#include "Engine/Animation/Skeleton/SkeletonPose.h"
#include "Engine/Animation/Skeleton/SkeletonSkin.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Quill::Engine {

class Mesh;

/// One living figure: its pose and skin, and where its bones have ended up.
///
/// Positions are pixels of the drawing, from the figure's origin and with y upward.
class Skeleton final : public Object {
public:
    explicit Skeleton(Ref<SkeletonData> data);

    const Ref<SkeletonData>& Data() const { return _data; }

    SkeletonPose& Pose() { return _pose; }
    const SkeletonPose& Pose() const { return _pose; }
    void SetToSetupPose();
    void SetSlotsToSetupPose();

    /// None while the figure wears only its default skin.
    const Ref<SkeletonSkin>& Skin() const { return _skin; }
    void SetSkin(Ref<SkeletonSkin> skin) { _skin = std::move(skin); }

    /// Throws `ArgumentError` for a name that the data lacks.
    void SetSkin(std::string_view name);

    /// What a slot would hold under that name in the current skin; none if there is no such thing.
    SkeletonAttachment* FindAttachment(int slot, std::string_view name) const;

    /// What a slot holds now.
    SkeletonAttachment* ShownAttachment(int slot) const;

    /// Tells the springs that the whole figure has been moved, and turned about its origin.
    void Carry(Vec2 distance, float degrees);

    /// Places the bones as the pose says, and lets the springs swing for that long.
    void PlaceBones(float seconds = 0.0f);

    Vec2 BonePosition(int bone) const;
    Vec2 PointPosition(int slot, const SkeletonAttachment& point) const;

    /// The smallest rectangle around the pictures that show.
    Rect Bounds() const;

    /// The slots from back to front, as of the last `PlaceBones`.
    std::span<const int> DrawOrder() const { return {_drawOrder.data(), _drawOrder.size()}; }

    /// Adds the pictures of those slots, at `scale` units to the pixel.
    void AddTo(Mesh& mesh, std::span<const int> slots, float scale) const;

private:
    /// A bone's axes and joint.
    struct Placement {
        Vec2 Apply(Vec2 point) const { return axes * point + position; }

        glm::mat2 axes{1.0f};
        Vec2 position;
    };

    /// How far the tip of a springy bone trails behind where the pose wants it.
    struct Swing {
        Vec2 restingTip;
        Vec2 lag;
        Vec2 velocity;
        bool hasStarted = false;
    };

    /// A bone's turn as last worked out. Most bones hold theirs from one frame to the next, and the sine and cosine are
    /// the dearest step of placing one; the angle is compared bit for bit, so that -0 is not taken for 0.
    struct Turn {
        uint32_t degreeBits = 0;
        bool isKnown = false;
        glm::mat2 axes{1.0f};
    };

    SkeletonAttachment* Resolve(int key) const;
    const glm::mat2& TurnOf(size_t bone, float degrees);
    void SwingBone(size_t bone, float seconds);
    void SortSlots();
    const SkeletonAttachment* VisiblePicture(int slot) const;
    std::array<Vec2, 4> CornersOf(int slot, const SkeletonAttachment& picture) const;

    Ref<SkeletonData> _data;
    Ref<SkeletonSkin> _skin;
    SkeletonPose _pose;
    std::vector<Placement> _placements;
    std::vector<Swing> _swings;
    std::vector<Turn> _turns;
    std::vector<int> _drawOrder;
};

} // namespace Quill::Engine
