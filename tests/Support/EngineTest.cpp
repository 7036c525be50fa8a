#include "Support/EngineTest.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/SystemInfo.h"
#include "Engine/Core/Time/WallClock.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/IO/FileJobs.h"
#include "Support/SourceTree.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace Quill::Testing {

namespace {

/// Tests save thousands of times, each save with its syncs, and check what was written, never that it would outlast a
/// power cut; so, unless the temporary folder is chosen, they write to memory where there is room for it, and spare
/// themselves the disk's waits.
std::filesystem::path ScratchRoot() {
    constexpr uintmax_t EnoughRoom = uintmax_t{2} << 30;
    const std::filesystem::path memory = "/dev/shm";
    std::error_code error;
    if (!std::getenv("TMPDIR") && std::filesystem::space(memory, error).available >= EnoughRoom && !error &&
        access(memory.c_str(), W_OK) == 0) {
        return memory;
    }
    return std::filesystem::temp_directory_path();
}

std::string MakeTemporaryUserFolder() {
    std::string path = ScratchRoot() / "fizzwick-test-XXXXXX";
    if (!mkdtemp(path.data())) {
        throw IOError("Could not make a temporary folder.");
    }
    return path;
}

} // namespace

EngineTest::EngineTest() : _userFolder(MakeTemporaryUserFolder()) {
    _previousSink = Log::SetSink([this](LogLevel level, std::string_view message) {
        (level == LogLevel::Error ? _errors : level == LogLevel::Warning ? _warnings : _infos).emplace_back(message);
    });
    Relaunch(false);
}

EngineTest::~EngineTest() {
    _application.reset();
    Log::SetSink(_previousSink);
    for (const std::string& error : _errors) {
        ADD_FAILURE() << "Unexpected error: " << error;
    }
    std::error_code ignored;
    std::filesystem::remove_all(_userFolder, ignored);
}

void EngineTest::Restart() {
    Relaunch(false);
}

void EngineTest::RestartOnAnEmptyUserFolder() {
    Relaunch(true);
}

void EngineTest::Relaunch(bool emptyUserFolder) {
    const DateTime now = _application ? DateTime::UtcNow() : DateTime(2024, 5, 1, 12);
    _application.reset();
    if (emptyUserFolder) {
        EmptyUserFolder();
    }
    _application = std::make_unique<Application>(ApplicationOptions{
        .contentFolders = {SourcePath("tests/data"), SourcePath("content")},
        .userFolder = _userFolder,
    });
    Global<WallClock>().Fix(now);
    Global<WallClock>().SetUtcOffset(TimeSpan());
    Global<SystemInfo>().languageCode = "en";
    // The game's frame is the program's: a test draws on a screen of any shape, in the whole of it, unless it gives
    // one.
    Screen::SetFrameShape(std::nullopt);
    Random::SeedRun(++_runCount);
    _isBooted = false;
    for (const auto& [name, text] : _addedFiles) {
        Global<AssetStore>().AddFile(name, text);
    }
}

void EngineTest::EmptyUserFolder() {
    WaitForFileJobs();
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(_userFolder)) {
        std::filesystem::remove_all(entry.path());
    }
}

void EngineTest::CopyUserFolderTo(const std::string& path) const {
    WaitForFileJobs();
    std::filesystem::copy(_userFolder, path, std::filesystem::copy_options::recursive);
}

void EngineTest::LayOutUserFolderFrom(const std::string& path) {
    EmptyUserFolder();
    std::filesystem::copy(path, _userFolder, std::filesystem::copy_options::recursive);
}

void EngineTest::AddFile(const std::string& name, const std::string& text) {
    _addedFiles.emplace_back(name, text);
    Global<AssetStore>().AddFile(name, text);
}

Handle<Scene> EngineTest::LoadScene(const std::string& json) {
    const std::string id = "scenes/Test" + std::to_string(++_sceneCount);
    Global<AssetStore>().AddFile(id + ".json", json);
    SceneManager& scenes = Global<SceneManager>();
    if (std::exchange(_isBooted, true) || scenes.SceneCount() > 0) {
        return scenes.Open(id, SceneLoadMode::Additive);
    }
    _application->Boot(id);
    return scenes.SceneCount() > 0 ? scenes.SceneAt(0) : nullptr;
}

void EngineTest::Step(int frames, float secondsEach) {
    for (int frame = 0; frame < frames; ++frame) {
        // However slow the disk, a file job given in one frame is handed back in the next.
        if (_waitsForTheDisk) {
            WaitForFileJobs();
        }
        _application->Step(secondsEach);
    }
    // What the last frame gave is done too before the test goes on, for a job may outlive the task that gave it, as the
    // copy of a slot read to its backup does, and the test may then look at the user folder behind the application's
    // back.
    if (_waitsForTheDisk) {
        WaitForFileJobs();
    }
}

void EngineTest::StepSeconds(float seconds) {
    Step(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool EngineTest::StepUntil(const Function<bool()>& condition, int maxFrames) {
    for (int frame = 0; frame < maxFrames && !condition(); ++frame) {
        Step();
    }
    return condition();
}

testing::AssertionResult EngineTest::TookError(std::string_view text) {
    const auto match = std::ranges::find_if(
        _errors, [text](const std::string& error) { return error.find(text) != std::string::npos; });
    if (match == _errors.end()) {
        return testing::AssertionFailure() << "No error contains \"" << text << "\".";
    }
    _errors.erase(match);
    return testing::AssertionSuccess();
}

Handle<SceneObject> EngineTest::FindObject(std::string_view pathEnd) const {
    const SceneManager& scenes = Global<SceneManager>();
    for (const Inactive inactive : {Inactive::Skip, Inactive::Include}) {
        if (const Handle<SceneObject> object = scenes.FindObject(pathEnd, inactive)) {
            return object;
        }
    }
    throw KeyNotFoundError("No object's path ends with \"" + std::string(pathEnd) + "\".");
}

} // namespace Quill::Testing
