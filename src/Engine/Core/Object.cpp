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
