#include "Engine/UI/Canvas/Canvas.h"

#include "Engine/Core/Global.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Roster.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Canvas/GraphicRaycaster.h"
#include "Engine/UI/CanvasElement.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/ComponentCast.h"
#include "Engine/UI/PressHold.h"

namespace Quill::Engine {

namespace {

// Whatever wakes on a canvas finds its rectangle at full size.
constexpr int CanvasExecutionOrder = -1000;

/// `open` holds the elements of the objects above, so that the whole walk shares one list.
void PaintSubtree(const SceneObject& object, CanvasPaint paint, std::vector<CanvasElement*>& open) {
    const size_t first = open.size();
    Renderer* joiner = nullptr;
    for (const Ref<Component>& component : object.Components()) {
        if (auto* element = CastByClass<CanvasElement>(*component); element && element->IsEnabled()) {
            element->BeginSubtree(paint);
            open.push_back(element);
        } else if (auto* renderer = CastByClass<Renderer>(*component);
                   renderer && renderer->JoinsCanvas() && renderer->IsEnabled()) {
            joiner = renderer;
        }
    }
    for (size_t index = first; index < open.size(); ++index) {
        open[index]->Paint(paint);
    }
    if (joiner) {
        joiner->DrawOnCanvas(paint.context, paint.tint, paint.displacement);
    }
    for (const SceneObject* child = object.FirstChild(); child; child = child->NextSibling()) {
        if (Canvas::IsDrawnWithParent(*child)) {
            PaintSubtree(*child, paint, open);
        }
    }
    for (; open.size() > first; open.pop_back()) {
        open.back()->EndSubtree(paint);
    }
}

} // namespace

QUILL_REGISTER(Canvas, Drawable);

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Attribute(NeedsRectTransform{})
        .Attribute(ExecutionOrder{CanvasExecutionOrder})
        .Field<&Canvas::_mode>("mode")
        .Field<&Canvas::_camera>("camera")
        .Field<&Canvas::_planeDistance>("planeDistance")
        .Field<&Canvas::_overrideSorting>("overrideSorting")
        .Method<&Canvas::SetMode>("SetMode")
        .Method<&Canvas::SetWorldCamera>("SetWorldCamera")
        .Method<&Canvas::SetOverrideSorting>("SetOverrideSorting");
}

void Canvas::SetMode(CanvasMode mode) {
    _mode = mode;
    GraphicRaycaster::NoteRulesChange();
    GetObject()->NoteStructureChange();
    FitToView();
}

void Canvas::SetWorldCamera(const Handle<Camera>& camera) {
    _camera = camera;
    GraphicRaycaster::NoteRulesChange();
    GetObject()->NoteStructureChange();
    FitToView();
}

void Canvas::SetOverrideSorting(bool overrides) {
    _overrideSorting = overrides;
    // It becomes a step of its own in the drawing order, or part of its parent's again.
    GraphicRaycaster::NoteRulesChange();
    GetObject()->NoteStructureChange();
}

Handle<Camera> Canvas::EventCamera() const {
    return Root().EventCameraAsRoot();
}

Handle<Camera> Canvas::EventCameraAsRoot() const {
    if (_mode == CanvasMode::Overlay) {
        return nullptr;
    }
    return _mode == CanvasMode::World && !_camera ? Camera::Main() : _camera;
}

const Canvas& Canvas::Root() const {
    const Handle<Canvas> enclosing = Enclosing();
    return enclosing ? enclosing->Root() : *this;
}

Rect Canvas::PixelRect() const {
    const Handle<Camera> camera = EventCamera();
    return camera ? camera->PixelRect() : Screen::Frame();
}

float Canvas::ScaleFactor() const {
    return Root().ScaleAsRootFor(PixelRect());
}

float Canvas::ScaleAsRootFor(const Rect& pixels) const {
    const Handle<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFor(pixels.size) : 1.0f;
}

bool Canvas::DrawsItself() const {
    if (!_overrideSorting && !IsRoot()) {
        return false;
    }
    for (const Canvas* canvas = this; canvas; canvas = canvas->Enclosing().Get()) {
        if (!canvas->IsEnabled()) {
            return false;
        }
    }
    return true;
}

bool Canvas::IsDrawnWithParent(const SceneObject& child) {
    if (!child.IsActiveSelf()) {
        return false;
    }
    const Handle<Canvas> canvas = child.GetComponent<Canvas>();
    return !canvas || (canvas->IsEnabled() && !canvas->_overrideSorting);
}

const RaycastTargets& Canvas::RaycastTargets() {
    _raycastTargets.Refresh(*this);
    return _raycastTargets;
}

void Canvas::FitToView() {
    if (!GetObject()->IsActiveInHierarchy()) {
        return;
    }
    // This runs on every frame, and finding the root, the scaler and the pose costs far more than seeing that nothing
    // they follow from has changed.
    if (_fitted && *_fitted == CurrentFitInputs()) {
        return;
    }
    Fit();
    _fitted = CurrentFitInputs();
}

Canvas::FitInputs Canvas::CurrentFitInputs() const {
    // Matrices read, so that a later move shows in their counts.
    const RectTransform& rectangle = *GetRectTransform();
    rectangle.LocalToWorld();
    FitInputs inputs{.rulesStamp = GraphicRaycaster::RulesStamp(),
                     .structureStamp = GetObject()->StructureStamp(),
                     .mode = _mode,
                     .planeDistance = _planeDistance,
                     .screenSize = Screen::Size(),
                     .moveCount = rectangle.MoveCount(),
                     .rectangle = rectangle.LocalRect()};
    if (const Camera* camera = _camera.Get()) {
        const Transform& placement = *camera->GetTransform();
        placement.LocalToWorld();
        inputs.camera = camera;
        inputs.cameraMoveCount = placement.MoveCount();
        inputs.viewport = camera->Viewport();
        inputs.isOrthographic = camera->IsOrthographic();
        inputs.orthographicSize = camera->OrthographicSize();
        inputs.fieldOfView = camera->FieldOfView();
    }
    return inputs;
}

