#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeBuilder.h"

#include <string>
#include <vector>

namespace Quill::Engine {

/// What the person who started the program asked of the game itself, beyond where its files are.
struct StartRequest {
    /// The key of a screen to open in place of the usual first ones, to try it out; empty for the usual start.
    std::string firstScreen;
    /// Where bug reports go, over the stored setting; empty to keep that.
    std::string reportEndpoint;
};

struct ApplicationOptions {
    /// Searched in order. "project.json" in them lists the scenes and layers.
    std::vector<std::string> contentFolders;
    /// Where saves and settings go.
    std::string userFolder;
    /// Kept as `Global<StartRequest>()` for the game to read.
    StartRequest start;
};

/// One run of the game, from start to shutdown. It owns every `Global`; only one exists at a time, and another can
/// follow it in the same process. The host makes one, provides the ports, boots it and steps it.
class Application {
public:
    explicit Application(const ApplicationOptions& options);
    Application(const Application&) = delete;
    ~Application();

    /// Reads what the first frame needs before there is one: the stored settings, which hold the language of the first
    /// words shown. The program reads them before it opens its window, which would stand unanswered while a disk held
    /// the read; every later read of the user folder is a file job, with the frames going on.
    void ReadStoredSettings();
    /// Runs the start-up hooks around opening the project's first scene. Throws if the project lists none.
    void Boot();
    /// The same around any scene.
    void Boot(const std::string& firstScene);

    void Step(float realSeconds);

    /// Tells the components when the window gains or loses the focus.
    void SetFocused(bool hasFocus);

private:
    /// Shuts the run down, once: from the destructor, or at exit when the process ends without it.
    void End();
    /// Opens the door to the user folder for this run, unless the program holds it already.
    void OpenUserFolder();

    DeferredDeletion _deferredDeletion;
    bool _hasEnded = false;
    bool _opensUserFolder = false;
};

/// Tells the components that the game gained or lost the focus, as the window does, or a screen of the platform's own
/// that covers the game and then goes. A change to the focus that the game has already is no change.
void SetApplicationFocus(bool hasFocus);
bool HasApplicationFocus();

enum class StartupTime {
    /// In the application's constructor, before any port is provided: for engine systems that join the frame.
    EngineStart,
    BeforeFirstScene,
    AfterFirstScene,
};

bool RegisterStartupHook(StartupTime time, void (*hook)());

/// Has a function called in every run: `QUILL_ON_STARTUP(BeforeFirstScene, ApplicationSettings::Load);` Hooks of
/// one time come in no particular order.
#define QUILL_ON_STARTUP(time, ...)                                                                                    \
    [[maybe_unused]] static const bool QUILL_JOIN(isRegistered, __COUNTER__) =                                         \
        ::Quill::Engine::RegisterStartupHook(::Quill::Engine::StartupTime::time, __VA_ARGS__)

} // namespace Quill::Engine
