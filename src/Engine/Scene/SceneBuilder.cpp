/*
 * Builds objects from JSON in two passes over one shared queue. The first pass walks the members,
 * makes or finds children and components, and queues an assignment for each object and each
 * component value; `ReadAssignments` then goes through the queue in order and fills in the fields.
 * `SpreadRectangles` runs between the two, so that fields are read into the final kind of
 * transform. Steps run inside `Try`, which reports an error with its place and lets the neighbours
 * go on. Assignments point into the JSON, which must therefore stay put until the second pass is
 * over.
 */
#include "Engine/Scene/SceneBuilder.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Scene/ContentFiles.h"
#include "Engine/Scene/ObjectProperties.h"
#include "Engine/Scene/RectTransform.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace Quill::Engine {

namespace {

constexpr std::string_view TemplateKey = "template";

/// Children of a rectangle are rectangles too.
void SpreadRectangles(SceneObject& object) {
    // Works from the top down: a child is converted before its own children are looked at, so one
    // rectangle makes everything below it rectangular.
    for (SceneObject* child = object.FirstChild(); child; child = child->NextSibling()) {
        if (object.GetRectTransform()) {
            child->EnsureRectTransform();
        }
        SpreadRectangles(*child);
    }
}

} // namespace

void SceneBuilder::BuildScene(SceneObject& node, const std::string& id, const Json& json) {
    SceneBuilder builder;
    builder.Try(id, [&] {
        for (const Json::Member& member : json.Members()) {
            const std::string place = id + " > " + member.key;
            builder.Try(place, [&] {
                if (!member.key.starts_with('/')) {
                    throw FormatError("a scene holds only objects, as in \"/" + Excerpt(member.key) + "\"");
                }
                builder.CreateChild(node, node, member, place);
            });
        }
    });
    SpreadRectangles(node);
    builder.ReadAssignments();
}

void SceneBuilder::BuildTemplate(const std::string& id, const Json& json, const Action<SceneObject&>& onCreated) {
    // "ui/Button" gives the name "Button". Without a slash, `npos + 1` wraps to 0 and the whole id
    // is the name.
    SceneObject& root = SceneObject::CreateBare(id.substr(id.rfind('/') + 1));
    root.Attach(New<Transform>());
    SceneBuilder builder;
    // The template counts as open from the start, so that an include of itself further down is
    // caught as well.
    builder._openTemplates.push_back(id);
    builder.Try(id, [&] { builder.Create(root, root, json, id); });
    SpreadRectangles(root);
    onCreated(root);
    builder.ReadAssignments();
}

void SceneBuilder::Create(SceneObject& object, SceneObject& root, const Json& json, const std::string& place) {
    const std::vector<Json::Member>& members = json.Members();
    // The template comes first for two reasons. Its children and components exist when the
    // object's own members are met, which then find and change them instead of making new ones.
    // Its assignments also stand earlier in the queue, so the object's own values are read later
    // and win.
    if (const Json* link = json.Find(TemplateKey)) {
        Try(place, [&] { IncludeTemplate(object, link->AsString(), place); });
    }
    _assignments.push_back({.place = place, .object = &object, .root = &root, .json = &json});
    for (const Json::Member& member : members) {
        const std::string memberPlace = place + " > " + member.key;
        Try(memberPlace, [&] { CreateMember(object, root, member, memberPlace); });
    }
}

void SceneBuilder::CreateMember(SceneObject& object, SceneObject& root, const Json::Member& member,
                                const std::string& place) {
    if (member.key.starts_with('/')) {
        // The cast matters because `std::isupper` is undefined for negative values, which a plain
        // `char` may hold.
        CreateChild(object, root, member, place);
    } else if (std::isupper(static_cast<unsigned char>(member.key[0]))) {
        CreateComponent(object, root, member, place);
    } else if (member.key != TemplateKey) {
        PrepareObjectProperty(object, member.key);
    }
}

