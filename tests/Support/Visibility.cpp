/*
 * Finds an object by the end of its path and tells apart the reasons why it may not show: it is
 * missing, it is switched on itself, or something above it is off. The order matters, since the
 * ancestors are looked at only once the object's own switch is known to be off.
 */
#include "Support/Visibility.h"

#include "Engine/Core/Global.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"

namespace Quill::Testing {

using namespace Engine;

namespace {

/// The highest object above this one that is switched off, or nothing.
Handle<SceneObject> HiddenAncestorOf(const SceneObject& object) {
    Handle<SceneObject> hidden;
    // The walk goes on to the root after a hit, so the last one found, the highest, wins.
    for (Handle<SceneObject> parent = object.Parent(); parent; parent = parent->Parent()) {
        if (!parent->IsActiveSelf()) {
            hidden = parent;
        }
    }
    return hidden;
}

} // namespace

testing::AssertionResult IsHiddenItself(std::string_view pathEnd) {
    // Inactive objects must be included, or the hidden object sought here would count as missing.
    const Handle<SceneObject> object = Global<SceneManager>().FindObject(pathEnd, Inactive::Include);
    if (!object) {
        return testing::AssertionFailure() << "no object's path ends with \"" << pathEnd << "\"";
    }
    if (object->IsActiveSelf()) {
        return testing::AssertionFailure() << object->Path() << " is switched on";
    }
    if (const Handle<SceneObject> hidden = HiddenAncestorOf(*object)) {
        return testing::AssertionFailure()
               << object->Path() << " is switched off, but " << hidden->Path() << " hides it anyway";
    }
    return testing::AssertionSuccess();
}

} // namespace Quill::Testing
