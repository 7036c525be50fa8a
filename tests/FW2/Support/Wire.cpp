/*
 * Builds MessagePack values as bytes, mostly through one helper that writes a code byte and then a
 * number's bytes, highest first. Lists and maps put a count before items that are already encoded,
 * so nested values are built from the inside out. The later helpers append fixed entries after the
 * caller's own, and entries are written in the order given.
 */
#include "FW2/Support/Wire.h"

#include <bit>

namespace Quill::FW2::Wire {

namespace {

// With a width of 0 the shift starts at -8, so the loop never runs and the code byte stands alone.
Bytes BigEndian(std::uint8_t code, std::uint64_t value, int width) {
    Bytes bytes{code};
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
    return bytes;
}

Bytes Joined(Bytes first, ByteView second) {
    Append(first, second);
    return first;
}

// A count up to 15 sits in the code byte itself: a map of 3 entries starts with 0x83, one of 16
// with 0xDE 0x00 0x10.
Bytes ContainerHeader(std::uint8_t shortCode, std::uint8_t longCode, std::size_t count) {
    return count < 16 ? BigEndian(shortCode + count, 0, 0) : BigEndian(longCode, count, 2);
}

} // namespace

Bytes Nil() {
    return {0xC0};
}

Bytes Bool(bool value) {
    return BigEndian(value ? 0xC3 : 0xC2, 0, 0);
}

Bytes Int(std::int64_t value) {
    if (value >= -32 && value <= 127) {
        return {static_cast<std::uint8_t>(value)};
    }
    // A negative value fits when the shift leaves only copies of its sign bit, which is -1.
    const auto fits = [value](int bits) { return value < 0 ? value >> (bits - 1) == -1 : value >> bits == 0; };
    int step = 0;
    while (step < 3 && !fits(8 << step)) {
        ++step;
    }
    // The codes for 1, 2, 4 and 8 bytes follow one another, so the step picks both code and width:
    // 300 gives 0xCD 0x01 0x2C, and -200 gives 0xD1 0xFF 0x38.
    return BigEndian((value < 0 ? 0xD0 : 0xCC) + step, value, 1 << step);
}

Bytes Float(float value) {
    return BigEndian(0xCA, std::bit_cast<std::uint32_t>(value), 4);
}

Bytes Double(double value) {
    return BigEndian(0xCB, std::bit_cast<std::uint64_t>(value), 8);
}

Bytes Text(std::string_view text) {
    // Above 31 bytes the length takes one byte of its own, so a text must stay under 256 bytes.
    return Joined(text.size() < 32 ? BigEndian(0xA0 + text.size(), 0, 0) : BigEndian(0xD9, text.size(), 1),
                  AsBytes(text));
}

Bytes Time(std::uint32_t seconds) {
    return Joined({0xD6}, BigEndian(0xFF, seconds, 4));
}

Bytes List(const std::vector<Bytes>& items) {
    Bytes bytes = ContainerHeader(0x90, 0xDC, items.size());
    for (const Bytes& item : items) {
        Append(bytes, item);
    }
    return bytes;
}

Bytes Map(const Entries& entries) {
    Bytes bytes = ContainerHeader(0x80, 0xDE, entries.size());
    for (const auto& [key, value] : entries) {
        Append(bytes, Text(key));
        Append(bytes, value);
    }
    return bytes;
}

// The key keeps the signed 32-bit form even when it is small, unlike the numbers from `Int`.
Bytes Case(int key, const Bytes& value) {
    return List({BigEndian(0xD2, key, 4), value});
}

Bytes Versioned(Entries entries) {
    entries.emplace_back("type_ver", Int(1));
    return Map(entries);
}

Bytes Keyed(std::string_view key, Entries entries) {
    entries.emplace_back("key", Text(key));
    return Versioned(std::move(entries));
}

Bytes Acquired(std::string_view key, Entries entries) {
    entries.emplace_back("new", Bool(false));
    entries.emplace_back("acquired_ts", Time(1'577'836'800));
    entries.emplace_back("acquisition", Int(10));
    return Keyed(key, std::move(entries));
}

Bytes Consumable(std::string_view key, int quantity, int consumed) {
    return Keyed(key, {{"consumed", Int(consumed)}, {"quantity", Int(quantity)}});
}

} // namespace Quill::FW2::Wire
