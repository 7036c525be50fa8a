/*
 * Answers overlap and ray queries by walking the lists of enabled colliders, and reports new
 * trigger contacts in the late update phase. Shapes are computed during the walk, so results
 * follow the objects' current transforms. Trigger reporting has two stages: RefreshContacts
 * updates the contacts remembered in each listening collider and gathers the new pairs, then the
 * events are raised from that separate list.
 */
#include "Engine/Input/ColliderWorld.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

#include <algorithm>

namespace Quill::Engine {

namespace {

bool PassesFilter(const Handle<Collider2D>& collider, const OverlapFilter& filter) {
    const float depth = collider->GetTransform()->Position().z;
    return collider != filter.excluded && filter.layers.Contains(collider->GetObject()->Layer()) &&
           depth >= filter.minDepth && depth <= filter.maxDepth;
}

} // namespace

ColliderWorld::ColliderWorld() {
    Global<FrameLoop>().On(FramePhase::LateUpdate).Subscribe(this, &ColliderWorld::ReportTriggerContacts);
}

int ColliderWorld::Overlap(const ConvexShape& shape, const OverlapFilter& filter,
                           std::span<Handle<Collider2D>> results) const {
    std::size_t count = 0;
    for (const Handle<Collider2D>& collider : _colliders2D) {
        // Checked before anything is written, so an empty span gives 0.
        if (count == results.size()) {
            break;
        }
        // The filter goes first because it is cheaper than building a shape and testing it.
        if (PassesFilter(collider, filter) && collider->Shape().Overlaps(shape)) {
            results[count++] = collider;
        }
    }
    return static_cast<int>(count);
}

int ColliderWorld::CastRay(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers,
                           std::span<RayHit> results) const {
    std::size_t count = 0;
    for (const Handle<Collider3D>& collider : _colliders3D) {
        if (count == results.size()) {
            break;
        }
        const std::optional<float> distance = collider->DistanceAlong(origin, direction);
        // Hits keep the list's order, not the order of distance, so the first one need not be the
        // nearest.
        if (distance && *distance <= maxDistance && layers.Contains(collider->GetObject()->Layer())) {
            results[count++] = {collider, *distance};
        }
    }
    return static_cast<int>(count);
}

// Listeners may add and remove colliders, so none is called until the walk is over.
void ColliderWorld::ReportTriggerContacts() {
    std::vector<Contact> begun;
    for (const Handle<Collider2D>& collider : _colliders2D) {
        // Colliders that nobody listens to are skipped and their contacts left as they were, so a
        // first subscriber also hears of overlaps that began before it subscribed.
        if (collider->_onTriggerEnter.HasSubscribers() || collider->_onTriggerEnter.IsWired()) {
            RefreshContacts(*collider, begun);
        }
    }
    for (const Contact& contact : begun) {
        // Checked again here, since an earlier listener may have destroyed either collider.
        if (contact.listener && contact.other) {
            LogFailureOf(contact.listener.Get(), [&] { contact.listener->_onTriggerEnter.Raise(contact.other); });
        }
    }
}

void ColliderWorld::RefreshContacts(Collider2D& listener, std::vector<Contact>& begun) const {
    const ConvexShape shape = listener.Shape();
    const auto isInContact = [&](const Handle<Collider2D>& other) {
        // Comparing objects rules out the listener itself and its siblings on the same object.
        // Layers and depth play no part, and the shape test comes last as the costliest.
        return other && other->IsActiveAndEnabled() && other->GetObject() != listener.GetObject() &&
               (listener._isTrigger || other->_isTrigger) && other->Shape().Overlaps(shape);
    };
    // Ended contacts are dropped first, so a pair that parts and meets again is reported again.
    // This also clears handles to colliders that are gone or disabled.
    std::erase_if(listener._contacts, [&](const Handle<Collider2D>& other) { return !isInContact(other); });
    for (const Handle<Collider2D>& other : _colliders2D) {
        if (isInContact(other) && std::ranges::count(listener._contacts, other) == 0) {
            listener._contacts.push_back(other);
            // Each collider keeps its own contacts, so when both of a pair are listened to, the
            // pair is added once for each.
            begun.push_back({&listener, other});
        }
    }
}

} // namespace Quill::Engine
