#pragma once

#include <string>

namespace Quill::Engine {

enum class BuildPlatform { Android, Apple };

enum class BuildStore { GooglePlay, AppleArcade };

/// The version and edition of this build, reached as `Global<BuildInfo>()`. Only tests change it.
///
/// The edition says which features the game offers; `SystemInfo` says what it is running on.
struct BuildInfo {
    std::string version = "1.0.0";
    BuildPlatform platform = BuildPlatform::Android;
    BuildStore store = BuildStore::GooglePlay;
    bool usesAds = true;
    bool usesPurchasing = true;
    bool allowsMigration = true;
    bool isDevelopment = false;
};

} // namespace Quill::Engine
