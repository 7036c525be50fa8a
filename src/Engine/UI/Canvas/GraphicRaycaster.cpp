#include "Engine/UI/Canvas/GraphicRaycaster.h"

#include "Engine/Core/Global.h"
#include "Engine/Graphics/DrawOrder.h"
#include "Engine/Graphics/Roster.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/Sortable.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/Canvas.h"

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

    /// Whether the camera stands as it did, asked field by field: a pointer at rest asks it of every canvas on every
    /// frame.
    bool IsCurrent() const {
        if (!camera) {
            return true;
        }
        const Transform& placement = *camera->GetTransform();
        placement.LocalToWorld();
        return placement.MoveCount() == moveCount && camera->Viewport() == viewport && camera->Depth() == depth &&
               camera->IsOrthographic() == isOrthographic && camera->OrthographicSize() == orthographicSize &&
               camera->FieldOfView() == fieldOfView && camera->Type() == type && camera->Stack().size() == stackSize;
    }

    bool operator==(const CameraView&) const = default;
};

/// What the look-ups of every canvas depend on beyond the canvases' own trees.
struct RaycastRules {
    std::uint64_t stamp = 0;
};

/// An enabled canvas as a look-up saw it. While its outermost canvas's tree has not changed, nor the canvas or its
/// camera moved, the same point hits the same things on it.
struct CanvasView {
    Canvas* canvas = nullptr;
    /// Groups and raycasters anywhere in the outermost canvas's tree may act on this one.
    const SceneObject* tree = nullptr;
    std::uint64_t treeStamp = 0;
    std::uint64_t placementStamp = 0;
    std::uint64_t moveCount = 0;
    CameraView camera;

    static CanvasView Of(Canvas& canvas, const SceneObject& tree, const Camera* camera) {
        // Read, so that a move above the canvas shows in its count.
        canvas.GetTransform()->LocalToWorld();
        return {&canvas,
                &tree,
                tree.StructureStamp(),
                canvas.GetObject()->PlacementStamp(),
                canvas.GetTransform()->MoveCount(),
                CameraView::Of(camera)};
    }

    /// The same as comparing with a view made now, without making one.
    bool IsCurrent() const {
        const Transform& placement = *canvas->GetTransform();
        placement.LocalToWorld();
        return tree->StructureStamp() == treeStamp && canvas->GetObject()->PlacementStamp() == placementStamp &&
               placement.MoveCount() == moveCount && camera.IsCurrent();
    }

    bool operator==(const CanvasView&) const = default;
};

/// One canvas of the last look-up and its hits, back to front; kept while its view is current.
struct CanvasHits {
    CanvasView view;
    std::vector<RaycastResult> results;
    /// What its targets answered: a move on the canvas that changes none of them keeps the hits.
    RaycastTargets::Answers answers;
    bool isSearched = false;
};

/// The last look-up and what it found, kept for the next: a pointer is looked up on every frame, even at rest.
struct RaycastMemo {
    bool isSet = false;
    Vec2 screenPoint;
    Vec2 screenSize;
    std::uint64_t rulesStamp = 0;
    std::uint64_t sortableChanges = 0;
    std::vector<const Camera*> cameras;
    /// Each enabled canvas, in the order they became so, kept with their room for the next.
    std::vector<CanvasHits> canvases;
    std::vector<RaycastResult> results;
    std::vector<const CanvasHits*> order;

    /// Whether what every canvas found still stands for that point, if each canvas's view is current.
    bool HoldsApartFromCanvases(Vec2 point) const {
        return isSet && point == screenPoint && rulesStamp == Global<RaycastRules>().stamp &&
               sortableChanges == Sortable::ChangeCount() && screenSize == Screen::Size() &&
               std::ranges::equal(cameras, Roster<Camera>::Members());
    }

    bool Holds(Vec2 point) const {
        return HoldsApartFromCanvases(point) &&
               std::ranges::all_of(canvases, [](const CanvasHits& hits) { return hits.view.IsCurrent(); });
    }
};

