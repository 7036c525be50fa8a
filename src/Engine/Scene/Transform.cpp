/*
 * Stores a placement relative to the parent and works out world matrices only when they are read.
 * Setters write local values and mark this transform and those below it stale; reading a matrix
 * refreshes its ancestors first, then itself. So nothing below a stale transform counts as fresh,
 * and marking stops at the first stale one it meets. World setters convert into the parent's space
 * and end in the local ones.
 */
#include "Engine/Scene/Transform.h"

#include "Engine/Scene/SceneObject.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace Quill::Engine {

QUILL_REGISTER(Transform, Component);

void Transform::Describe(TypeBuilder<Transform>& type) {
    type.Method<&Transform::SetLocalPosition>("SetLocalPosition")
        .Method<&Transform::SetLocalRotation>("SetLocalRotation")
        .Method<&Transform::SetLocalScale>("SetLocalScale")
        .Method<&Transform::SetPosition>("SetPosition");
}

void Transform::SetLocalPosition(Vec3 position) {
    _local.position = position;
    Invalidate();
}

void Transform::SetLocalRotation(Vec3 degrees) {
    _local.rotation = degrees;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    _local.scale = scale;
    Invalidate();
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = ParentTransform();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

// Adds angles axis by axis up the chain: 15 degrees about z under a parent at 30 gives 45.
// `SetRotation` subtracts the same sum.
Vec3 Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->Rotation() + _local.rotation : _local.rotation;
}

void Transform::SetRotation(Vec3 degrees) {
    const Transform* parent = ParentTransform();
    SetLocalRotation(parent ? degrees - parent->Rotation() : degrees);
}

Vec3 Transform::WorldScale() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->WorldScale() * _local.scale : _local.scale;
}

void Transform::SetWorldPose(const Pose& pose) {
    const Transform* parent = ParentTransform();
    const Vec3 inherited = parent ? parent->WorldScale() : Vec3(1.0f);
    Vec3 scale = pose.scale;
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        // A world scale of 6 under an inherited 2 becomes a local 3; under an inherited 0 no local
        // scale could reach it, so the value stays undivided.
        if (inherited[axis] != 0.0f) {
            scale[axis] /= inherited[axis];
        }
    }
    SetLocalScale(scale);
    SetRotation(pose.rotation);
    SetPosition(pose.position);
}

const Matrix& Transform::LocalToWorld() const {
    Matrices& matrices = CachedMatrices();
    if (_isStale) {
        const Transform* parent = ParentTransform();
        matrices.localToWorld = parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
        _isStale = false;
    }
    return matrices.localToWorld;
}

const Matrix& Transform::WorldToLocal() const {
    // Whatever makes the matrix stale makes its inverse stale too.
    if (!_isInverseStale) {
        // The flag is cleared only below, once `LocalToWorld` has made the matrices, so the
        // pointer is set here.
        return _matrices->worldToLocal;
    }
    // A copy, so that the depth filled in below never reaches the cached matrix.
    Matrix matrix = LocalToWorld();
    // Flat things are often given no depth at all, which must not make them impossible to hit.
    if (matrix[2] == Vec4(0.0f)) {
        matrix[2].z = 1.0f;
    }
    Matrix& inverse = _matrices->worldToLocal;
    // A matrix that is still singular, such as one with an x scale of 0, gives all zeros.
    inverse = glm::determinant(matrix) != 0.0f ? glm::inverse(matrix) : Matrix(0.0f);
    _isInverseStale = false;
    return inverse;
}

Transform::Matrices& Transform::CachedMatrices() const {
    if (!_matrices) {
        _matrices = std::make_unique<Matrices>();
    }
    return *_matrices;
}

void Transform::CopyTo(Transform& copy) const {
    copy._local = _local;
}

const Transform* Transform::ParentTransform() const {
    const SceneObject* parent = GetObject()->_parent;
    // A root's parent is the scene's hidden node, which counts as none, so a root's local values
    // are its world values.
    return parent && !parent->_scene ? parent->_transform : nullptr;
}

Matrix Transform::LocalMatrix() const {
    Matrix matrix(1.0f);
    matrix[3] = Vec4(_local.position, 1.0f);
    // Each turn is multiplied on the right, so a point is scaled first, then turned about z, x and
    // y, and moved last.
    for (const int axis : {1, 0, 2}) {
        if (_local.rotation[axis] != 0.0f) {
            Vec3 direction(0.0f);
            direction[axis] = 1.0f;
            matrix = glm::rotate(matrix, glm::radians(_local.rotation[axis]), direction);
        }
    }
    return _local.scale == Vec3(1.0f) ? matrix : glm::scale(matrix, _local.scale);
}

void Transform::Invalidate() {
    // Below a stale transform everything is stale already, and whoever reads one of them will find the change.
    if (_isStale) {
        return;
    }
    if (GetObject()) {
        GetObject()->NotePlacementChange();
    }
    InvalidateTree();
}

void Transform::InvalidateTree() {
    if (std::exchange(_isStale, true)) {
        return;
    }
    _isInverseStale = true;
    // Counts only moves that follow a read of the matrix: three setter calls in a row add at most
    // one.
    ++_moveCount;
    for (SceneObject* child = GetObject()->FirstChild(); child; child = child->NextSibling()) {
        child->_transform->InvalidateTree();
    }
}

} // namespace Quill::Engine
