/*
 * Flattens the part of the scene tree that a canvas draws into lists in hierarchy order, so that a
 * pointer look-up walks arrays instead of objects. Refresh rebuilds them when the root's structure
 * stamp changes and copies the subtrees whose stamps held. Collect asks the entries for hits and
 * notes their answers; Recheck later asks again only those that moved. Nodes, entries and elements
 * refer to one another by index, and each subtree is one unbroken run in all three lists. Answers
 * are meaningful only for the build they were collected from.
 */
#include "Engine/UI/Canvas/RaycastTargets.h"

#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Canvas/GraphicRaycaster.h"
#include "Engine/UI/CanvasElement.h"
#include "Engine/UI/ComponentCast.h"

namespace Quill::Engine {

RaycastTargets::RaycastTargets() = default;

RaycastTargets::~RaycastTargets() = default;

void RaycastTargets::Refresh(const Canvas& canvas) {
    const SceneObject& root = *canvas.GetObject();
    if (_builtAt == root.StructureStamp()) {
        return;
    }
    _builtAt = root.StructureStamp();
    ++_buildCount;
    _visitCount = 0;
    // Swapping keeps the last build readable as the source for copies, and clearing afterwards
    // reuses the room of the one before it.
    std::swap(_nodes, _earlier.nodes);
    std::swap(_entries, _earlier.entries);
    std::swap(_elements, _earlier.elements);
    _nodes.clear();
    _entries.clear();
    _elements.clear();
    // Add stores an object ahead of its children, so the front node is the root of the last build.
    // On the first build there is none, and everything is visited.
    const bool isKnown = !_earlier.nodes.empty() && _earlier.nodes.front().object == &root;
    Add(root, isKnown ? &_earlier.nodes.front() : nullptr);
}

void RaycastTargets::Collect(Vec2 screenPoint, const Handle<Camera>& camera, std::vector<RaycastResult>& results,
                             Answers& answers) const {
    // Entries skipped below keep this blank answer, which Recheck takes as never asked.
    answers.entries.assign(_entries.size(), {});
    for (std::uint32_t index = 0; index < _entries.size();) {
        const Entry& entry = _entries[index];
        Answers::Answer& answer = answers.entries[index];
        Place(entry, answer);
        Ask(entry, screenPoint, camera, answer);
        if (!answer.isAdmitted) {
            // Jumps over everything below the refusing object: if entry 2 ends at 6, entries 3 to
            // 5 are not asked.
            index = entry.end;
            continue;
        }
        if (answer.isHit) {
            AddHit(*entry.object, screenPoint, results);
        }
        ++index;
    }
}

bool RaycastTargets::Recheck(Vec2 screenPoint, const Handle<Camera>& camera, Answers& answers) const {
    // Equal sizes alone do not prove that the list is the same; FindHits calls this only while the
    // tree's stamp holds.
    if (answers.entries.size() != _entries.size()) {
        return false;
    }
    for (size_t index = 0; index < _entries.size(); ++index) {
        const Entry& entry = _entries[index];
        Answers::Answer& answer = answers.entries[index];
        // One that an object above stopped stays unasked wherever it goes: that object's answer decides.
        if (!answer.isAsked) {
            continue;
        }
        const bool isMoved = entry.transform->MoveCount() != answer.moveCount ||
                             (entry.rectangle && entry.rectangle->LocalRect() != answer.rectangle);
        if (!isMoved) {
            continue;
        }
        const Answers::Answer before = answer;
        Place(entry, answer);
        Ask(entry, screenPoint, camera, answer);
        // Stopping here leaves the answers partly renewed, so the caller has to search again
        // rather than keep them.
        if (answer.isAdmitted != before.isAdmitted || answer.isHit != before.isHit) {
            return false;
        }
    }
    return true;
}

void RaycastTargets::Place(const Entry& entry, Answers::Answer& answer) {
    // Read before the count is noted, so that a later move shows in it.
    entry.transform->LocalToWorld();
    answer.moveCount = entry.transform->MoveCount();
    answer.rectangle = entry.rectangle ? entry.rectangle->LocalRect() : Rect();
}

void RaycastTargets::Ask(const Entry& entry, Vec2 screenPoint, const Handle<Camera>& camera,
                         Answers::Answer& answer) const {
    answer.isAsked = true;
    answer.isAdmitted = true;
    answer.isHit = false;
    // The first refusal ends the loop, though an element may already have set isHit. Collect looks
    // at isAdmitted first, so such a hit is not reported.
    for (std::uint32_t offset = 0; offset < entry.elementCount && answer.isAdmitted; ++offset) {
        const Element& element = _elements[entry.firstElement + offset];
        answer.isAdmitted = !element.filters || element.element->AdmitsPointer(screenPoint, camera);
        answer.isHit = answer.isHit || (element.catches && element.element->CatchesPointer(screenPoint, camera));
    }
}

void RaycastTargets::Add(const SceneObject& object, const Node* earlier) {
    const std::uint64_t stamp = object.StructureStamp();
    // An unchanged stamp vouches for the whole subtree, so nothing below is visited.
    if (earlier && earlier->stamp == stamp) {
        CopyEarlier(*earlier);
        return;
    }
    ++_visitCount;
    // An index rather than a reference, because adding the children may move the list's storage.
    const auto index = static_cast<std::uint32_t>(_nodes.size());
    _nodes.push_back({.object = &object,
                      .stamp = stamp,
                      .firstEntry = static_cast<std::uint32_t>(_entries.size()),
                      .firstElement = static_cast<std::uint32_t>(_elements.size())});
    AddElementsOf(object);
    // Must be settled before the children add entries of their own, which would look like this
    // object's.
    const bool isEntry = _entries.size() > _nodes[index].firstEntry;
    // A node's first child directly follows it: for an earlier node at 4, the search starts at 5.
    auto nextEarlier = earlier ? static_cast<std::uint32_t>(earlier - _earlier.nodes.data()) + 1 : 0;
    for (const SceneObject* child = object.FirstChild(); child; child = child->NextSibling()) {
        if (Canvas::IsDrawnWithParent(*child)) {
            Add(*child, earlier ? FindEarlierChild(*child, *earlier, nextEarlier) : nullptr);
        }
    }
    // The ends are known only once all children are in. A parent at 0 with children at 1 and 2,
    // both leaves, ends at 3.
    Node& node = _nodes[index];
    node.end = static_cast<std::uint32_t>(_nodes.size());
    node.entryEnd = static_cast<std::uint32_t>(_entries.size());
    node.elementEnd = static_cast<std::uint32_t>(_elements.size());
    if (isEntry) {
        _entries[node.firstEntry].end = node.entryEnd;
    }
}

void RaycastTargets::AddElementsOf(const SceneObject& object) {
    const auto firstElement = static_cast<std::uint32_t>(_elements.size());
    for (const Ref<Component>& component : object.Components()) {
        const auto* element = CastByClass<CanvasElement>(*component);
        if (!element || !element->IsEnabled()) {
            continue;
        }
        // Asked once per build and kept until the object's stamp changes, whereas AdmitsPointer
        // and CatchesPointer are asked during look-ups.
        const bool filters = element->FiltersPointer();
        const bool canCatch = element->CanCatchPointer();
        if (filters || canCatch) {
            _elements.push_back({element, filters, canCatch});
        }
    }
    const auto elementCount = static_cast<std::uint32_t>(_elements.size()) - firstElement;
    // An object with nothing to ask keeps its node but gets no entry. The entry's end is filled in
    // by Add.
    if (elementCount > 0) {
        _entries.push_back({.object = &object,
                            .transform = object.GetTransform().Get(),
                            .rectangle = object.GetRectTransform().Get(),
                            .firstElement = firstElement,
                            .elementCount = elementCount});
    }
}

// A miss leaves `next` where it was, so a new child does not lose the place: with A, B before and
// A, X, B now, X finds nothing and B is still met at the first step. A child moved to the front
// carries `next` past its former siblings, which are then visited anew; that costs time but not
// correctness.
const RaycastTargets::Node* RaycastTargets::FindEarlierChild(const SceneObject& child, const Node& parent,
                                                             std::uint32_t& next) const {
    // Children keep their order unless moved, so the search mostly ends at its first step. The object is compared by
    // address alone: one made since at the address of one destroyed has a newer stamp, so it is visited.
    for (std::uint32_t index = next; index < parent.end; index = _earlier.nodes[index].end) {
        if (_earlier.nodes[index].object == &child) {
            next = _earlier.nodes[index].end;
            return &_earlier.nodes[index];
        }
    }
    return nullptr;
}

void RaycastTargets::CopyEarlier(const Node& earlier) {
    // The subtree's parts of the three lists, each in one run, moved to where the new lists have got to.
    const auto first = static_cast<std::uint32_t>(&earlier - _earlier.nodes.data());
    // The shifts are unsigned and may wrap when a subtree moves forward in the list. From 5 to 3
    // the shift is 2^32 - 2, and an end of 7 still comes out as 5.
    const std::uint32_t nodeShift = static_cast<std::uint32_t>(_nodes.size()) - first;
    const std::uint32_t entryShift = static_cast<std::uint32_t>(_entries.size()) - earlier.firstEntry;
    const std::uint32_t elementShift = static_cast<std::uint32_t>(_elements.size()) - earlier.firstElement;
    for (std::uint32_t index = first; index < earlier.end; ++index) {
        Node node = _earlier.nodes[index];
        node.end += nodeShift;
        node.firstEntry += entryShift;
        node.entryEnd += entryShift;
        node.firstElement += elementShift;
        node.elementEnd += elementShift;
        _nodes.push_back(node);
    }
    for (std::uint32_t index = earlier.firstEntry; index < earlier.entryEnd; ++index) {
        Entry entry = _earlier.entries[index];
        entry.firstElement += elementShift;
        entry.end += entryShift;
        _entries.push_back(entry);
    }
    // Elements hold no indices, so they are copied as they are.
    _elements.insert(_elements.end(), _earlier.elements.begin() + earlier.firstElement,
                     _earlier.elements.begin() + earlier.elementEnd);
}

// A hit is dropped here if no enabled raycaster answers for it or a group lets pointers through,
// yet its answer still says isHit. Recheck does not see these conditions; their changes reach
// look-ups through the structure or rules stamp.
void RaycastTargets::AddHit(const SceneObject& object, Vec2 screenPoint, std::vector<RaycastResult>& results) {
    const Handle<GraphicRaycaster> raycaster = object.GetComponentInParent<GraphicRaycaster>();
    if (raycaster && raycaster->IsEnabled() && CanvasGroup::EffectOn(&object).blocksRaycasts) {
        results.push_back({object.GetObject(), raycaster, screenPoint});
    }
}

} // namespace Quill::Engine