bool IsInView(const Canvas& canvas, const Handle<Camera>& camera, Vec2 screenPoint) {
    if (!camera) {
        return canvas.IsOverlay();
    }
    const std::vector<Handle<Camera>> cameras = Camera::InDrawingOrder();
    return std::ranges::find(cameras, camera) != cameras.end() && camera->PixelRect().Contains(screenPoint);
}

void SortBackToFront(std::vector<const CanvasHits*>& hits) {
    const std::vector<Handle<Drawable>> sequence = DrawOrder().ForEveryPass();
    std::ranges::stable_sort(hits, {}, [&sequence](const CanvasHits* step) {
        const Drawable* canvas = step->view.canvas;
        return std::find(sequence.begin(), sequence.end(), canvas) - sequence.begin();
    });
}

/// What one canvas offers under the point, if it draws itself and is seen there, and what its targets answered.
void Search(Canvas& canvas, const Handle<Camera>& camera, Vec2 screenPoint, CanvasHits& hits) {
    hits.results.clear();
    hits.isSearched = canvas.DrawsItself() && IsInView(canvas, camera, screenPoint);
    if (hits.isSearched) {
        canvas.RaycastTargets().Collect(screenPoint, camera, hits.results, hits.answers);
    }
}

/// Searches again the canvases whose view changed, or all of them if anything else did, and notes in the memo what
/// the search depended on.
void FindHits(Vec2 screenPoint, RaycastMemo& memo) {
    if (!memo.HoldsApartFromCanvases(screenPoint)) {
        memo.isSet = true;
        memo.screenPoint = screenPoint;
        memo.screenSize = Screen::Size();
        memo.rulesStamp = Global<RaycastRules>().stamp;
        memo.sortableChanges = Sortable::ChangeCount();
        memo.cameras.assign(Roster<Camera>::Members().begin(), Roster<Camera>::Members().end());
        const std::vector<Canvas*>& members = Roster<Canvas>::Members();
        memo.canvases.resize(members.size());
        for (size_t index = 0; index < members.size(); ++index) {
            // Noted as never seen, so that the loop below searches it.
            memo.canvases[index].view = {.canvas = members[index]};
            memo.canvases[index].isSearched = false;
        }
    }
    memo.order.clear();
    for (CanvasHits& hits : memo.canvases) {
        if (!hits.view.tree || !hits.view.IsCurrent()) {
            Canvas& canvas = *hits.view.canvas;
            const Handle<Camera> camera = canvas.EventCamera();
            const CanvasView view = CanvasView::Of(canvas, *canvas.Root().GetObject(), camera.Get());
            const bool isMovedOnly = hits.view.tree && view.tree == hits.view.tree &&
                                     view.treeStamp == hits.view.treeStamp && view.camera == hits.view.camera;
            hits.view = view;
            if (!isMovedOnly || !hits.isSearched ||
                !canvas.RaycastTargets().Recheck(screenPoint, camera, hits.answers)) {
                Search(canvas, camera, screenPoint, hits);
            }
        }
        if (!hits.results.empty()) {
            memo.order.push_back(&hits);
        }
    }

    if (memo.order.size() > 1) {
        SortBackToFront(memo.order);
    }
    memo.results.clear();
    for (auto step = memo.order.rbegin(); step != memo.order.rend(); ++step) {
        memo.results.insert(memo.results.end(), (*step)->results.rbegin(), (*step)->results.rend());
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

void GraphicRaycaster::NoteRulesChange() {
    ++Global<RaycastRules>().stamp;
}

std::uint64_t GraphicRaycaster::RulesStamp() {
    return Global<RaycastRules>().stamp;
}

void GraphicRaycaster::OnEnable() {
    NoteRulesChange();
}

void GraphicRaycaster::OnDisable() {
    NoteRulesChange();
}

} // namespace Quill::Engine
