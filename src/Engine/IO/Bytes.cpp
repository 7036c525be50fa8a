/*
 * Converts between text and bytes: the views share the caller's memory and must not outlive it,
 * while ToBytes and Append copy.
 */
#include "Engine/IO/Bytes.h"

namespace Quill::Engine {

ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

Bytes ToBytes(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

void Append(Bytes& bytes, ByteView more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

} // namespace Quill::Engine
