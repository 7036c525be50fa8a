#pragma once

#include "Engine/Events/Event.h"
#include "Engine/Input/ConvexShape.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Quill::Engine {

/// An area of the world that overlap queries find while it is active and enabled. Its depth is its object's z.
class Collider2D : public Component {
public:
    static void Describe(TypeBuilder<Collider2D>& type);

    /// In world space, where its object stands at this moment.
    virtual ConvexShape Shape() const = 0;

    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; }

    /// Emits the other collider when the two begin to overlap, provided that one of them is a trigger.
    Observable<Handle<Collider2D>> TriggerEntered() const { return _onTriggerEnter; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Takes a point given from the collider's offset.
    Vec2 ToWorld(Vec2 point) const;
    Vec2 AbsoluteScale() const;

private:
    friend class ColliderWorld;

    Vec2 _offset;
    bool _isTrigger = false;
    Event<Handle<Collider2D>> _onTriggerEnter;
    std::vector<Handle<Collider2D>> _contacts;
};

/// A rectangle, which turns with its object.
class BoxCollider2D final : public Collider2D {
public:
    static void Describe(TypeBuilder<BoxCollider2D>& type);

    ConvexShape Shape() const override;

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }

private:
    Vec2 _size{1.0f};
};

/// A circle. It stays round, and takes the larger of its object's two scales.
class CircleCollider2D final : public Collider2D {
public:
    static void Describe(TypeBuilder<CircleCollider2D>& type);

    ConvexShape Shape() const override;

    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

private:
    float _radius = 0.5f;
};

/// A rectangle with two round ends.
class CapsuleCollider2D final : public Collider2D {
public:
    static void Describe(TypeBuilder<CapsuleCollider2D>& type);

    ConvexShape Shape() const override;

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }
    CapsuleDirection Direction() const { return _direction; }

private:
    Vec2 _size{0.5f, 1.0f};
    CapsuleDirection _direction = CapsuleDirection::Vertical;
};

/// A convex outline of three to eight points. Several of them make up any other.
class PolygonCollider2D final : public Collider2D {
public:
    static void Describe(TypeBuilder<PolygonCollider2D>& type);

    ConvexShape Shape() const override;

private:
    void CheckPoints();

    std::vector<Vec2> _points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.0f, 0.5f}};
};

} // namespace Quill::Engine
