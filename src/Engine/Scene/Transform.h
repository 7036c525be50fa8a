#pragma once

#include "Engine/Core/BlockPool.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

#include <cstddef>
#include <memory>

namespace Quill::Engine {

/// Where an object is. Rotations are Euler angles in degrees, applied around z, then x, then y; z is the one that
/// turns things on screen, counter-clockwise.
class Transform : public Component {
public:
    struct Pose {
        Vec3 position;
        Vec3 rotation;
        Vec3 scale{1.0f};
    };

    static void Describe(TypeBuilder<Transform>& type);

    Vec3 LocalPosition() const { return _local.position; }
    virtual void SetLocalPosition(Vec3 position);
    Vec3 LocalRotation() const { return _local.rotation; }
    void SetLocalRotation(Vec3 degrees);
    Vec3 LocalScale() const { return _local.scale; }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    void SetPosition(Vec3 position);
    /// The sum of the rotations down to it, which is exact while they share an axis.
    Vec3 Rotation() const;
    void SetRotation(Vec3 degrees);
    /// The product of the scales down to it.
    Vec3 WorldScale() const;

    Pose WorldPose() const { return {Position(), Rotation(), WorldScale()}; }
    void SetWorldPose(const Pose& pose);

    /// Cached until it or an ancestor moves.
    const Matrix& LocalToWorld() const;
    /// Renewed whenever it or an ancestor moves after its matrix was last read; a walk that read it can keep what it
    /// found while this stays the same.
    std::uint64_t MoveCount() const { return _moveCount; }
    /// All zero when a scale of zero has flattened it. Cached as `LocalToWorld` is, since every move to a place in the
    /// world asks the parent for it.
    const Matrix& WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const { return Engine::TransformPoint(LocalToWorld(), local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return Engine::TransformPoint(WorldToLocal(), world); }

protected:
    virtual void CopyTo(Transform& copy) const;

private:
    friend class SceneObject;

    const Transform* ParentTransform() const;
    Matrix LocalMatrix() const;
    void Invalidate();
    void InvalidateTree();

    /// The matrices, worked out before they are read. They have a block of their own, made at the first read:
    /// objects are made and destroyed by the thousand, most are never drawn or hit before they go, and a transform
    /// without them is half the size.
    struct Matrices {
        static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
        static void operator delete(void* memory, std::size_t size) noexcept { BlockPool::Free(memory, size); }

        Matrix localToWorld;
        Matrix worldToLocal;
    };

    Matrices& CachedMatrices() const;

    Pose _local;
    mutable bool _isStale = true;
    /// Stale whenever `_isStale` is, and also until the inverse is first asked for.
    mutable bool _isInverseStale = true;
    mutable std::unique_ptr<Matrices> _matrices;
    std::uint64_t _moveCount = 0;
};

} // namespace Quill::Engine
