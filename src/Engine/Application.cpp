#include "Engine/Application.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Async/Scheduler.h"
#include "Engine/Async/Wait.h"
#include "Engine/Async/WorkerThread.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/IO/NativeFileSystem.h"
#include "Engine/IO/Paths.h"
#include "Engine/IO/Settings.h"
#include "Engine/Reflection/ContentReader.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/SceneManager.h"

namespace Quill::Engine {

namespace {

/// Of each size: some dozens, as a level's flights of icons run at once, each icon with its phases.
constexpr size_t MainThreadRoutineFrames = 64;

struct StartupHook {
    StartupTime time;
    void (*run)();
};

std::vector<StartupHook>& StartupHooks() {
    static std::vector<StartupHook> hooks;
    return hooks;
}

void RunStartupHooks(StartupTime time) {
    for (const StartupHook& hook : StartupHooks()) {
        if (hook.time == time) {
            LogFailureOf(nullptr, hook.run);
        }
    }
}

struct ProjectFile {
    static void Describe(TypeBuilder<ProjectFile>& type) {
        type.Field<&ProjectFile::scenes>("scenes")
            .Field<&ProjectFile::layers>("layers")
            .Field<&ProjectFile::sortingLayers>("sortingLayers")
            .Field<&ProjectFile::frame>("frame");
    }

    std::vector<std::string> scenes;
    std::vector<std::string> layers = {"Default", "UI"};
    std::vector<std::string> sortingLayers = {"Default", "UI"};
    /// The shape that the game is shown in on a wider screen.
    std::optional<Vec2> frame;
};

void ReadProjectFile() {
    constexpr std::string_view id = "project";
    AssetStore& store = Global<AssetStore>();
    if (!store.Contains(id)) {
        return;
    }
    ProjectFile project;
    ContentReader reader;
    reader.At(id, [&] { reader.Read(store.ReadJson(id), project); });
    reader.LogProblems();
    Global<SceneManager>().SetBuildList(std::move(project.scenes));
    Global<Layers>().objects.Assign(project.layers);
    Global<Layers>().sorting.Assign(project.sortingLayers);
    Screen::SetFrameShape(project.frame);
}

/// The one that runs, for a process that ends by `exit` without unwinding the stack that holds it.
Application*& RunningApplication() {
    static Application* application = nullptr;
    return application;
}

} // namespace

bool RegisterStartupHook(StartupTime time, void (*hook)()) {
    StartupHooks().push_back({time, hook});
    return true;
}

Application::Application(const ApplicationOptions& options) {
    ResetGlobals();
    // Made before anything that uses them, so that they are the last to go.
    Global<Scheduler>();
    Global<FrameLoop>();
    // The frames of the routines that the first seconds of play run at once, on the main thread, before play.
    CoroutineFrames::Reserve(MainThreadRoutineFrames);
    Global<ApplicationPaths>().SetUserFolder(options.userFolder);
    OpenUserFolder();
    Global<StartRequest>() = options.start;
    for (const std::string& folder : options.contentFolders) {
        Global<AssetStore>().AddFolder(folder);
    }
    Global<SceneManager>();
    ReadProjectFile();
    RunStartupHooks(StartupTime::EngineStart);
    RunningApplication() = this;
    SetExitHandler([] { RunningApplication()->End(); });
}

Application::~Application() {
    End();
}

void Application::End() {
    if (std::exchange(_hasEnded, true)) {
        return;
    }
    SetExitHandler(nullptr);
    // Whichever way the game ends, a save that is on its way to the disk gets there: while the objects that it belongs
    // to are still about, and again for what is saved as the shutdown begins and what the quit hooks save.
    FinishWorkerJobs();
    LogFailureOf(nullptr, [] { Global<FrameLoop>()._shuttingDown.Raise(); });
    FinishWorkerJobs();
    for (const Handle<Component>& component : Global<SceneManager>().FindComponents<Component>()) {
        if (component && component->_isAwake) {
            component->Call(&Component::OnApplicationQuit);
        }
    }
    FinishWorkerJobs();
    Global<SceneManager>().DestroyEverything();
    Global<AssetStore>().UnloadAll();
    LogFailureOf(nullptr, [] { Global<FrameLoop>()._quitting.Raise(); });
    FinishWorkerJobs();
    TaskPromiseBase::AbandonAll();
    Global<Scheduler>().Clear();
    DeferredDeletion::Collect();
    ResetGlobals();
    RunningApplication() = nullptr;
    if (std::exchange(_opensUserFolder, false)) {
        MachineFileSystem().CloseUserFolder();
    }
}

void Application::OpenUserFolder() {
    // The program has opened it already, with its lock; a test's application opens it for its own run.
    NativeFileSystem& disk = MachineFileSystem();
    const std::string& folder = Global<ApplicationPaths>().UserFolder();
    if (disk.UserFolder() == folder) {
        return;
    }
    disk.OpenUserFolder(folder, false);
    _opensUserFolder = !disk.UserFolder().empty();
}

void Application::ReadStoredSettings() {
    Global<Settings>();
}

void Application::Boot() {
    const std::vector<std::string>& scenes = Global<SceneManager>().BuildList();
    if (scenes.empty()) {
        // Stepped on, the game would run with nothing to show.
        throw InvalidOperationError("project.json lists no scene to start with.");
    }
    Boot(scenes.front());
}

void Application::Boot(const std::string& firstScene) {
    RunStartupHooks(StartupTime::BeforeFirstScene);
    Global<SceneManager>().Open(firstScene, SceneLoadMode::Single);
    RunStartupHooks(StartupTime::AfterFirstScene);
}

void Application::Step(float realSeconds) {
    Global<FrameLoop>().Step(realSeconds);
}

void Application::SetFocused(bool hasFocus) {
    SetApplicationFocus(hasFocus);
}

namespace {

/// Whether the game has the focus; each run starts with it.
struct ApplicationFocus {
    bool hasFocus = true;
};

} // namespace

bool HasApplicationFocus() {
    return Global<ApplicationFocus>().hasFocus;
}

void SetApplicationFocus(bool hasFocus) {
    if (std::exchange(Global<ApplicationFocus>().hasFocus, hasFocus) == hasFocus) {
        return;
    }
    for (const Handle<Component>& component : Global<SceneManager>().FindComponents<Component>()) {
        if (component && component->_isAwake) {
            LogFailureOf(component.Get(), [&] { component->OnApplicationFocus(hasFocus); });
        }
    }
}

} // namespace Quill::Engine
