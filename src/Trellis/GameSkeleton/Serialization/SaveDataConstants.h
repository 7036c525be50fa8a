#pragma once

#include "Trellis/Fwd.h"

/// The usual names of save files, and the regular expressions that find them.
namespace Quill::Trellis::SaveDataConstants {

inline constexpr const char* LAST_SAVE_BACKUP_SUFFIX = ".lss";
inline constexpr const char* LAST_LOAD_BACKUP_SUFFIX = ".lsl";
/// A save on its way in. Until it has replaced the real file, it may be the only readable copy of either record.
inline constexpr const char* TEMP_FILE_SUFFIX = ".tmp";
/// A file that failed to load, kept where a person can still look at it; one for each file, the newest.
inline constexpr const char* DAMAGED_FILE_SUFFIX = ".damaged";

inline constexpr const char* DefaultDataDirectory = "Data";

inline constexpr const char* DefaultDataPath = "save.dat";
inline constexpr const char* DefaultMetaPath = "save.dat.meta";
inline constexpr const char* DefaultDataPattern = "save.dat$";
inline constexpr const char* DefaultMetaPattern = "save.dat.meta$";

inline constexpr const char* DefaultIndexBasedDataPath = "save_@{Index}.dat";
inline constexpr const char* DefaultIndexBasedMetaPath = "save_@{Index}.dat.meta";
inline constexpr const char* DefaultIndexBasedDataPattern = R"(save_\d+\.dat$)";
inline constexpr const char* DefaultIndexBasedMetaPattern = R"(save_\d+\.dat.meta$)";
// A slot above 9 is listed, but not described.
inline constexpr const char* DefaultIndexBasedDataCapturePattern = R"(save_(\d)\.dat$)";
inline constexpr const char* DefaultIndexBasedMetaCapturePattern = R"(save_(\d)\.dat.meta$)";

inline constexpr const char* DefaultKeyBasedDataPath = "save_@{Key}.dat";
inline constexpr const char* DefaultKeyBasedMetaPath = "save_@{Key}.dat.meta";
inline constexpr const char* DefaultKeyBasedDataPattern = R"(save_.+\.dat$)";
inline constexpr const char* DefaultKeyBasedMetaPattern = R"(save_.+\.dat.meta$)";
inline constexpr const char* DefaultKeyBasedDataCapturePattern = R"(save_(.*?)\.dat$)";
inline constexpr const char* DefaultKeyBasedMetaCapturePattern = R"(save_(.*?)\.dat.meta$)";

} // namespace Quill::Trellis::SaveDataConstants
