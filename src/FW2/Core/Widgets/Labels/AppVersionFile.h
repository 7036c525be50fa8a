#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quill::FW2 {

/// The built-in "app_version" text, which the build writes as lines such as "BUILD_NUMBER=311". Each screen that shows
/// the version reads it by a rule of its own (the first line or the last that names a key), so this only reads.
namespace AppVersionFile {

inline constexpr std::string_view GlobalVersionKey = "GLOBAL_VERSION";
inline constexpr std::string_view ArcadeVersionKey = "ARCADE_VERSION";
inline constexpr std::string_view BuildNumberKey = "BUILD_NUMBER";
// What a line's value follows, taken out wherever it stands.
inline constexpr std::string_view GlobalVersionPrefix = "GLOBAL_VERSION=";
inline constexpr std::string_view ArcadeVersionPrefix = "ARCADE_VERSION=";
inline constexpr std::string_view BuildNumberPrefix = "BUILD_NUMBER=";

/// Its lines; none when the build has no such text.
std::vector<std::string> ReadLines();

/// Whether the line names the key anywhere.
bool Names(std::string_view line, std::string_view key);

/// The line with every occurrence of the prefix taken out, which leaves the value.
std::string ValueOf(std::string_view line, std::string_view prefix);

} // namespace AppVersionFile

} // namespace Quill::FW2
