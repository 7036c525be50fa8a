#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Json.h"

#include <string_view>
#include <typeinfo>
#include <vector>

namespace Quill::Engine {

class SceneObject;

/// Where the paths in a piece of content start.
struct LinkScope {
    /// The object that holds the component being read: the start of "Child", ".." and ".".
    SceneObject* origin = nullptr;
    /// The top of the scene or template that the file describes: the start of "/Child".
    SceneObject* root = nullptr;
};

/// What the links of content name: assets and the objects of a scene, which lie above reflection. The asset store's
/// folder implements it once for the program and registers it as the program starts, as classes register themselves.
class IContentLinks {
public:
    virtual Object& ResolvePath(std::string_view path, const LinkScope& scope) const = 0;
    virtual Object* ResolveLink(std::string_view link, const std::type_info& wanted, const LinkScope& scope) const = 0;
    virtual Object& ResolveComponent(const SceneObject& object, std::string_view choice) const = 0;
    virtual std::vector<Object*> BindingReceivers(Object& target, std::string_view component) const = 0;
    virtual bool CanLinkToAsset(std::string_view link, const std::type_info& wanted) const = 0;
    virtual bool IsSharedContent(const Object& object) const = 0;
    virtual Json WriteLink(const Object& object) const = 0;

protected:
    ~IContentLinks() = default;
};

/// Makes `links` the one that the functions below use. Called once, from a static initialiser.
bool RegisterContentLinks(const IContentLinks& links);

/// The asset ("@config/cellar") or scene object ("../Panel") that a path names. Throws `FormatError`.
Object& ResolvePath(std::string_view path, const LinkScope& scope);

/// A path, and for a scene object its first component that is a `wanted`, or the one chosen as in "Panel:Image#2".
Object* ResolveLink(std::string_view link, const std::type_info& wanted, const LinkScope& scope);

/// The component chosen by "Image" or "Image#2". Throws `FormatError`.
Object& ResolveComponent(const SceneObject& object, std::string_view choice);

/// What a binding "path:Type.Method" may call at the object that its path names: for a scene object, the component
/// that `component` chooses, or with none chosen the object and all its components; else the object alone.
std::vector<Object*> BindingReceivers(Object& target, std::string_view component);

/// False when "@id" must instead be the shorthand of a `wanted` that is made in place, such as a wrapper.
bool CanLinkToAsset(std::string_view link, const std::type_info& wanted);

/// Whether links share the object rather than hold their own copy: true for assets, scene objects and components.
bool IsSharedContent(const Object& object);

/// The text that `ResolveLink` would read, or null for an object that content cannot name.
Json WriteLink(const Object& object);

} // namespace Quill::Engine
