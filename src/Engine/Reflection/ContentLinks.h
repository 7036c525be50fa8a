#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Json.h"

#include <string_view>

namespace Quill::Engine {

class SceneObject;

/// Where the paths in a piece of content start.
struct LinkScope {
    /// The object that holds the component being read: the start of "Child", ".." and ".".
    SceneObject* origin = nullptr;
    /// The top of the scene or template that the file describes: the start of "/Child".
    SceneObject* root = nullptr;
};

/// The asset ("@config/cellar") or scene object ("../Panel") that a path names. Throws `FormatError`.
Object& ResolvePath(std::string_view path, const LinkScope& scope);

/// A path, and for a scene object its first component that is a `wanted`, or the one chosen as in "Panel:Image#2".
Object* ResolveLink(std::string_view link, const std::type_info& wanted, const LinkScope& scope);

/// The component chosen by "Image" or "Image#2". Throws `FormatError`.
Object& ResolveComponent(const SceneObject& object, std::string_view choice);

/// False when "@id" must instead be the shorthand of a `wanted` that is made in place, such as a wrapper.
bool CanLinkToAsset(std::string_view link, const std::type_info& wanted);

/// Whether links share the object rather than hold their own copy: true for assets, scene objects and components.
bool IsSharedContent(const Object& object);

/// The text that `ResolveLink` would read, or null for an object that content cannot name.
Json WriteLink(const Object& object);

} // namespace Quill::Engine
