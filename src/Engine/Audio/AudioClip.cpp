/*
 * Turns the bytes of a ".wav" file into a clip that knows its length. The importer hands the
 * file's bytes to the `AudioClip` constructor, which keeps them unchanged and measures them by
 * walking the file's chunks. No sample is decoded here, and a file that does not add up ends in a
 * `FormatError`.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Core/Errors.h"

#include <cstdint>
#include <string_view>

namespace Quill::Engine {

namespace {

constexpr std::size_t WaveHeaderSize = 12;
constexpr std::size_t ChunkHeaderSize = 8;
constexpr std::size_t FormatChunkSize = 16;

std::uint32_t ReadLittleEndian(std::string_view bytes, std::size_t offset, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t index = 0; index < size; ++index) {
        value |= std::uint32_t{static_cast<std::uint8_t>(bytes[offset + index])} << (8 * index);
    }
    return value;
}

// A chunk that claims more bytes than the file has left does not count as found, so callers can
// rely on the whole content. A chunk of 5 bytes moves the offset by 8 + 5 + 1 = 14.
std::string_view RequireChunk(std::string_view file, std::string_view name) {
    std::size_t offset = WaveHeaderSize;
    while (offset + ChunkHeaderSize <= file.size()) {
        const std::size_t size = ReadLittleEndian(file, offset + 4, 4);
        const std::string_view content = file.substr(offset + ChunkHeaderSize, size);
        if (file.substr(offset, 4) == name && content.size() == size) {
            return content;
        }
        // Chunks are padded to an even length.
        offset += ChunkHeaderSize + size + size % 2;
    }
    throw FormatError("The sound's \"" + std::string(name) + "\" chunk is missing or cut short.");
}

float MeasureWave(std::string_view file) {
    if (file.size() < WaveHeaderSize || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") {
        throw FormatError("This is no WAVE file.");
    }
    const std::string_view format = RequireChunk(file, "fmt ");
    // A rate of 0 also stands for a format chunk that is too short, so the division below never
    // sees a zero.
    const std::uint32_t bytesPerSecond = format.size() >= FormatChunkSize ? ReadLittleEndian(format, 8, 4) : 0;
    if (bytesPerSecond == 0) {
        throw FormatError("The sound's format is damaged.");
    }
    return static_cast<float>(RequireChunk(file, "data").size()) / static_cast<float>(bytesPerSecond);
}

Ref<Asset> ImportAudioClip(const std::string& /*id*/, std::string bytes) {
    // A sound is kept as its file is, and a piece of music is a good part of a megabyte.
    return New<AudioClip>(std::move(bytes));
}

Ref<Asset> MakeSilentClip() {
    return New<AudioClip>();
}

} // namespace

QUILL_ASSET_IMPORTER(.suffix = ".wav", .import = ImportAudioClip, .makePlaceholder = MakeSilentClip);

// `_fileBytes` must stay declared before `_seconds`, which is measured from the member after the
// move.
AudioClip::AudioClip(std::string fileBytes) : _fileBytes(std::move(fileBytes)), _seconds(MeasureWave(_fileBytes)) {}

} // namespace Quill::Engine
