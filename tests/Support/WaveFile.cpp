/*
 * Assembles a WAVE file in memory from nested chunks, each a four-letter name, a four-byte length
 * and its content.
 */
#include "Support/WaveFile.h"

namespace Quill::Testing {

namespace {

std::string LittleEndian(std::size_t value, int size) {
    std::string bytes;
    for (int index = 0; index < size; ++index) {
        // The cast keeps the lowest byte of what is left: 0x1234 in two bytes gives 34, then 12.
        bytes += static_cast<char>(value >> (8 * index));
    }
    return bytes;
}

std::string WaveChunk(const std::string& name, const std::string& content) {
    // No padding follows content of odd length; the format takes 16 bytes and each sample two, so
    // the lengths here stay even.
    return name + LittleEndian(content.size(), 4) + content;
}

} // namespace

std::string MakeWaveFile(float seconds, std::int16_t sample) {
    constexpr int Uncompressed = 1;
    constexpr int Channels = 1;
    constexpr int SampleRate = 44100;
    constexpr int SampleSize = 2;
    const std::string format = LittleEndian(Uncompressed, 2) + LittleEndian(Channels, 2) + LittleEndian(SampleRate, 4) +
                               LittleEndian(SampleRate * SampleSize, 4) + LittleEndian(SampleSize, 2) +
                               LittleEndian(SampleSize * 8, 2);
    std::string samples;
    // A fraction of a sample is dropped; half a second gives 22050 samples.
    for (int index = 0; index < static_cast<int>(seconds * SampleRate); ++index) {
        samples += LittleEndian(static_cast<std::uint16_t>(sample), SampleSize);
    }
    return WaveChunk("RIFF", "WAVE" + WaveChunk("fmt ", format) + WaveChunk("data", samples));
}

} // namespace Quill::Testing
