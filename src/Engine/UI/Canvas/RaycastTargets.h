#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/PointerEventData.h"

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
/// order a walk of the tree meets them, so that a look-up asks those elements alone. After something below the canvas
/// changed, only the objects on the way to the change are visited again: a subtree whose stamp held keeps its part.
class RaycastTargets final {
public:
    RaycastTargets();
    RaycastTargets(const RaycastTargets&) = delete;
    RaycastTargets& operator=(const RaycastTargets&) = delete;
    ~RaycastTargets();

    /// Brings the list up to date with the canvas's tree, if that has changed since.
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

    /// How many objects it lists, how often it was brought up to date, and how many objects the last of those visited:
    /// for tests.
    int Count() const { return static_cast<int>(_entries.size()); }
    int BuildCount() const { return _buildCount; }
    int VisitCount() const { return _visitCount; }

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

    /// An object that the walk visited, with the parts of the lists that its subtree gave.
    struct Node {
        const SceneObject* object = nullptr;
        /// Its structure stamp then: while that holds, so does everything below it.
        std::uint64_t stamp = 0;
        /// The node after those of its subtree.
        std::uint32_t end = 0;
        std::uint32_t firstEntry = 0;
        std::uint32_t entryEnd = 0;
        std::uint32_t firstElement = 0;
        std::uint32_t elementEnd = 0;
    };

    /// The lists as they stood before the walk that brings them up to date.
    struct Earlier {
        std::vector<Node> nodes;
        std::vector<Entry> entries;
        std::vector<Element> elements;
    };

    /// Where it lies now; read, so that its next move shows in its count.
    static void Place(const Entry& entry, Answers::Answer& answer);
    void Ask(const Entry& entry, Vec2 screenPoint, const Handle<Camera>& camera, Answers::Answer& answer) const;
    /// `earlier` is the object's node in the lists as they stood, or none.
    void Add(const SceneObject& object, const Node* earlier);
    void AddElementsOf(const SceneObject& object);
    /// The node of `child` among the children of `parent`'s earlier node, from `next` on, which it moves past it.
    const Node* FindEarlierChild(const SceneObject& child, const Node& parent, std::uint32_t& next) const;
    void CopyEarlier(const Node& earlier);
    static void AddHit(const SceneObject& object, Vec2 screenPoint, std::vector<RaycastResult>& results);

    std::vector<Entry> _entries;
    std::vector<Element> _elements;
    std::vector<Node> _nodes;
    /// Kept with its room for the next walk.
    Earlier _earlier;
    std::uint64_t _builtAt = 0;
    int _buildCount = 0;
    int _visitCount = 0;
};

} // namespace Quill::Engine
