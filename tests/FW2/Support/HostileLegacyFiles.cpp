/*
 * Builds player files of the previous version in memory, for tests of their import. The refused
 * ones are written record by record: `LegacyPlayerWith` opens a player with a single member, and
 * the caller adds that member's value and ends the stream. The keyed variant instead reads the
 * sample player, changes two fields and writes it back with the same serializer.
 */
#include "FW2/Support/HostileLegacyFiles.h"

#include "Engine/Core/Errors.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Stream.h"
#include "FW2/Legacy/PlayerSaveData.h"
#include "FW2/Legacy/PlayerStatsSaveData.h"
#include "FW2/Migration/Readers/LegacyPlayerSaveDataStreamSerializer.h"
#include "Support/SourceTree.h"

#include <cstdint>
#include <string_view>

namespace Quill::Testing {

namespace {

/// A player with `count` elements in one array, under a member that the records do not keep.
template <class WriteElement>
Engine::Bytes PlayerWithArray(std::int32_t count, WriteElement writeElement) {
    // The array states its length and then gets exactly that many elements, so the stream holds
    // together and only its size is unusual.
    NrbfStreamWriter stream = LegacyPlayerWith("_unknown");
    stream.ObjectArray(2, count);
    for (std::int32_t index = 0; index < count; ++index) {
        writeElement(stream, index);
    }
    return stream.End().Bytes();
}

/// A field of a legacy record, found by its stored name as the reader finds it.
template <class T>
T& StoredField(FW2::Legacy::Record& record, std::string_view name) {
    // The cast is not checked, so `T` must be the field's own type. The reference points into
    // `record` and is valid only as long as the record is.
    for (const FW2::Legacy::FieldInfo& field : record.GetRecordType().Fields()) {
        if (field.streamName == name) {
            return *static_cast<T*>(field.locate(&record));
        }
    }
    throw Engine::KeyNotFoundError(std::string(name));
}

} // namespace

Engine::Bytes LegacyPlayerWithDailyLevelInfoKey(std::int32_t key) {
    const Engine::Ref<FW2::LegacyPlayerSaveDataStreamSerializer> serializer =
        Engine::New<FW2::LegacyPlayerSaveDataStreamSerializer>();
    Engine::MemoryStream sample(Engine::Files::ReadBytes(SourcePath("tests/data/legacy/full.dat")));
    const Engine::Ref<FW2::Legacy::PlayerSaveData> root = serializer->Deserialize<FW2::Legacy::PlayerSaveData>(sample);
    FW2::Legacy::DailyStatsSaveData& day = *root->DailyQuest()->DailyStats();
    // The list form is emptied so that the day's level info stands in the keyed form alone.
    StoredField<FW2::Legacy::ListRef<float>>(day, "_liDL") = FW2::Legacy::NewList<float>();
    FW2::Legacy::ValueByKey& keyed = StoredField<FW2::Legacy::ValueByKey>(day, "_liD");
    // `keyed` refers to the field itself, so this replaces the sample's dictionary and leaves
    // `key` as its only entry.
    keyed = FW2::Legacy::NewDictionary<std::int32_t, float>();
    keyed->Items().Add(key, 1.0f);
    Engine::MemoryStream written;
    serializer->Serialize<FW2::Legacy::PlayerSaveData>(written, root);
    return written.Contents();
}

NrbfStreamWriter LegacyPlayerWith(const std::string& member) {
    NrbfStreamWriter stream;
    // The header names object 1 as the root and the class record takes that number. A later
    // `Reference(1)` therefore points back at the player.
    stream.Header(1)
        .Library(2, "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null")
        .Class(1, "Fizzwick2.PlayerData", 2, {NrbfMember::Object(member)});
    return stream;
}

std::vector<HostileLegacyFile> HostileLegacyFiles() {
    const std::string tooLarge = "it holds more than 1048576 bytes, far more than any player's file";
    // Objects 1 and 2 are the player and its array, so the texts are numbered from 3 up to
    // 5,000,002. A reference takes five bytes in this format, so five million come to 25 million
    // bytes, far over the limit of 1,048,576, and the texts take more still.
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
