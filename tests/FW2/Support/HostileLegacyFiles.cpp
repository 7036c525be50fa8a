#include "FW2/Support/HostileLegacyFiles.h"

#include <cstdint>

namespace Quill::Testing {

namespace {

/// A player with `count` elements in one array, under a member that the records do not keep.
template <class WriteElement>
Engine::Bytes PlayerWithArray(std::int32_t count, WriteElement writeElement) {
    NrbfStreamWriter stream = LegacyPlayerWith("_unknown");
    stream.ObjectArray(2, count);
    for (std::int32_t index = 0; index < count; ++index) {
        writeElement(stream, index);
    }
    return stream.End().Bytes();
}

} // namespace

NrbfStreamWriter LegacyPlayerWith(const std::string& member) {
    NrbfStreamWriter stream;
    stream.Header(1)
        .Library(2, "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null")
        .Class(1, "Fizzwick2.PlayerData", 2, {NrbfMember::Object(member)});
    return stream;
}

std::vector<HostileLegacyFile> HostileLegacyFiles() {
    const std::string tooLarge = "it holds more than 1048576 bytes, far more than any player's file";
    return {
        {"a record that refers to itself", LegacyPlayerWith("_playerInfo").Reference(1).End().Bytes(),
         "the object 1 contains itself"},
        {"five million one-letter texts",
         PlayerWithArray(5'000'000,
                         [](NrbfStreamWriter& stream, std::int32_t index) { stream.String(3 + index, "a"); }),
         tooLarge},
        {"five million references",
         PlayerWithArray(5'000'000, [](NrbfStreamWriter& stream, std::int32_t) { stream.Reference(1); }), tooLarge},
    };
}

} // namespace Quill::Testing
