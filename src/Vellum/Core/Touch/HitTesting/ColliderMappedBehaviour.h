#pragma once

#include "Engine/Input/Collider2D.h"
#include "Engine/Input/Collider3D.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Fwd.h"

#include <unordered_map>
#include <vector>

namespace Quill::Vellum {

/// A behaviour that its colliders stand for while it is enabled, so that a hit on one of them leads back to it.
/// A collider can stand for one `T` of each kind.
template <class T>
class ColliderMappedBehaviour : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ColliderMappedBehaviour>& type) {
        type.template Base<BaseBehaviour>()
            .template Field<&ColliderMappedBehaviour::_colliders>("colliders")
            .template Field<&ColliderMappedBehaviour::_colliders2D>("colliders2D");
    }

    /// Throws `KeyNotFoundError` for a collider that stands for no `T`.
    static Handle<T> Get(const Handle<Component>& collider) {
        Handle<T> behaviour;
        if (!TryGet(collider, behaviour)) {
            throw KeyNotFoundError("The collider is not mapped to a behaviour.");
        }
        return behaviour;
    }

    static bool TryGet(const Handle<Component>& collider, Handle<T>& behaviour) {
        const ColliderMap& map = Global<ColliderMap>();
        const auto found = map.find(collider);
        behaviour = found == map.end() ? nullptr : found->second;
        return static_cast<bool>(behaviour);
    }

protected:
    void OnEnable() override {
        for (const Handle<Component>& collider : AllColliders()) {
            if (collider && !Global<ColliderMap>().try_emplace(collider, static_cast<T*>(this)).second) {
                throw ArgumentError(collider->ToString() + " already stands for " + Get(collider)->ToString() + ".");
            }
        }
    }

    void OnDisable() override {
        ColliderMap& map = Global<ColliderMap>();
        for (const Handle<Component>& collider : AllColliders()) {
            if (const auto found = map.find(collider); found != map.end() && found->second == this) {
                map.erase(found);
            }
        }
    }

private:
    struct ColliderMap : std::unordered_map<Handle<Component>, Handle<T>> {};

    std::vector<Handle<Component>> AllColliders() const {
        std::vector<Handle<Component>> colliders(_colliders.begin(), _colliders.end());
        colliders.insert(colliders.end(), _colliders2D.begin(), _colliders2D.end());
        return colliders;
    }

    std::vector<Handle<Collider3D>> _colliders;
    std::vector<Handle<Collider2D>> _colliders2D;
};

} // namespace Quill::Vellum
