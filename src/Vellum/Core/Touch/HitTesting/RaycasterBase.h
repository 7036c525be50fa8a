#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"
#include "Vellum/Core/Touch/HitTesting/ITypedRaycaster.h"

#include <string>
#include <vector>

namespace Quill::Engine {
class GraphicRaycaster;
} // namespace Quill::Engine

namespace Quill::Vellum {

/// What every hit tester is set up with: its camera, the colliders it may see, and the UI that gets in its way.
class RaycasterBase : public virtual IRaycaster {
public:
    static void Describe(TypeBuilder<RaycasterBase>& type);

    /// The main camera unless it was given one.
    Handle<Engine::Camera> Camera() override;
    void SetCamera(Handle<Engine::Camera> camera) { _camera = std::move(camera); }

    /// The colliders beyond this many under one point are never seen, however good a hit they would be.
    int MaxHits() const { return _maxHits; }
    Engine::LayerMask LayerMask() const { return _layerMask; }
    const std::string& ColliderTag() const { return _colliderTag; }

    /// Anything that one of these finds under the point blocks the hit.
    const std::vector<Handle<GraphicRaycaster>>& IgnoredGraphicRaycasters() const { return _ignoredGraphicRaycasters; }
    void AddGraphicRaycaster(const Handle<GraphicRaycaster>& raycaster) {
        _ignoredGraphicRaycasters.push_back(raycaster);
    }

    void Initialize() final;

protected:
    virtual void AllocateResults(std::size_t count) = 0;

    void RequireInitialized() const;
    /// Whether a touch there may find anything: its camera shows the point, which it does not beside the frame of a
    /// wide screen, and no UI that it was told of covers it.
    bool CanTouchAt(Vec2 screenPoint);

    /// The behaviour of that kind for which the collider stands, if it carries the tag.
    template <class Behaviour>
    Handle<Behaviour> BehaviourOf(const Handle<Component>& collider) const {
        Handle<Behaviour> behaviour;
        return HasColliderTag(collider) && Behaviour::TryGet(collider, behaviour) ? behaviour : nullptr;
    }

private:
    bool IsBlockedByUI(Vec2 screenPoint) const;
    bool HasColliderTag(const Handle<Component>& collider) const;

    Handle<Engine::Camera> _camera;
    int _maxHits = 3;
    Engine::LayerMask _layerMask;
    std::string _colliderTag;
    std::vector<Handle<GraphicRaycaster>> _ignoredGraphicRaycasters;
    bool _isInitialized = false;
};

} // namespace Quill::Vellum
