#pragma once

#include "Engine/Scene/SceneObject.h"

#include <string>
#include <vector>

namespace Quill::Engine {

/// An open scene: a tree of objects that come and go together. Handles to it go empty once it is unloaded.
class Scene final : public Object {
public:
    static constexpr int NoBuildIndex = -1;

    /// `path` is the scene file's asset id.
    Scene(std::string path, int buildIndex, int id);
    ~Scene() override;

    /// The last part of its path.
    const std::string& Name() const { return _name; }
    const std::string& Path() const { return _path; }
    /// Its position in the project's list of scenes.
    int BuildIndex() const { return _buildIndex; }
    /// Never 0, and never used again in this run.
    int Id() const { return _id; }

    std::vector<Handle<SceneObject>> RootObjects() const { return _node->Children(); }

    /// The object at "Canvas/Panel/Play", active or not.
    Handle<SceneObject> Find(std::string_view path) const { return _node->FindChild(path); }

    /// The hidden object that the roots hang under.
    SceneObject& Node() const { return *_node; }

private:
    friend class SceneManager;

    void DestroyObjects();
    void Close() { MarkDestroyed(); }

    std::string _path;
    std::string _name;
    int _buildIndex;
    int _id;
    Handle<SceneObject> _node;
};

} // namespace Quill::Engine
