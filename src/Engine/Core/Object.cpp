#include "Engine/Core/Object.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/TypeNames.h"

#include <vector>

namespace Quill::Engine {

namespace {

// Per thread: only the main thread runs frames, and objects that work on another thread lets go of are deleted there
// at once, since that work shares nothing.
thread_local int deletionDeferrals = 0;
std::vector<Object*> unreferencedObjects;

} // namespace

Object::~Object() {
    MarkDestroyed();
    if (_lifeline && --_lifeline->references == 0) {
        delete _lifeline;
    }
}

std::string Object::ToString() const {
    return FullTypeName(typeid(*this));
}

void Object::MarkDestroyed() {
    _isDestroyed = true;
    if (_lifeline) {
        _lifeline->target = nullptr;
    }
}

void Object::OnUnreferenced() {
    if (_isAwaitingDeletion) {
        return;
    }
    _isAwaitingDeletion = true;
    if (deletionDeferrals > 0) {
        unreferencedObjects.push_back(this);
        return;
    }
    MarkDestroyed();
    delete this;
}

Lifeline* Object::GetLifeline() {
    if (!_lifeline) {
        _lifeline = new Lifeline{.target = _isDestroyed ? nullptr : this, .references = 1};
    }
    return _lifeline;
}

DeferredDeletion::DeferredDeletion() {
    ++deletionDeferrals;
}

DeferredDeletion::~DeferredDeletion() {
    Collect();
    --deletionDeferrals;
}

std::size_t DeferredDeletion::WaitingCount() {
    return unreferencedObjects.size();
}

void DeferredDeletion::CollectDestroyedSince(std::size_t mark) {
    // By index, since a deletion may let go of more, which come at the end.
    std::size_t kept = mark;
    for (std::size_t index = mark; index < unreferencedObjects.size(); ++index) {
        Object* object = unreferencedObjects[index];
        if (object->_references > 0) {
            object->_isAwaitingDeletion = false;
        } else if (object->_isDestroyed) {
            delete object;
        } else {
            unreferencedObjects[kept++] = object;
        }
    }
    // A deletion that collected everything leaves less than was kept.
    if (kept < unreferencedObjects.size()) {
        unreferencedObjects.resize(kept);
    }
}

void DeferredDeletion::Collect() {
    while (!unreferencedObjects.empty()) {
        Object* object = unreferencedObjects.back();
        unreferencedObjects.pop_back();
        if (object->_references > 0) {
            // Somebody took it up again before the frame ended.
            object->_isAwaitingDeletion = false;
            continue;
        }
        object->MarkDestroyed();
        delete object;
    }
}

void ThrowNullReference() {
    throw NullReferenceError("An empty or destroyed reference was used.");
}

void ThrowInvalidCast(const Object& object, const std::type_info& wanted) {
    throw InvalidCastError("Cannot cast " + FullTypeName(typeid(object)) + " to " + FullTypeName(wanted) + ".");
}

} // namespace Quill::Engine
