#pragma once

#include <cstdint>
#include <string>

namespace Quill::Testing {

/// The bytes of a mono 44.1 kHz WAVE file whose samples all have the same value, so that a mix is easy to read.
std::string MakeWaveFile(float seconds, std::int16_t sample = 0);

} // namespace Quill::Testing
