/*
 * Finds the objects of a canvas under a screen point by walking a flat list instead of the tree.
 * Refresh flattens the tree into _entries, parents before their children, with each entry's
 * elements as one run in _elements. Collect walks that list, jumps over the subtree of an object
 * that refuses the pointer, and notes each answer; Recheck asks again only those that have moved
 * or changed size since. Refresh must run before Collect, and the notes hold only for the list
 * they were taken from.
 */
#include "Engine/UI/Pointer/RaycastTargets.h"

#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasElement.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Pointer/GraphicRaycaster.h"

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
    _entries.clear();
    _elements.clear();
    Add(root);
}

void RaycastTargets::Collect(Vec2 screenPoint, const Handle<Camera>& camera, std::vector<RaycastResult>& results,
                             Answers& answers) const {
    // Resets every note, so that entries in a skipped subtree stay unasked, and sizes the notes to
    // the list, as Recheck requires.
    answers.entries.assign(_entries.size(), {});
    for (std::uint32_t index = 0; index < _entries.size();) {
        const Entry& entry = _entries[index];
        Answers::Answer& answer = answers.entries[index];
        Place(entry, answer);
        Ask(entry, screenPoint, camera, answer);
        // A refusal outranks a hit: Ask can set both, and then neither the object nor its subtree
        // is reported. With an end of 5 at index 2, entries 3 and 4 are skipped.
        if (!answer.isAdmitted) {
            index = entry.end;
            continue;
        }
        if (answer.isHit) {
            AddHit(*entry.object, screenPoint, results);
        }
        ++index;
    }
}

// The point and camera must be those of the Collect that noted the answers, since entries that
// have not moved keep their old answer without being asked.
bool RaycastTargets::Recheck(Vec2 screenPoint, const Handle<Camera>& camera, Answers& answers) const {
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
        if (answer.isAdmitted != before.isAdmitted || answer.isHit != before.isHit) {
            // The notes may be half renewed at this point; the next Collect resets them all.
            return false;
        }
    }
    return true;
}

void RaycastTargets::Place(const Entry& entry, Answers::Answer& answer) {
    entry.transform->LocalToWorld();
    answer.moveCount = entry.transform->MoveCount();
    answer.rectangle = entry.rectangle ? entry.rectangle->LocalRect() : Rect();
}

void RaycastTargets::Ask(const Entry& entry, Vec2 screenPoint, const Handle<Camera>& camera,
                         Answers::Answer& answer) const {
    answer.isAsked = true;
    answer.isAdmitted = true;
    answer.isHit = false;
    for (std::uint32_t offset = 0; offset < entry.elementCount && answer.isAdmitted; ++offset) {
        const Element& element = _elements[entry.firstElement + offset];
        answer.isAdmitted = !element.filters || element.element->AdmitsPointer(screenPoint, camera);
        answer.isHit = answer.isHit || (element.catches && element.element->CatchesPointer(screenPoint, camera));
    }
}

void RaycastTargets::Add(const SceneObject& object) {
    const auto index = static_cast<std::uint32_t>(_entries.size());
    const auto firstElement = static_cast<std::uint32_t>(_elements.size());
    for (const Ref<Component>& component : object.Components()) {
        // Made again only when the tree changes, so the cast is not paid on every look-up.
        const auto* element = dynamic_cast<const CanvasElement*>(component.Get());
        if (!element || !element->IsEnabled()) {
            continue;
        }
        const bool filters = element->FiltersPointer();
        const bool canCatch = element->CanCatchPointer();
        if (filters || canCatch) {
            _elements.push_back({element, filters, canCatch});
        }
    }
    const auto elementCount = static_cast<std::uint32_t>(_elements.size()) - firstElement;
    // An object without such elements gets no entry, yet its children are still walked and fall
    // within the end of the nearest listed ancestor.
    if (elementCount > 0) {
        _entries.push_back({.object = &object,
                            .transform = object.GetTransform().Get(),
                            .rectangle = object.GetRectTransform().Get(),
                            .firstElement = firstElement,
                            .elementCount = elementCount});
    }
    for (const SceneObject* child = object.FirstChild(); child; child = child->NextSibling()) {
        if (Canvas::IsDrawnWithParent(*child)) {
            Add(*child);
        }
    }
    if (elementCount > 0) {
        // Set once the children are in, and by index because their push_back calls may move the
        // storage. An entry at 0 with two listed descendants gets an end of 3; one with none gets
        // its own index plus one.
        _entries[index].end = static_cast<std::uint32_t>(_entries.size());
    }
}

void RaycastTargets::AddHit(const SceneObject& object, Vec2 screenPoint, std::vector<RaycastResult>& results) {
    const Handle<GraphicRaycaster> raycaster = object.GetComponentInParent<GraphicRaycaster>();
    // A hit without an enabled raycaster, or in a group that lets rays through, is dropped, though
    // Collect still goes on to the children.
    if (raycaster && raycaster->IsEnabled() && CanvasGroup::EffectOn(&object).blocksRaycasts) {
        results.push_back({object.GetObject(), raycaster, screenPoint});
    }
}

} // namespace Quill::Engine
