#pragma once

#include "Engine/Async/CompletionSource.h"
#include "Engine/Events/Event.h"
#include "Engine/Scene/Scene.h"

#include <optional>

namespace Quill::Engine {

enum class SceneLoadMode { Single, Additive };

/// A load or unload that was asked for. It happens in the loading phase of a later frame, in request order.
class SceneOperation final : public Object {
public:
    /// From 0 to 1. A load that waits for activation stands at 0.9.
    float Progress() const { return _progress; }
    bool IsDone() const { return _progress == 1.0f; }

    /// The loaded scene; empty before that, and after a load that failed.
    Handle<Scene> GetScene() const { return _scene; }

    /// While false, a load stops short of opening the scene.
    void SetAllowsActivation(bool allowsActivation) { _allowsActivation = allowsActivation; }
    bool IsAwaitingActivation() const { return _progress > 0.0f && !IsDone(); }

    Task<> AsTask() const { return _completion.GetTask(); }

private:
    friend class SceneManager;

    /// Empty for an unload.
    std::optional<SceneLoadMode> _mode;
    std::string _path;
    Handle<Scene> _scene;
    int _requestFrame = 0;
    float _progress = 0.0f;
    bool _allowsActivation = true;
    CompletionSource<> _completion;
};

/// Opens and closes scenes. A `Global`.
///
/// Opening runs the scene's awake and enable hooks, then raises `ActiveSceneChanged` (in single mode), then
/// `SceneLoaded`; first-frame hooks come after that. Closing runs the destroy hooks, then raises `SceneUnloaded`.
class SceneManager final : public Object {
public:
    SceneManager();

    /// The asset ids of the project's scenes, by build index.
    const std::vector<std::string>& BuildList() const { return _buildList; }
    void SetBuildList(std::vector<std::string> paths) { _buildList = std::move(paths); }

    /// Throws `OutOfRangeError` for an index that the project does not list.
    Ref<SceneOperation> LoadAsync(int buildIndex, SceneLoadMode mode);
    Ref<SceneOperation> LoadAsync(std::string path, SceneLoadMode mode);
    /// Harmless twice.
    Ref<SceneOperation> UnloadAsync(const Handle<Scene>& scene);

    /// Opens a scene inside the call. Empty, with an error logged, when its file is missing or no JSON.
    Handle<Scene> Open(const std::string& path, SceneLoadMode mode);
    /// Whether a scene has been opened in the frame under way, which has then spent much of its time building it.
    bool HasOpenedInThisFrame() const;

    /// The open scenes, in the order they were opened. The lasting scene is not among them.
    int SceneCount() const { return static_cast<int>(_scenes.size()); }
    /// Throws `OutOfRangeError` for a bad position.
    Handle<Scene> SceneAt(int position) const;

    /// Where new objects without a parent go; the lasting scene when no other is open.
    Handle<Scene> ActiveScene() const;
    void SetActiveScene(const Handle<Scene>& scene);

    /// Makes the object a root of that scene.
    void MoveToScene(const Handle<SceneObject>& object, const Handle<Scene>& scene);
    /// Moves the object to the scene that is never unloaded. So is whatever is put under it later.
    void MakeLasting(const Handle<SceneObject>& object) { MoveToScene(object, _lasting); }

    /// The hidden nodes of the open scenes and, last, of the lasting one.
    const std::vector<SceneObject*>& Nodes() const { return _nodes; }

    /// The first component of a class or interface in any scene.
    template <class T>
    Handle<T> FindComponent(Inactive inactive = Inactive::Skip) const {
        for (const SceneObject* node : _nodes) {
            if (Handle<T> found = node->GetComponentInChildren<T>(inactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<Handle<T>> FindComponents(Inactive inactive = Inactive::Skip) const {
        std::vector<Handle<T>> all;
        for (const SceneObject* node : _nodes) {
            const std::vector<Handle<T>> found = node->GetComponentsInChildren<T>(inactive);
            all.insert(all.end(), found.begin(), found.end());
        }
        return all;
    }

    /// The first object whose path is, or ends with, "Panel/Play".
    Handle<SceneObject> FindObject(std::string_view pathEnd, Inactive inactive = Inactive::Skip) const;

    Observable<Handle<Scene>, SceneLoadMode> SceneLoaded() const { return _sceneLoaded; }
    /// The scene is empty by then, and its handle is good for the length of the raise.
    Observable<Handle<Scene>> SceneUnloaded() const { return _sceneUnloaded; }
    /// The previous scene, which may be empty, and the new one.
    Observable<Handle<Scene>, Handle<Scene>> ActiveSceneChanged() const { return _activeSceneChanged; }

    /// Destroys every object without raising anything. Part of shutting down.
    void DestroyEverything();

private:
    Ref<SceneOperation> Enqueue();
    void RunOperations();
    void Run(SceneOperation& operation);
    void Close(const Ref<Scene>& scene, bool choosesNewActive);
    void ListNodes();

    std::vector<std::string> _buildList;
    int _lastSceneId = 0;
    std::optional<int> _lastOpenFrame;
    Ref<Scene> _lasting;
    std::vector<Ref<Scene>> _scenes;
    std::vector<SceneObject*> _nodes;
    Handle<Scene> _active;
    std::vector<Ref<SceneOperation>> _operations;
    Event<Handle<Scene>, SceneLoadMode> _sceneLoaded;
    Event<Handle<Scene>> _sceneUnloaded;
    Event<Handle<Scene>, Handle<Scene>> _activeSceneChanged;
};

} // namespace Quill::Engine
