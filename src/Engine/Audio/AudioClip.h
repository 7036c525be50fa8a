#pragma once

#include "Engine/Assets/Asset.h"

#include <string>

namespace Quill::Engine {

/// A ".wav" file of uncompressed samples. One that is damaged or missing is reported, and plays as silence.
class AudioClip final : public Asset {
public:
    AudioClip() = default;

    /// Throws `FormatError` unless the bytes are a whole WAVE file.
    explicit AudioClip(std::string fileBytes);

    float Seconds() const { return _seconds; }
    const std::string& FileBytes() const { return _fileBytes; }

private:
    std::string _fileBytes;
    float _seconds = 0.0f;
};

} // namespace Quill::Engine
