// The previous version's player file, from bytes that the device's storage, damage or an editor controls.

#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Time/DateTime.h"
#include "Engine/Reflection/Serialization.h"
#include "Trellis/Serialization/Nrbf/NrbfRecordReader.h"

#include <cstdlib>

namespace Quill::Trellis {

namespace {

/// A counter, which the stream shares and nests.
class FuzzCounter final : public Object {
public:
    static void Describe(TypeBuilder<FuzzCounter>& type) {
        type.Field<&FuzzCounter::value>("value").Field<&FuzzCounter::isEncrypted>("isEncrypted");
    }

    int value = 0;
    bool isEncrypted = false;
};
QUILL_REGISTER(FuzzCounter, Object);

/// A venue, with lists of numbers and of lists.
class FuzzVenue final : public Object {
public:
    static void Describe(TypeBuilder<FuzzVenue>& type) {
        type.Field<&FuzzVenue::_vID>("_vID").Field<&FuzzVenue::_cLvl>("_cLvl").Field<&FuzzVenue::_oss>("_oss");
    }

    int _vID = 0;
    std::optional<std::vector<uint8_t>> _cLvl;
    std::optional<std::vector<std::optional<std::vector<std::string>>>> _oss;
};
QUILL_REGISTER(FuzzVenue, Object);

/// The root, with a base-private text, a date, a list of records and dictionaries of records.
class FuzzPlayer final : public Object {
public:
    static void Describe(TypeBuilder<FuzzPlayer>& type) {
        type.Field<&FuzzPlayer::_applicationVersion>("_applicationVersion")
            .Field<&FuzzPlayer::_dataTimestamp>("_dataTimestamp")
            .Field<&FuzzPlayer::_venueDataList>("_venueDataList")
            .Field<&FuzzPlayer::_patronSaveDict>("_patronSaveDict")
            .Field<&FuzzPlayer::_resources>("_resources");
    }

    std::string _applicationVersion;
    DateTime _dataTimestamp;
    std::optional<std::vector<Ref<FuzzVenue>>> _venueDataList;
    std::optional<OrderedMap<std::string, Json>> _patronSaveDict;
    Json _resources;
};
QUILL_REGISTER(FuzzPlayer, Object);

/// Binds three of the previous version's classes to records, takes the rest of its library and the platform's
/// collections by their shape, and refuses everything else.
class FuzzBinder final : public NrbfTypeBinder {
public:
    bool TryBindToType(std::string_view assemblyName, std::string_view typeName, NrbfBinding& binding) const override {
        if (typeName.starts_with("System.Collections.Generic.")) {
            return true;
        }
        if (assemblyName.find("Assembly-CSharp") == std::string_view::npos) {
            return false;
        }
        if (typeName == "Fizzwick2.PlayerData") {
            binding.record = &TypeOf<FuzzPlayer>();
        } else if (typeName == "Fizzwick2.FW2VenueSaveData") {
            binding.record = &TypeOf<FuzzVenue>();
        } else if (typeName == "Quillbrook.Util.EncryptedInt") {
            binding.record = &TypeOf<FuzzCounter>();
        }
        return true;
    }
};

/// A graph that reads has every object it names; records that read are whole, and a failure hands on nothing.
void FuzzStream(ByteView bytes) {
    const NrbfReadResult graph = ReadNrbf(bytes, FuzzBinder());
    if (graph.Succeeded()) {
        for (const NrbfObject& object : graph.graph.Objects()) {
            for (const NrbfValue& value : object.values) {
                if (value.IsObject() && !graph.graph.Find(value.object)) {
                    std::abort();
                }
            }
        }
    } else if (graph.message.empty()) {
        std::abort();
    }
    const NrbfRecordsResult records = ReadNrbfRecords(bytes, FuzzBinder(), typeid(FuzzPlayer));
    if (records.Succeeded() != (records.root != nullptr) || records.Succeeded() != records.message.empty()) {
        std::abort();
    }
}

} // namespace

} // namespace Quill::Trellis

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Quill::Trellis::FuzzStream({data, size});
    return 0;
}
