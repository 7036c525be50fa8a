/*
 * Turns the links written in content into objects, and objects back into links. A link is "@id"
 * for an asset or template, or a path of names through a scene, and may end in ":Component" or
 * ":Component#2". `ResolveLink` splits off the component, lets `ResolvePath` find the object and
 * `ResolveComponent` choose on it, then checks the type. Links with "@" go to the global asset
 * store, so resolving one can load a file.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/NearestName.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Core/TypeNames.h"
#include "Engine/Reflection/ContentLinks.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"

#include <cstdlib>
#include <typeinfo>
#include <unordered_map>

namespace Quill::Engine {

namespace {

// Takes one step of a path or throws. An empty step stays in place, so the leading slash of
// "/Body/Arm" and doubled slashes do no harm. Among children of the same name the first one wins.
SceneObject& FollowPathStep(SceneObject& from, std::string_view step) {
    if (step.empty() || step == ".") {
        return from;
    }
    if (step == "..") {
        if (!from.ParentNode()) {
            throw FormatError("\"..\" leads out of the file");
        }
        return *from.ParentNode();
    }
    std::vector<std::string> known;
    for (SceneObject* child = from.FirstChild(); child; child = child->NextSibling()) {
        if (child->Name() == step) {
            return *child;
        }
        known.push_back(child->Name());
    }
    throw FormatError("\"" + from.Name() + "\" has no child \"" + Excerpt(step) + "\"" + SuggestName(step, known));
}

/// Links to the asset store's assets and templates, and along the paths of a scene.
class SceneContentLinks final : public IContentLinks {
public:
    Object& ResolvePath(std::string_view path, const LinkScope& scope) const override;
    Object* ResolveLink(std::string_view link, const std::type_info& wanted, const LinkScope& scope) const override;
    Object& ResolveComponent(const SceneObject& object, std::string_view choice) const override;
    std::vector<Object*> BindingReceivers(Object& target, std::string_view component) const override;
    bool CanLinkToAsset(std::string_view link, const std::type_info& wanted) const override;
    bool IsSharedContent(const Object& object) const override;
    Json WriteLink(const Object& object) const override;
};

Object& SceneContentLinks::ResolvePath(std::string_view path, const LinkScope& scope) const {
    if (path.starts_with('@')) {
        return Global<AssetStore>().Require(path.substr(1));
    }
    // The leading slash stays in the path and becomes an empty first step from the root. Without a
    // starting object, only "@" links can be resolved.
    SceneObject* object = path.starts_with('/') ? scope.root : scope.origin;
    if (!object) {
        throw FormatError("expected an asset, as in \"@" + Excerpt(path) + "\"");
    }
    // For "Body/Arm", the first round takes 4 characters and removes 5, leaving "Arm". There
    // `find` gives `npos`, so the length is capped at 3, and the removal at 3 as well, since
    // removing more than is left is undefined. An empty path gives the starting object itself.
    while (!path.empty()) {
        const size_t length = std::min(path.find('/'), path.size());
        object = &FollowPathStep(*object, path.substr(0, length));
        path.remove_prefix(std::min(length + 1, path.size()));
    }
    return *object;
}

Object* SceneContentLinks::ResolveLink(std::string_view link, const std::type_info& wanted,
                                       const LinkScope& scope) const {
    // Splits at the first colon; without one, `substr` takes the whole link. ":Collider" has an
    // empty path and so means a component of the origin itself.
    const size_t colon = link.find(':');
    Object* target = &ResolvePath(link.substr(0, colon), scope);
    const auto* sceneObject = dynamic_cast<SceneObject*>(target);
    // A named component is looked up by name, while a bare path lets the wanted type choose the
    // view. An asset that is no scene object keeps its place as the target, and a component part
    // after it is ignored.
    if (sceneObject && colon != std::string_view::npos) {
        target = &ResolveComponent(*sceneObject, link.substr(colon + 1));
    } else if (sceneObject) {
        target = sceneObject->ViewAs(wanted);
    }
    // The target is null when the object has no view of the wanted type, hence the two wordings:
    // "has no" for that case and "is no" for a target of another type.
    if (!target || !IsDerivedFrom(typeid(*target), wanted)) {
        throw FormatError("\"" + Excerpt(link) + (target ? "\" is no " : "\" has no ") + TypeInfo::For(wanted).Name());
    }
    return target;
}

Object& SceneContentLinks::ResolveComponent(const SceneObject& object, std::string_view choice) const {
    const size_t hash = choice.find('#');
    const std::string_view typeName = choice.substr(0, hash);
    // Counts from 1 among the components that match the name: "Collider#2" starts at 2, the first
    // match brings it to 1 and the second to 0, which returns it. Text that is no number gives 0,
    // which goes negative at the first match and ends in the error below.
    int remaining = hash == std::string_view::npos ? 1 : std::atoi(std::string(choice.substr(hash + 1)).c_str());
    std::vector<std::string> known;
    for (const Ref<Component>& component : object.Components()) {
        if (component->GetType().HasName(typeName) && --remaining == 0) {
            return *component;
        }
        known.push_back(component->GetType().Name());
    }
    throw FormatError("\"" + object.Name() + "\" has no " + std::string(choice) + SuggestName(typeName, known));
}

std::vector<Object*> SceneContentLinks::BindingReceivers(Object& target, std::string_view component) const {
    const auto* sceneObject = dynamic_cast<SceneObject*>(&target);
    // "SceneObject" names the object itself, apart from its components. A target that is no scene
    // object is its own only receiver, whatever component was asked for.
    if (!sceneObject || component == "SceneObject") {
        return {&target};
    }
    if (!component.empty()) {
        return {&ResolveComponent(*sceneObject, component)};
    }
    // With no component named, the object comes first and its components follow in their order.
    std::vector<Object*> receivers = {&target};
    for (const Ref<Component>& each : sceneObject->Components()) {
        receivers.push_back(each.Get());
    }
    return receivers;
}

bool SceneContentLinks::CanLinkToAsset(std::string_view link, const std::type_info& wanted) const {
    // Answers from the type alone for these, without loading the asset.
    if (IsDerivedFrom(wanted, typeid(Asset)) || IsDerivedFrom(wanted, typeid(SceneElement))) {
        return true;
    }
    // Resolved before the type is judged, so an unknown id throws even when the wanted type cannot
    // be created.
    const Object& asset = ResolvePath(link, {});
    return IsDerivedFrom(typeid(asset), wanted) || !TypeInfo::For(wanted).CanCreate();
}

bool SceneContentLinks::IsSharedContent(const Object& object) const {
    // Found once for each class: copying a template asks it of every link that owns its object, and the casts cost
    // more than the rest of copying one. Classes are the same in every run, so this is no state of a run.
    static auto* const byClass = new std::unordered_map<const std::type_info*, bool>();
    // A new class starts as false and is filled in below; the answer depends only on the object's
    // dynamic type, so one object can speak for its class.
    const auto [entry, isNew] = byClass->try_emplace(&typeid(object));
    if (isNew) {
        entry->second = dynamic_cast<const Asset*>(&object) || dynamic_cast<const SceneElement*>(&object);
    }
    return entry->second;
}

Json SceneContentLinks::WriteLink(const Object& object) const {
    if (const auto* asset = dynamic_cast<const Asset*>(&object)) {
        // An asset that code has made may have no id to link by, and is written as an empty value.
        return asset->AssetId().empty() ? Json() : Json("@" + asset->AssetId());
    }
    const auto* element = dynamic_cast<const SceneElement*>(&object);
    if (!element || !element->IsAlive()) {
        return {};
    }
    const Handle<SceneObject> holder = element->GetObject();
    // The store knows a template by its root object, so a root is written as "@templates/Coin" and
    // an object it does not hold by its path, as in "/Level/Door".
    const std::string templateId = Global<AssetStore>().IdOf(*holder);
    const std::string path = templateId.empty() ? "/" + holder->Path() : "@" + templateId;
    // A component adds its type name to its holder's link, as in "/Level/Door:Collider".
    return holder == element ? path : path + ":" + object.GetType().Name();
}

const SceneContentLinks& TheSceneContentLinks() {
    // Built on the first call, so it exists by the time the registration below hands it out.
    static const SceneContentLinks links;
    return links;
}

[[maybe_unused]] const bool areContentLinksRegistered = RegisterContentLinks(TheSceneContentLinks());

} // namespace

} // namespace Quill::Engine
