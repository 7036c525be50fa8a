#pragma once

#include "Engine/IO/Bytes.h"
#include "Trellis/Serialization/Nrbf/NrbfStreamWriter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quill::Testing {

/// A player of the previous version with one member of that name, whose value comes next.
NrbfStreamWriter LegacyPlayerWith(const std::string& member);

/// A previous version's player file as an attacker or a damaged disk could leave it, and why the import refuses it.
struct HostileLegacyFile {
    std::string name;
    Engine::Bytes bytes;
    std::string reason;
};

/// A record that refers to itself, five million one-letter texts in one array, and five million references in one.
std::vector<HostileLegacyFile> HostileLegacyFiles();

/// The sample player of `tests/data/legacy/full.dat` with the day's level info in its older keyed form, one value
/// under `key`: a key past the list's positions names nothing, and the file then does not read.
Engine::Bytes LegacyPlayerWithDailyLevelInfoKey(std::int32_t key);

} // namespace Quill::Testing
