/*
 * Answers where each base directory lies from paths taken once from the engine, before the first
 * scene, and builds full paths under them. Lookups read the kept paths and do not ask the engine
 * again.
 */
#include "Trellis/IO/DirectoryType.h"

#include "Engine/Application.h"
#include "Engine/Core/Global.h"
#include "Engine/IO/Paths.h"

namespace Quill::Trellis {

namespace {

struct DirectoryPaths {
    std::string PersistentDataPath = Global<ApplicationPaths>().PersistentData();
    std::string TemporaryCachePath = Global<ApplicationPaths>().TemporaryCache();
    std::string StreamingAssetsPath = Global<ApplicationPaths>().StreamingAssets();
    std::string DataPath = Global<ApplicationPaths>().ApplicationData();
    std::string ConsoleLogPath = Global<ApplicationPaths>().ConsoleLog();
};

} // namespace

QUILL_ON_STARTUP(BeforeFirstScene, DirectoryTypeExtensions::InitializeOnLoad);

void DirectoryTypeExtensions::InitializeOnLoad() {
    // The member initializers of a new DirectoryPaths ask the engine, so this assignment replaces
    // all five paths together.
    Global<DirectoryPaths>() = DirectoryPaths();
}

std::string DirectoryTypeExtensions::ToDirectoryPath(DirectoryType directoryType) {
    const DirectoryPaths& paths = Global<DirectoryPaths>();
    switch (directoryType) {
    case DirectoryType::PersistentData:
        return paths.PersistentDataPath;
    case DirectoryType::TemporaryCache:
        return paths.TemporaryCachePath;
    case DirectoryType::StreamingAssets:
        return paths.StreamingAssetsPath;
    case DirectoryType::DataPath:
        return paths.DataPath;
    case DirectoryType::ConsoleLogPath:
        return paths.ConsoleLogPath;
    }
    // Reached only by a number cast to the enum that matches no enumerator; Append then joins onto
    // an empty directory.
    return {};
}

std::string DirectoryTypeExtensions::Append(DirectoryType directoryType, std::string_view path) {
    constexpr std::string_view separators = "/\\";
    const std::string directory = ToDirectoryPath(directoryType);
    // Both sides are trimmed first, so "/data/" and "/a.dat" are joined as "/data" and "a.dat",
    // and no leading slash can make `path` count as absolute.
    return Paths::Join(Paths::TrimTrailing(directory, separators), Paths::TrimLeading(path, separators));
}

} // namespace Quill::Trellis
