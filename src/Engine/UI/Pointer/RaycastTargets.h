#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/Pointer/PointerEventData.h"

#include <cstdint>
#include <vector>

namespace Quill::Engine {

class Camera;
class Canvas;
class CanvasElement;
class SceneObject;

/// What a canvas offers to pointers: the objects of its tree that carry an element which catches or stops them, in the
/// order a walk of the tree meets them. It is made again only after something below the canvas changed, so that a
/// look-up asks those elements alone.
class RaycastTargets final {
public:
    RaycastTargets();
    RaycastTargets(const RaycastTargets&) = delete;
    RaycastTargets& operator=(const RaycastTargets&) = delete;
    ~RaycastTargets();

    /// Makes the list again if the canvas's tree has changed since it was made.
    void Refresh(const Canvas& canvas);

    /// Appends the objects under the point, in the order of the walk, that a raycaster above them answers for.
    void Collect(Vec2 screenPoint, const Handle<Camera>& camera, std::vector<RaycastResult>& results) const;

    /// How many objects it lists, and how often it was made: for tests.
    int Count() const { return static_cast<int>(_entries.size()); }
    int BuildCount() const { return _buildCount; }

private:
    struct Element {
        const CanvasElement* element = nullptr;
        bool filters = false;
        bool catches = false;
    };

    struct Entry {
        const SceneObject* object = nullptr;
        std::uint32_t firstElement = 0;
        std::uint32_t elementCount = 0;
        /// The entry after those of its subtree, where a look-up goes on when the object stops the pointer.
        std::uint32_t end = 0;
    };

    void Add(const SceneObject& object);
    static void AddHit(const SceneObject& object, Vec2 screenPoint, std::vector<RaycastResult>& results);

    std::vector<Entry> _entries;
    std::vector<Element> _elements;
    std::uint64_t _builtAt = 0;
    int _buildCount = 0;
};

} // namespace Quill::Engine
