#pragma once

#include "Engine/Application.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneManager.h"
#include "Support/FrameStepper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Quill::Testing {

using namespace Engine;

/// Runs a test in an application of its own, with a throwaway user folder and with `tests/data` over `content`.
/// Any error that is logged and not claimed by `TookError` fails the test. It is an `Object`, so `this` can own
/// subscriptions and its member functions can be coroutines.
///
/// Every machine looks alike to it: random numbers are seeded, the language is English, and the clock starts on
/// Wednesday, 1 May 2024, at noon in a zone equal to UTC and runs on through restarts.
class EngineTest : public testing::Test, public Object, public FrameStepper {
public:
    EngineTest();
    ~EngineTest() override;

    /// Shuts the application down and starts another on the same user folder, with the same added files.
    void Restart();
    /// Shuts the application down, empties the user folder and starts another, as on a machine where the game never
    /// ran: what the first application saved, as it ended too, is gone.
    void RestartOnAnEmptyUserFolder();
    /// Removes everything in the user folder, which stays the one that the application opened: one removed and made
    /// again would be a folder that the application no longer writes. Like the two below, it waits first for the file
    /// jobs given, so that no file the application is still writing, as a slot read copied to its backup, is caught
    /// half made or comes back.
    void EmptyUserFolder();
    /// Copies the whole user folder to `path`, which must not exist yet.
    void CopyUserFolderTo(const std::string& path) const;
    /// Empties the user folder and lays out in it what the folder at `path` holds.
    void LayOutUserFolderFrom(const std::string& path);
    Application& App() { return *_application; }
    const std::string& UserFolder() const { return _userFolder; }

    /// Gives the application a content file: `AddFile("templates/Coin.json", R"({...})")`.
    void AddFile(const std::string& name, const std::string& text);

    /// Opens a scene, written as in a file, beside those that are open. The first one boots the application.
    Handle<Scene> LoadScene(const std::string& json);

    /// The object whose path ends with `pathEnd`, active or not, or its `T`. Throws when there is none.
    template <class T = SceneObject>
    Handle<T> Find(std::string_view pathEnd) const {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return FindObject(pathEnd);
        } else {
            return FindObject(pathEnd)->RequireComponent<T>();
        }
    }

    /// Each frame begins once the file jobs of the one before are done, so that a save ends in the same frame on any
    /// disk, and the last frame's are done before it returns: whatever steps, `Await` and `StepUntil` too, leaves no
    /// file job running, so that a test may list, read, copy or remove the user folder's files as it likes.
    void Step(int frames = 1, float secondsEach = FrameSeconds);
    /// Whether `Step` waits for the file jobs. A test that holds one of them turns it off meanwhile, and the frames go
    /// on as they do on a slow disk.
    void WaitForTheDisk(bool waits) { _waitsForTheDisk = waits; }
    void StepFrames(int frames, float secondsEach, StepInput) override { Step(frames, secondsEach); }
    void StepSeconds(float seconds);
    /// Steps until the condition holds. False if it still does not after that many frames.
    [[nodiscard]] bool StepUntil(const Function<bool()>& condition, int maxFrames = 600);

    /// Steps until the task has ended, and gives its result or throws its error.
    template <class T>
    T Await(const Task<T>& task, int maxFrames = 600) {
        EXPECT_TRUE(StepUntil([&task] { return task.IsCompleted(); }, maxFrames)) << "The task did not end.";
        return task.Result();
    }

    /// Claims the first logged error that contains `text`: `EXPECT_TRUE(TookError("no such field"))`.
    [[nodiscard]] testing::AssertionResult TookError(std::string_view text);
    /// Claims them all.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    const std::vector<std::string>& Warnings() const { return _warnings; }
    const std::vector<std::string>& Infos() const { return _infos; }

protected:
    /// Shuts down while the members of the test's own fixture still exist. An override must call it.
    void TearDown() override { _application.reset(); }

private:
    void Relaunch(bool emptyUserFolder);
    Handle<SceneObject> FindObject(std::string_view pathEnd) const;

    std::string _userFolder;
    std::vector<std::pair<std::string, std::string>> _addedFiles;
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
    std::vector<std::string> _infos;
    Log::Sink _previousSink;
    std::unique_ptr<Application> _application;
    bool _isBooted = false;
    bool _waitsForTheDisk = true;
    int _runCount = 0;
    int _sceneCount = 0;
};

} // namespace Quill::Testing

namespace Quill::Engine {

// Without these, a failed comparison prints a link's bytes.
template <class T>
void PrintTo(const Handle<T>& link, std::ostream* out) {
    *out << (link ? link.GetUntyped()->ToString() : "empty");
}

template <class T>
void PrintTo(const Ref<T>& link, std::ostream* out) {
    PrintTo(Handle<Object>(link.GetUntyped()), out);
}

inline void PrintTo(const Json& json, std::ostream* out) {
    *out << json.Dump();
}

} // namespace Quill::Engine
