/*
 * Forwards the calls that reflection makes about assets and scene objects to one registered
 * `IContentLinks`, reached through a pointer that stays null until `RegisterContentLinks` runs.
 * Every other function here goes through `Links()`, so calling one before registration throws
 * `InvalidOperationError`.
 */
#include "Engine/Reflection/ContentLinks.h"

#include "Engine/Core/Errors.h"

namespace Quill::Engine {

namespace {

// Set before any run begins and the same in every run, so that it is no state of a run.
const IContentLinks* registeredLinks = nullptr;

const IContentLinks& Links() {
    if (!registeredLinks) {
        throw InvalidOperationError("No content links are registered.");
    }
    return *registeredLinks;
}

} // namespace

// Stores only the address, so `links` must outlive every later call, and a second registration
// replaces the first. Returning a value lets a namespace-scope variable run this from its
// initialiser.
bool RegisterContentLinks(const IContentLinks& links) {
    registeredLinks = &links;
    return true;
}

Object& ResolvePath(std::string_view path, const LinkScope& scope) {
    return Links().ResolvePath(path, scope);
}

Object* ResolveLink(std::string_view link, const std::type_info& wanted, const LinkScope& scope) {
    return Links().ResolveLink(link, wanted, scope);
}

Object& ResolveComponent(const SceneObject& object, std::string_view choice) {
    return Links().ResolveComponent(object, choice);
}

std::vector<Object*> BindingReceivers(Object& target, std::string_view component) {
    return Links().BindingReceivers(target, component);
}

bool CanLinkToAsset(std::string_view link, const std::type_info& wanted) {
    return Links().CanLinkToAsset(link, wanted);
}

bool IsSharedContent(const Object& object) {
    return Links().IsSharedContent(object);
}

Json WriteLink(const Object& object) {
    return Links().WriteLink(object);
}

} // namespace Quill::Engine
