/*
 * Forwards each call unchanged to the engine log function of the same severity, so callers need
 * not name `Engine::Log` themselves.
 */
#pragma once

#include "Engine/Core/Log.h"

/// The log, under the framework's names.
namespace Quill::Trellis::DebugUtility {

inline void Log(std::string_view message) {
    Engine::Log::Info(message);
}

inline void LogWarning(std::string_view message) {
    Engine::Log::Warning(message);
}

inline void LogError(std::string_view message) {
    Engine::Log::Error(message);
}

inline void LogException(std::exception_ptr error) {
    Engine::Log::Exception(error);
}

} // namespace Quill::Trellis::DebugUtility
