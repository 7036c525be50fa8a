#pragma once

#include "Engine/Reflection/ContentReader.h"
#include "Engine/Scene/SceneObject.h"

#include <string>
#include <vector>

namespace Quill::Engine {

/// Makes scene objects from their JSON form, which ARCHITECTURE.md describes. Every object and component is created
/// before any field is read, so links may point anywhere. Mistakes are logged and the rest is still built.
class SceneBuilder {
public:
    /// Fills a scene's hidden node.
    static void BuildScene(SceneObject& node, const std::string& id, const Json& json);

    /// Builds a template, which belongs to no scene and never wakes. `onCreated` gets it before its fields are read,
    /// since those may lead back to it.
    static void BuildTemplate(const std::string& id, const Json& json, const Action<SceneObject&>& onCreated);

private:
    /// One key of an object, to be read once everything exists.
    struct Assignment {
        std::string place;
        Handle<SceneObject> object;
        Handle<SceneObject> root;
        /// Not set when `json` is the whole object, for its placement.
        Handle<Component> component;
        const Json* json = nullptr;
    };

    void Create(SceneObject& object, SceneObject& root, const Json& json, const std::string& place);
    void CreateMember(SceneObject& object, SceneObject& root, const Json::Member& member, const std::string& place);
    void IncludeTemplate(SceneObject& object, const std::string& link, const std::string& place);
    void CreateChild(SceneObject& parent, SceneObject& root, const Json::Member& member, const std::string& place);
    void CreateComponent(SceneObject& object, SceneObject& root, const Json::Member& member, const std::string& place);
    void Try(const std::string& place, const Action<>& work);
    void ReadAssignments();

    ContentReader _reader;
    std::vector<Assignment> _assignments;
    std::vector<std::string> _openTemplates;
};

} // namespace Quill::Engine
