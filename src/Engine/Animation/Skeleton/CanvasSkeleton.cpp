/*
 * Draws an animated skeleton on a canvas by filling the mesh of a graphic with its pose.
 * `AnimatedSkeleton` drives the pose, `MeshGraphic` supplies the mesh, and the overrides here join
 * the two. Drawing and the fitting of the rectangle share one scale, so the two agree in size.
 */
#include "Engine/Animation/Skeleton/CanvasSkeleton.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/RectTransform.h"

namespace Quill::Engine {

QUILL_REGISTER(CanvasSkeleton, MeshGraphic);

namespace {

constexpr float CanvasUnitsPerWorldUnit = 100.0f;

} // namespace

CanvasSkeleton::CanvasSkeleton() {
    SetMesh(New<Mesh>());
}

void CanvasSkeleton::Describe(TypeBuilder<CanvasSkeleton>& type) {
    type.Base<AnimatedSkeleton>()
        .Field<&CanvasSkeleton::_isFrozen>("frozen")
        .Method<&CanvasSkeleton::SetFrozen>("SetFrozen")
        .Method<&CanvasSkeleton::MatchRectToBounds>("MatchRectToBounds");
}

void CanvasSkeleton::SetFrozen(bool isFrozen) {
    _isFrozen = isFrozen;
    ForgetMovement();
}

bool CanvasSkeleton::MatchRectToBounds() {
    const Ref<Skeleton> skeleton = GetSkeleton();
    const Rect bounds = skeleton ? skeleton->Bounds() : Rect();
    if (bounds.Width() <= 0.0f || bounds.Height() <= 0.0f) {
        return false;
    }
    // An empty bound has returned by now, as the pivot divides by the size. Bounds from (-50, 0),
    // sized 100 by 200, give the pivot (0.5, 0): the share of the rectangle at which the
    // skeleton's origin lies.
    GetRectTransform()->SetSize(bounds.size * UnitsPerPixel());
    GetRectTransform()->SetPivot(-bounds.position / bounds.size);
    return true;
}

void CanvasSkeleton::Update() {
    if (!_isFrozen) {
        AnimatedSkeleton::Update();
    }
}

void CanvasSkeleton::LateUpdate() {
    if (!_isFrozen) {
        AnimatedSkeleton::LateUpdate();
    }
}

void CanvasSkeleton::OnAwake() {
    MeshGraphic::OnAwake();
    BuildIfNeeded();
}

void CanvasSkeleton::OnEnable() {
    MeshGraphic::OnEnable();
    ForgetMovement();
}

float CanvasSkeleton::UnitsPerPixel() const {
    // A data scale of 0.01 makes one pixel one canvas unit.
    return Data() ? Data()->Scale() * CanvasUnitsPerWorldUnit : 0.0f;
}

void CanvasSkeleton::ShowPose(const Skeleton& skeleton) {
    GetMesh()->Clear();
    skeleton.AddTo(*GetMesh(), skeleton.DrawOrder(), UnitsPerPixel());
    _meshUpdated.Raise();
}

} // namespace Quill::Engine
