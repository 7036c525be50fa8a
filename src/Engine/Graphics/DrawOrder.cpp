/*
 * Gathers the enabled sorting groups and drawables once, then sorts them anew for each pass. The
 * constructor notes in `_scopes` what objects impose on those below them, and turns each
 * participant into an entry with its enclosing group. `For` computes distances for one camera,
 * sorts `_entries` in place, and lets `Collect` walk the groups from the root. Entries hold plain
 * pointers, so the order must be used while those components still exist.
 */
#include "Engine/Graphics/DrawOrder.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Roster.h"
#include "Engine/Graphics/SortingGroup.h"
#include "Engine/Scene/SceneObject.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace Quill::Engine {

DrawOrder::DrawOrder() {
    const std::vector<SortingGroup*>& groups = Roster<SortingGroup>::Members();
    const std::vector<Drawable*>& drawables = Roster<Drawable>::Members();
    // The scopes must be complete before the first entry is added, since `ScopeOf` looks them up
    // for ancestors in any order.
    for (const SortingGroup* group : groups) {
        _scopes[group->GetObject().Get()].group = group;
    }
    for (const Drawable* drawable : drawables) {
        if (drawable->IsOverlay()) {
            _scopes[drawable->GetObject().Get()].isOverlay = true;
        }
    }

    _entries.reserve(groups.size() + drawables.size());
    for (SortingGroup* group : groups) {
        // The search starts at the parent, because a group's own object would name the group as
        // its own enclosure. A drawable starts at its own object, so a group beside it does
        // enclose it.
        Add(*group, nullptr, group->SortsAtRoot() ? Scope() : ScopeOf(group->GetObject()->ParentNode()));
    }
    for (Drawable* drawable : drawables) {
        if (!drawable->JoinsCanvas() || !IsTakenIn(*drawable)) {
            Add(*drawable, drawable, ScopeOf(drawable->GetObject().Get()));
        }
    }
}

std::vector<Handle<Drawable>> DrawOrder::ForEveryPass() {
    std::vector<Handle<Drawable>> sequence;
    std::vector<Handle<Camera>> passes = Camera::InDrawingOrder();
    // The empty handle yields a null camera, which stands for the overlay pass. A drawable seen by
    // two cameras appears twice in the result.
    passes.emplace_back();
    for (const Handle<Camera>& camera : passes) {
        const std::vector<Handle<Drawable>> pass = For(camera.Get());
        sequence.insert(sequence.end(), pass.begin(), pass.end());
    }
    return sequence;
}

std::vector<Handle<Drawable>> DrawOrder::For(const Camera* camera) {
    // The third row of the camera's matrix is all that is needed for the distance. Without a
    // camera it is zero, so distance no longer affects the order.
    const Vec4 towardsDistance = camera ? glm::transpose(camera->WorldToCamera())[2] : Vec4();
    for (Entry& entry : _entries) {
        const float distance = glm::dot(towardsDistance, Vec4(entry.position, 1.0f));
        // One broken transform must not break the ordering that the sort relies on.
        entry.distance = std::isnan(distance) ? 0.0f : distance;
    }
    std::ranges::sort(_entries, [](const Entry& first, const Entry& second) {
        // The distances are swapped between the sides, so the farther entry comes first: 10 before
        // 3. Comparing the group first puts its members side by side, as `Collect` requires, and
        // the serial settles ties.
        return std::tie(first.enclosingGroup, first.layer, first.order, second.distance, first.serial) <
               std::tie(second.enclosingGroup, second.layer, second.order, first.distance, second.serial);
    });
    std::vector<Handle<Drawable>> drawables;
    drawables.reserve(_entries.size());
    Collect(nullptr, camera, drawables);
    return drawables;
}

void DrawOrder::Add(Sortable& sortable, Drawable* drawable, Scope scope) {
    _entries.push_back({.enclosingGroup = scope.group,
                        .sortable = &sortable,
                        .drawable = drawable,
                        .isOverlay = scope.isOverlay,
                        .layer = sortable.SortingLayer().index,
                        .order = sortable.SortingOrder(),
                        .position = sortable.GetTransform()->Position(),
                        .serial = sortable.Serial()});
}

// The nearest group wins, but the overlay flag may come from any ancestor, so the walk goes on to
// the root after a group is found.
DrawOrder::Scope DrawOrder::ScopeOf(const SceneObject* object) const {
    Scope result;
    for (; object && !_scopes.empty(); object = object->ParentNode()) {
        if (const auto found = _scopes.find(object); found != _scopes.end()) {
            result.group = result.group ? result.group : found->second.group;
            result.isOverlay |= found->second.isOverlay;
        }
    }
    return result;
}

// Looks through the components themselves, because the roster holds only enabled drawables.
bool DrawOrder::IsTakenIn(const Drawable& drawable) {
    // A disabled canvas still takes in what joins it, and so hides it with its graphics.
    for (const SceneObject* object = drawable.GetObject().Get(); object; object = object->ParentNode()) {
        for (const Ref<Component>& component : object->Components()) {
            if (const auto* host = dynamic_cast<const Drawable*>(component.Get()); host && host->TakesInJoiners()) {
                return true;
            }
        }
    }
    return false;
}

// Relies on the sort in `For`, as it finds the group's members by binary search. A nested group is
// expanded at its own place, so nothing from outside comes between its members.
void DrawOrder::Collect(const SortingGroup* group, const Camera* camera,
                        std::vector<Handle<Drawable>>& drawables) const {
    for (const Entry& entry : std::ranges::equal_range(_entries, group, {}, &Entry::enclosingGroup)) {
        if (!entry.drawable) {
            // An entry without a drawable is always a group, which makes the cast valid.
            Collect(static_cast<const SortingGroup*>(entry.sortable), camera, drawables);
        } else if (camera ? !entry.isOverlay && entry.drawable->IsSeenBy(*camera) : entry.isOverlay) {
            drawables.emplace_back(entry.drawable);
        }
    }
}

} // namespace Quill::Engine