void Canvas::Fit() {
    if (!IsRoot() || _mode == CanvasMode::World) {
        RestoreOwnPlacement();
        return;
    }
    RememberOwnPlacement();

    // This runs on every frame, so the camera, its pixels and the scale are each worked out once, as the root that
    // this canvas is, without looking for its root again.
    const Handle<Camera> camera = EventCameraAsRoot();
    const Rect pixels = camera ? camera->PixelRect() : Screen::Frame();
    const Handle<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    const bool scaled = scaler && scaler->IsEnabled();
    const float scale = scaled ? scaler->ScaleFor(pixels.size) : 1.0f;
    RectTransform& rectangle = *GetRectTransform();
    const Vec2 size = scaled ? scaler->SizeFor(pixels.size) : pixels.size;
    if (rectangle.Size() != size || rectangle.Pivot() != Vec2(0.5f)) {
        rectangle.SetPivot(Vec2(0.5f));
        rectangle.SetSize(size);
    }
    // Placing it anew would have every matrix below it worked out again.
    const Transform::Pose wanted = PoseInView(camera, pixels, scale);
    const Transform::Pose pose = rectangle.WorldPose();
    if (pose.position != wanted.position || pose.rotation != wanted.rotation || pose.scale != wanted.scale) {
        rectangle.SetWorldPose(wanted);
    }
}

bool Canvas::IsOverlay() const {
    return Mode() != CanvasMode::World && !EventCamera();
}

bool Canvas::IsSeenBy(const Camera& camera) const {
    return Mode() == CanvasMode::World ? Drawable::IsSeenBy(camera) : WorldCamera() == &camera;
}

void Canvas::Draw(DrawContext& context) {
    if (DrawsItself()) {
        const float alpha = CanvasGroup::EffectOn(GetObject()->ParentNode()).alpha;
        std::vector<CanvasElement*> open;
        PaintSubtree(*GetObject(), {.context = context, .tint = Color::White().WithAlpha(alpha)}, open);
    }
}

void Canvas::OnAwake() {
    // Even disabled, it encloses the canvases below it.
    GraphicRaycaster::NoteRulesChange();
    // A hidden canvas keeps its size too: lists on it lay themselves out before it is shown.
    Screen::Resized().Subscribe(this, &Canvas::FitToView);
    Global<FrameLoop>().On(FramePhase::Layout).Subscribe(this, &Canvas::FitToView);
    FitToView();
}

Handle<Canvas> Canvas::ScreenOf(Handle<SceneObject> object) {
    for (; object; object = object->Parent()) {
        const Handle<Canvas> canvas = object->GetComponent<Canvas>();
        if (canvas && (canvas->IsRoot() || canvas->OverridesSorting())) {
            return canvas;
        }
    }
    return nullptr;
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    Roster<Canvas>::Join(*this);
    GraphicRaycaster::NoteRulesChange();
    FitToView();
    // A window or screen of its own has come, which is what a tap's work may have been waiting to show.
    if (IsRoot() || _overrideSorting) {
        PressHold::NoteCanvasShown(GetObject());
    }
}

void Canvas::OnDisable() {
    Roster<Canvas>::Leave(*this);
    GraphicRaycaster::NoteRulesChange();
    Drawable::OnDisable();
}

void Canvas::OnParentChanged() {
    // It may be nested in another canvas now, or no longer, or under other raycasters and groups.
    GraphicRaycaster::NoteRulesChange();
    FitToView();
}

Handle<Canvas> Canvas::Enclosing() const {
    const SceneObject* parent = GetObject()->ParentNode();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

Transform::Pose Canvas::PoseInView(const Handle<Camera>& camera, const Rect& pixels, float scale) const {
    if (!camera) {
        return {.position = Vec3(pixels.Center(), 0.0f), .scale = Vec3(scale)};
    }
    const Vec3 center = camera->ScreenToWorldPoint({pixels.Center(), _planeDistance});
    const float unitsPerPixel = 2.0f * camera->HalfViewAt(_planeDistance).y / pixels.Height();
    return {center, camera->GetTransform()->Rotation(), Vec3(scale * unitsPerPixel)};
}

void Canvas::RememberOwnPlacement() {
    if (_ownPlacement) {
        return;
    }
    const RectTransform& rectangle = *GetRectTransform();
    _ownPlacement = {{rectangle.LocalPosition(), rectangle.LocalRotation(), rectangle.LocalScale()},
                     rectangle.Pivot(),
                     rectangle.OffsetMin(),
                     rectangle.OffsetMax()};
}

void Canvas::RestoreOwnPlacement() {
    const std::optional<OwnPlacement> own = std::exchange(_ownPlacement, std::nullopt);
    if (!own) {
        return;
    }
    RectTransform& rectangle = *GetRectTransform();
    rectangle.SetLocalPosition(own->pose.position);
    rectangle.SetLocalRotation(own->pose.rotation);
    rectangle.SetLocalScale(own->pose.scale);
    rectangle.SetPivot(own->pivot);
    rectangle.SetOffsets(own->offsetMin, own->offsetMax);
}

} // namespace Quill::Engine
