/*
 * Keeps the open scenes and carries out loads and unloads. The async calls only queue an
 * operation; `RunOperations`, called in the loading phase, hands those that are due to `Run`,
 * which opens or closes a scene. Look-ups go through `_nodes`, so `ListNodes` has to follow each
 * change of `_scenes`. Hooks and listeners may call back in the middle of this, which is why lists
 * are copied before loops and `_active` is set before events are raised.
 */
#include "Engine/Scene/SceneManager.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Scene/ContentFiles.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Scene/SceneBuilder.h"

#include <algorithm>

namespace Quill::Engine {

namespace {

constexpr float ProgressBeforeActivation = 0.9f;

// Compares from the last part backwards. For "Panel/Play" the object must be called Play and its
// parent Panel; whatever is above that does not matter. A root has no `Parent()`, so the hidden
// node's name never takes part.
bool PathEndsWith(const SceneObject& object, std::string_view pathEnd) {
    const size_t slash = pathEnd.rfind('/');
    if (object.Name() != pathEnd.substr(slash + 1)) {
        return false;
    }
    return slash == std::string_view::npos ||
           (object.Parent() && PathEndsWith(*object.Parent(), pathEnd.substr(0, slash)));
}

// Depth first, with an object tested before its children. Skipping a switched-off object skips all
// below it.
SceneObject* FindByPathEnd(const SceneObject& parent, std::string_view pathEnd, Inactive inactive) {
    for (SceneObject* child = parent.FirstChild(); child; child = child->NextSibling()) {
        if (!child->IsActiveSelf() && inactive == Inactive::Skip) {
            continue;
        }
        if (SceneObject* found = PathEndsWith(*child, pathEnd) ? child : FindByPathEnd(*child, pathEnd, inactive)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

// `_lastSceneId` is declared before `_lasting` and so is already 0 here; the order of the two
// members must stay. The lasting scene gets id 1.
SceneManager::SceneManager() : _lasting(New<Scene>("Lasting", Scene::NoBuildIndex, ++_lastSceneId)) {
    _lasting->Node().SetActive(true);
    ListNodes();
    Global<FrameLoop>().On(FramePhase::Loading).Subscribe(this, &SceneManager::RunOperations);
}

bool SceneManager::HasOpenedInThisFrame() const {
    // Before the first opening the optional is empty, which equals no frame number.
    return _lastOpenFrame == Time::FrameCount();
}

Ref<SceneOperation> SceneManager::LoadAsync(int buildIndex, SceneLoadMode mode) {
    if (buildIndex < 0 || buildIndex >= std::ssize(_buildList)) {
        throw OutOfRangeError("The project has no scene " + std::to_string(buildIndex) + ".");
    }
    // An empty entry is a screen that this content does not have. Its load ends with no scene, as a missing file's.
    if (_buildList[buildIndex].empty()) {
        Log::Error("The project lists no scene at build index " + std::to_string(buildIndex) + ".");
    }
    return LoadAsync(_buildList[buildIndex], mode);
}

Ref<SceneOperation> SceneManager::LoadAsync(std::string path, SceneLoadMode mode) {
    const Ref<SceneOperation> operation = Enqueue();
    operation->_path = std::move(path);
    operation->_mode = mode;
    return operation;
}

Ref<SceneOperation> SceneManager::UnloadAsync(const Handle<Scene>& scene) {
    const Ref<SceneOperation> operation = Enqueue();
    operation->_scene = scene;
    return operation;
}

Handle<Scene> SceneManager::Open(const std::string& path, SceneLoadMode mode) {
    // Read before anything is closed, so a failed load in single mode leaves the open scenes as
    // they were.
    const Json* json = path.empty() ? nullptr : ContentFiles().ReadJsonOrLog(path);
    if (!json) {
        return nullptr;
    }
    if (mode == SceneLoadMode::Single) {
        // Loops over a copy because `Close` erases from `_scenes`. No successor is chosen, as the
        // new scene is about to come.
        for (const Ref<Scene>& replaced : std::vector(_scenes)) {
            Close(replaced, false);
        }
    }
    const auto listed = std::ranges::find(_buildList, path);
    const int buildIndex =
        listed != _buildList.end() ? static_cast<int>(listed - _buildList.begin()) : Scene::NoBuildIndex;
    const Ref<Scene> scene = New<Scene>(path, buildIndex, ++_lastSceneId);
    _lastOpenFrame = Time::FrameCount();
    // The scene is not in `_scenes` yet, so look-ups cannot come upon it half built.
    SceneBuilder::BuildScene(scene->Node(), path, *json);
    _scenes.push_back(scene);
    ListNodes();

    // Already active during the hooks, so that what they create lands in it.
    const bool becomesActive = !_active;
    // If the active scene was among those replaced, `Close` has emptied `_active`. An additive
    // scene takes over only when none is active.
    if (becomesActive) {
        _active = scene;
    }
    scene->Node().SetActive(true);
    if (becomesActive) {
        LogFailureOf(this, [&] { _activeSceneChanged.Raise(nullptr, scene); });
    }
    LogFailureOf(this, [&] { _sceneLoaded.Raise(scene, mode); });
    return scene;
}

Handle<Scene> SceneManager::SceneAt(int position) const {
    if (position < 0 || position >= SceneCount()) {
        throw OutOfRangeError("No scene is open at position " + std::to_string(position) + ".");
    }
    return _scenes[position];
}

Handle<Scene> SceneManager::ActiveScene() const {
    return _active ? _active : Handle<Scene>(_lasting);
}

void SceneManager::SetActiveScene(const Handle<Scene>& scene) {
    if (scene != _active) {
        // Exchanged before the raise, so listeners that ask for the active scene already get the
        // new one.
        const Handle<Scene> previous = std::exchange(_active, scene);
        LogFailureOf(this, [&] { _activeSceneChanged.Raise(previous, scene); });
    }
}

void SceneManager::MoveToScene(const Handle<SceneObject>& object, const Handle<Scene>& scene) {
    object->SetParent(&scene->Node());
}

Handle<SceneObject> SceneManager::FindObject(std::string_view pathEnd, Inactive inactive) const {
    for (const SceneObject* node : _nodes) {
        if (SceneObject* found = FindByPathEnd(*node, pathEnd, inactive)) {
            return found;
        }
    }
    return nullptr;
}

void SceneManager::DestroyEverything() {
    _operations.clear();
    _active = nullptr;
    // Tests the list anew each time, which also catches a scene that a destroy hook opens. Each
    // scene leaves the lists before its objects go, and the local `Ref` keeps it until it is
    // closed.
    while (!_scenes.empty()) {
        const Ref<Scene> scene = _scenes.back();
        _scenes.pop_back();
        ListNodes();
        scene->DestroyObjects();
        scene->Close();
    }
    // The lasting scene itself stays, for whatever a destroy hook still creates.
    while (SceneObject* root = _lasting->Node().FirstChild()) {
        DestroyImmediately(root);
    }
}

Ref<SceneOperation> SceneManager::Enqueue() {
    const Ref<SceneOperation> operation = New<SceneOperation>();
    operation->_requestFrame = Time::FrameCount();
    _operations.push_back(operation);
    return operation;
}

void SceneManager::RunOperations() {
    for (const Ref<SceneOperation>& operation : std::vector(_operations)) {
        // Operations are queued in request order, so the first one from this frame ends the loop:
        // a request made in frame 10 runs in frame 11 at the earliest.
        if (operation->_requestFrame == Time::FrameCount()) {
            break;
        }
        if (operation->_allowsActivation) {
            // Taken off the queue before it runs, while the copied list still holds it. One that
            // waits for activation stays queued and does not hold up those behind it.
            std::erase(_operations, operation);
            Run(*operation);
        } else {
            operation->_progress = ProgressBeforeActivation;
        }
    }
}

void SceneManager::Run(SceneOperation& operation) {
    if (operation._mode) {
        operation._scene = Open(operation._path, *operation._mode);
    } else if (operation._scene && operation._scene != _lasting) {
        Close(operation._scene, true);
    }
    operation._progress = 1.0f;
    operation._completion.TrySetResult();
}

// `scene` must not refer to an element of `_scenes`, since the erase below would take it away in
// mid-call; `Open` passes one from its copy.
void SceneManager::Close(const Ref<Scene>& scene, bool choosesNewActive) {
    const bool wasActive = _active == scene;
    if (wasActive) {
        // What destroy hooks create must not land in the scene that is going.
        _active = nullptr;
    }
    scene->DestroyObjects();
    std::erase(_scenes, scene);
    ListNodes();
    LogFailureOf(this, [&] { _sceneUnloaded.Raise(scene); });
    if (wasActive && choosesNewActive && !_scenes.empty()) {
        // Put back for a moment, so that `SetActiveScene` reports the closed scene as the previous
        // one. The scene opened last takes over; when none is left, no change is raised.
        _active = scene;
        SetActiveScene(_scenes.back());
    }
    // Comes last because handles to the scene must hold through both raises.
    scene->Close();
}

void SceneManager::ListNodes() {
    _nodes.clear();
    for (const Ref<Scene>& scene : _scenes) {
        _nodes.push_back(&scene->Node());
    }
    _nodes.push_back(&_lasting->Node());
}

} // namespace Quill::Engine
