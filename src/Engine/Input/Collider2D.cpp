/*
 * Describes the 2D colliders' fields and builds their world-space outlines on demand. Enabling a
 * collider enters it in ColliderWorld, which calls Shape whenever a query or trigger check needs
 * it; no outline is cached, so a moved object needs no update. The outlines are placed through
 * ToWorld, which applies offset and transform. Polygon points are checked after loading, and Shape
 * relies on that check.
 */
#include "Engine/Input/Collider2D.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Input/ColliderWorld.h"
#include "Engine/Scene/Transform.h"

#include <algorithm>
#include <array>

namespace Quill::Engine {

namespace {

// Tests the points against the line through each edge, the closing one included, and wants them on
// one side only. Either winding passes. Points all on one line fail, since neither flag is set.
// The list must not be empty, because of back().
bool IsConvexOutline(const std::vector<Vec2>& points) {
    bool hasPointOnLeft = false;
    bool hasPointOnRight = false;
    Vec2 start = points.back();
    for (const Vec2 end : points) {
        for (const Vec2 point : points) {
            const float side = (end.x - start.x) * (point.y - start.y) - (end.y - start.y) * (point.x - start.x);
            hasPointOnLeft |= side > 0.0f;
            hasPointOnRight |= side < 0.0f;
        }
        start = end;
    }
    return hasPointOnLeft != hasPointOnRight;
}

} // namespace

QUILL_REGISTER(Collider2D, Component);
QUILL_REGISTER(BoxCollider2D, Collider2D);
QUILL_REGISTER(CircleCollider2D, Collider2D);
QUILL_REGISTER(CapsuleCollider2D, Collider2D);
QUILL_REGISTER(PolygonCollider2D, Collider2D);

void Collider2D::Describe(TypeBuilder<Collider2D>& type) {
    type.Field<&Collider2D::_offset>("offset")
        .Field<&Collider2D::_isTrigger>("isTrigger")
        .Field<&Collider2D::_onTriggerEnter>("onTriggerEnter")
        .Method<&Collider2D::SetOffset>("SetOffset");
}

void Collider2D::OnEnable() {
    Global<ColliderWorld>().Add(*this);
}

void Collider2D::OnDisable() {
    Global<ColliderWorld>().Remove(*this);
    // With the contacts forgotten, an overlap that still holds when the collider is enabled again
    // counts as new.
    _contacts.clear();
}

Vec2 Collider2D::ToWorld(Vec2 point) const {
    return GetTransform()->TransformPoint(Vec3(_offset + point, 0.0f));
}

Vec2 Collider2D::AbsoluteScale() const {
    return glm::abs(Vec2(GetTransform()->WorldScale()));
}

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& type) {
    type.Field<&BoxCollider2D::_size>("size").Method<&BoxCollider2D::SetSize>("SetSize");
}

ConvexShape BoxCollider2D::Shape() const {
    const Vec2 half = _size / 2.0f;
    return ConvexShape(
        std::array{ToWorld(-half), ToWorld({half.x, -half.y}), ToWorld(half), ToWorld({-half.x, half.y})});
}

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& type) {
    type.Field<&CircleCollider2D::_radius>("radius").Method<&CircleCollider2D::SetRadius>("SetRadius");
}

ConvexShape CircleCollider2D::Shape() const {
    const Vec2 scale = AbsoluteScale();
    // A radius of 0.5 under a scale of (2, -3) becomes 1.5.
    return ConvexShape::Circle(ToWorld({}), _radius * std::max(scale.x, scale.y));
}

void CapsuleCollider2D::Describe(TypeBuilder<CapsuleCollider2D>& type) {
    type.Field<&CapsuleCollider2D::_size>("size")
        .Field<&CapsuleCollider2D::_direction>("direction")
        .Method<&CapsuleCollider2D::SetSize>("SetSize");
}

ConvexShape CapsuleCollider2D::Shape() const {
    // Built from a size and an angle instead of transformed corners, so scale and rotation are
    // passed in separately.
    return ConvexShape::Capsule(ToWorld({}), _size * AbsoluteScale(), _direction, GetTransform()->Rotation().z);
}

void PolygonCollider2D::Describe(TypeBuilder<PolygonCollider2D>& type) {
    type.Field<&PolygonCollider2D::_points>("points").AfterLoad<&PolygonCollider2D::CheckPoints>();
}

ConvexShape PolygonCollider2D::Shape() const {
    std::array<Vec2, ConvexShape::MaxCorners> corners;
    std::ranges::transform(_points, corners.begin(), [this](Vec2 point) { return ToWorld(point); });
    return ConvexShape(std::span(corners).first(_points.size()));
}

void PolygonCollider2D::CheckPoints() {
    // The count is tested first, so the outline test never gets an empty list.
    if (_points.size() < 3 || _points.size() > ConvexShape::MaxCorners || !IsConvexOutline(_points)) {
        // A single point replaces the outline before the throw, so Shape still has a corner count
        // that fits its array.
        _points = {Vec2()};
        throw FormatError("A polygon collider needs a convex outline of 3 to 8 points.");
    }
}

} // namespace Quill::Engine
