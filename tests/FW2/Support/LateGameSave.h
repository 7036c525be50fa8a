#pragma once

#include "Engine/IO/Bytes.h"
#include "FW2/Fwd.h"

#include <cstdint>

namespace Quill::FW2 {

struct LateGameSize {
    int patrons = 300;
    int chapters = 20;
    int levelsPerChapter = 60;
    int transactions = 500;
};

/// A whole save with every kind of record that the root can hold, in the bytes that the running version would write at
/// `now`, in seconds since 1970.
Bytes LateGameSave(const LateGameSize& size, std::uint32_t now);

} // namespace Quill::FW2
