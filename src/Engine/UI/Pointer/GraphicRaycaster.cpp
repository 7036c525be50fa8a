#include "Engine/UI/Pointer/GraphicRaycaster.h"

#include "Engine/Core/Global.h"
#include "Engine/Graphics/DrawOrder.h"
#include "Engine/Graphics/Roster.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"

#include <algorithm>
#include <span>

namespace Quill::Engine {

namespace {

/// A camera as a look-up saw it: if any of this changes, the same screen point may meet other things.
struct CameraView {
    const Camera* camera = nullptr;
    std::uint64_t moveCount = 0;
    Rect viewport;
    float depth = 0.0f;
    bool isOrthographic = false;
    float orthographicSize = 0.0f;
    float fieldOfView = 0.0f;
    CameraType type = CameraType::Base;
    size_t stackSize = 0;

    static CameraView Of(const Camera* camera) {
        if (!camera) {
            return {};
        }
        // Read, so that a later move of the camera shows in its count.
        camera->GetTransform()->LocalToWorld();
        return {camera,
                camera->GetTransform()->MoveCount(),
                camera->Viewport(),
                camera->Depth(),
                camera->IsOrthographic(),
                camera->OrthographicSize(),
                camera->FieldOfView(),
                camera->Type(),
                camera->Stack().size()};
    }

    bool operator==(const CameraView&) const = default;
};

/// An enabled canvas as a look-up saw it. While its tree has not moved, nor it or its camera, and nothing anywhere has
/// changed in structure, the same point hits the same things.
struct CanvasView {
    Canvas* canvas = nullptr;
    std::uint64_t placementStamp = 0;
    std::uint64_t moveCount = 0;
    CameraView camera;

    static CanvasView Of(Canvas& canvas, const Camera* camera) {
        // Read, so that a move above the canvas shows in its count.
        canvas.GetTransform()->LocalToWorld();
        return {&canvas, canvas.GetObject()->PlacementStamp(), canvas.GetTransform()->MoveCount(),
                CameraView::Of(camera)};
    }

    bool IsCurrent() const { return *this == Of(*canvas, camera.camera); }

    bool operator==(const CanvasView&) const = default;
};

/// The hits on one step of the drawing order, back to front.
struct CanvasHits {
    const Canvas* canvas = nullptr;
    std::vector<RaycastResult> results;
};

/// The last look-up and what it found, kept for the next: a pointer is looked up on every frame, even at rest.
struct RaycastMemo {
    bool isSet = false;
    Vec2 screenPoint;
    Vec2 screenSize;
    std::uint64_t structureStamp = 0;
    std::vector<CanvasView> canvases;
    std::vector<RaycastResult> results;
    /// The steps of the last search, kept with their room for the next.
    std::vector<CanvasHits> steps;

    bool Holds(Vec2 point) const {
        return isSet && point == screenPoint && structureStamp == SceneObject::LatestStructureStamp() &&
               screenSize == Screen::Size() && std::ranges::all_of(canvases, &CanvasView::IsCurrent);
    }
};

bool IsInView(const Canvas& canvas, const Handle<Camera>& camera, Vec2 screenPoint) {
    if (!camera) {
        return canvas.IsOverlay();
    }
    const std::vector<Handle<Camera>> cameras = Camera::InDrawingOrder();
    return std::ranges::find(cameras, camera) != cameras.end() && camera->PixelRect().Contains(screenPoint);
}

void SortBackToFront(std::span<CanvasHits> hits) {
    DrawOrder order;
    std::vector<Handle<Drawable>> sequence;
    std::vector<Handle<Camera>> passes = Camera::InDrawingOrder();
    passes.emplace_back();
    for (const Handle<Camera>& camera : passes) {
        const std::vector<Handle<Drawable>> pass = order.For(camera.Get());
        sequence.insert(sequence.end(), pass.begin(), pass.end());
    }
    std::ranges::stable_sort(hits, {}, [&sequence](const CanvasHits& step) {
        return std::find(sequence.begin(), sequence.end(), step.canvas) - sequence.begin();
    });
}

/// Searches every canvas that draws itself, and notes in the memo what the search depended on.
void FindHits(Vec2 screenPoint, RaycastMemo& memo) {
    memo.isSet = true;
    memo.screenPoint = screenPoint;
    memo.screenSize = Screen::Size();
    memo.structureStamp = SceneObject::LatestStructureStamp();
    memo.canvases.clear();
    size_t used = 0;
    for (Canvas* canvas : Roster<Canvas>::Members()) {
        const Handle<Camera> camera = canvas->EventCamera();
        memo.canvases.push_back(CanvasView::Of(*canvas, camera.Get()));
        if (!canvas->DrawsItself() || !IsInView(*canvas, camera, screenPoint)) {
            continue;
        }
        if (used == memo.steps.size()) {
            memo.steps.emplace_back();
        }
        CanvasHits& step = memo.steps[used];
        step.canvas = canvas;
        step.results.clear();
        canvas->RaycastTargets().Collect(screenPoint, camera, step.results);
        if (!step.results.empty()) {
            ++used;
        }
    }

    const std::span<CanvasHits> steps(memo.steps.data(), used);
    if (steps.size() > 1) {
        SortBackToFront(steps);
    }
    memo.results.clear();
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        memo.results.insert(memo.results.end(), step->results.rbegin(), step->results.rend());
    }
}

} // namespace

QUILL_REGISTER(GraphicRaycaster, Component);

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(Vec2 screenPoint) {
    std::vector<RaycastResult> results;
    RaycastAll(screenPoint, results);
    return results;
}

void GraphicRaycaster::RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& results) {
    RaycastMemo& memo = Global<RaycastMemo>();
    if (!memo.Holds(screenPoint)) {
        FindHits(screenPoint, memo);
    }
    results = memo.results;
}

std::vector<RaycastResult> GraphicRaycaster::Raycast(Vec2 screenPoint) const {
    std::vector<RaycastResult> results = RaycastAll(screenPoint);
    std::erase_if(results, [this](const RaycastResult& result) { return result.raycaster != this; });
    return results;
}

Handle<Camera> GraphicRaycaster::EventCamera() const {
    const Handle<Canvas> canvas = GetComponentInParent<Canvas>();
    return canvas ? canvas->EventCamera() : nullptr;
}

} // namespace Quill::Engine
