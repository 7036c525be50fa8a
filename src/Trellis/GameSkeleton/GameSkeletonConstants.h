#pragma once

#include <string_view>

namespace Quill::Trellis::GameSkeletonConstants {

// The share that each kind of work has in a loading bar, unless content says otherwise.
inline constexpr float DEFAULT_CUSTOM_INIT_WEIGHT = 1.0f;
inline constexpr float DEFAULT_SUBSYSTEMS_WEIGHT = 1.0f;
inline constexpr float DEFAULT_SERVICES_WEIGHT = 1.0f;
inline constexpr float DEFAULT_ADDITIVE_SCENES_WEIGHT = 1.0f;
inline constexpr float DEFAULT_OBJECTS_WEIGHT = 1.0f;
inline constexpr float DEFAULT_SCENE_INIT_WEIGHT = 1.0f;
inline constexpr float DEFAULT_SCENE_LOAD_WEIGHT = 1.0f;
inline constexpr float DEFAULT_SCENE_GROUP_WEIGHT = 1.0f;
inline constexpr float DEFAULT_SCENE_SEQUENCE_WEIGHT = 1.0f;

/// A total progress this close to 1 counts as 1.
inline constexpr float PROGRESS_TOLERANCE = 1e-6f;

inline constexpr std::string_view TIMEOUT_METHOD_NAME = "Timeout";

/// A scene's controller wakes before the rest of its scene.
inline constexpr int DEFAULT_GAME_SCENE_CONTROLLER_EXECUTION_ORDER = -50;

} // namespace Quill::Trellis::GameSkeletonConstants
