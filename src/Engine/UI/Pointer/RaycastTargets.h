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
class RectTransform;
class SceneObject;
class Transform;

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

    /// What each object it lists answered a look-up, and where it lay then: the hits at that point follow from these
    /// alone while the tree stands.
    struct Answers {
        struct Answer {
            std::uint64_t moveCount = 0;
            Rect rectangle;
            /// Not asked when an object above stopped the pointer.
            bool isAsked = false;
            bool isAdmitted = true;
            bool isHit = false;
        };

        std::vector<Answer> entries;
    };

    /// Appends the objects under the point, in the order of the walk, that a raycaster above them answers for, and
    /// notes what each answered.
    void Collect(Vec2 screenPoint, const Handle<Camera>& camera, std::vector<RaycastResult>& results,
                 Answers& answers) const;
    /// Asks again those that moved or were resized since `answers` were noted, and notes where they lie now. False if
    /// any answers otherwise, so that the hits at the point must be collected again.
    bool Recheck(Vec2 screenPoint, const Handle<Camera>& camera, Answers& answers) const;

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
        const Transform* transform = nullptr;
        /// None on an object without a rectangle.
        const RectTransform* rectangle = nullptr;
        std::uint32_t firstElement = 0;
        std::uint32_t elementCount = 0;
        /// The entry after those of its subtree, where a look-up goes on when the object stops the pointer.
        std::uint32_t end = 0;
    };

    /// Where it lies now; read, so that its next move shows in its count.
    static void Place(const Entry& entry, Answers::Answer& answer);
    void Ask(const Entry& entry, Vec2 screenPoint, const Handle<Camera>& camera, Answers::Answer& answer) const;
    void Add(const SceneObject& object);
    static void AddHit(const SceneObject& object, Vec2 screenPoint, std::vector<RaycastResult>& results);

    std::vector<Entry> _entries;
    std::vector<Element> _elements;
    std::uint64_t _builtAt = 0;
    int _buildCount = 0;
};

} // namespace Quill::Engine