void SceneBuilder::IncludeTemplate(SceneObject& object, const std::string& link, const std::string& place) {
    if (!link.starts_with('@')) {
        throw FormatError("expected a template, as in \"@" + Excerpt(link) + "\"");
    }
    const std::string id = link.substr(1);
    // The list is a stack of the includes under way, not of all seen so far: A with B inside that
    // holds A again is refused, while two B side by side are fine.
    if (std::ranges::count(_openTemplates, id) > 0) {
        throw FormatError("the template \"" + Excerpt(id) + "\" contains itself");
    }
    const Json& json = ContentFiles().ReadJson(id);
    _openTemplates.push_back(id);
    const Finally close([this] { _openTemplates.pop_back(); });
    // The object is passed as its own root, so what the template describes is read with this
    // object as `root`, not the one of the including file.
    Create(object, object, json, place + " > " + id);
}

void SceneBuilder::CreateChild(SceneObject& parent, SceneObject& root, const Json::Member& member,
                               const std::string& place) {
    const std::string name = member.key.substr(1);
    Handle<SceneObject> child = parent.FindChild(name);
    // A name with a slash reaches into what is already there: "/Panel/Play" changes the Play that
    // a template made and never creates one. The same goes for a null value, which removes the
    // child.
    const bool mustExist = member.value.IsNull() || name.find('/') != std::string::npos;
    if (!child && mustExist) {
        // Throws, with the nearest name.
        ResolvePath(name, {.origin = &parent});
    }
    if (member.value.IsNull()) {
        DestroyImmediately(child);
        return;
    }
    if (!child) {
        child = &SceneObject::CreateBare(name);
        // The transform has to be there before linking, since `LinkUnder` invalidates it.
        child->Attach(New<Transform>());
        child->LinkUnder(parent);
    }
    Create(*child, root, member.value, place);
}

void SceneBuilder::CreateComponent(SceneObject& object, SceneObject& root, const Json::Member& member,
                                   const std::string& place) {
    if (member.value.IsNull()) {
        DestroyImmediately(CheckedCast<Component>(&ResolveComponent(object, member.key)));
        return;
    }
    const size_t hash = member.key.find('#');
    const TypeInfo& type = TypeInfo::Named(member.key.substr(0, hash), typeid(Component));
    if (type.IsA(typeid(Transform))) {
        throw FormatError("write \"position\", \"size\" and the like on the object itself");
    }
    std::vector<Ref<Component>> ofType(object.Components().begin(), object.Components().end());
    std::erase_if(ofType, [&type](const Ref<Component>& component) { return &component->GetType() != &type; });
    // "Image#2" means the second component of exactly that type, derived types not counted, and
    // "Image" means the first. With two present, #3 adds one and #4 is refused. Text that is no
    // number becomes 0 and is refused too.
    const int number = hash == std::string::npos ? 1 : std::atoi(member.key.c_str() + hash + 1);
    if (number < 1 || number > std::ssize(ofType) + 1) {
        throw FormatError("the next " + type.Name() + " of this object is #" + std::to_string(ofType.size() + 1));
    }
    if (number > std::ssize(ofType)) {
        ofType.push_back(type.Create().Cast<Component>());
        object.Attach(ofType.back());
    }
    _assignments.push_back({place, &object, &root, ofType[number - 1], &member.value});
}

void SceneBuilder::Try(const std::string& place, const Action<>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        _reader.Report(place + ": " + error.what());
    }
}

void SceneBuilder::ReadAssignments() {
    for (const Assignment& assignment : _assignments) {
        // An override may have removed what its template described.
        if (!assignment.object || assignment.component.IsStale()) {
            continue;
        }
        _reader.SetScope({.origin = assignment.object.Get(), .root = assignment.root.Get()});
        _reader.At(assignment.place, [&] {
            // Entries of removed components were skipped above, so an empty handle here can only
            // be the entry that `Create` queued for the object itself.
            if (assignment.component) {
                _reader.ReadFields(*assignment.json, *assignment.component);
            } else {
                ReadObjectProperties(_reader, *assignment.json, *assignment.object);
            }
        });
    }
    // `Try` reports to the same reader, so this covers the mistakes of both passes.
    _reader.LogProblems();
}

} // namespace Quill::Engine
