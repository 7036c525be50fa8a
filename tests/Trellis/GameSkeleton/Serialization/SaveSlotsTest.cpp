/*
 * Sets up the game's save slots for the tests and gives them short calls to save, load and list
 * files. Boot starts the kernel from the service's template with overrides for the slots' files,
 * then adds the resolver that lets the serializer handle Purse and PurseMeta, and subscribes the
 * journal to the service's four events. The types registered here are found by the names that the
 * configuration uses, so a renamed class no longer matches it.
 */
#include "Trellis/GameSkeleton/Serialization/SaveSlotsTest.h"

#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/ManagedTypeInstantiator.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/UniversalFileLoader.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/UniversalFileSaver.h"
#include "Trellis/Serialization/MessagePack/MessagePackSerializer.h"

namespace Quill::Testing {

namespace {

/// Writes the coins, the filler and when the record was written, which decides between copies of one file.
template <class T>
class PurseFormatter final : public IMessagePackFormatter {
public:
    // The hook runs before anything is written, so that what it changes in the record still
    // reaches the file. Fields go into an array without names, which makes their order the format:
    // Deserialize must read coins, filler and time in the same order.
    void Serialize(MessagePackWriter& writer, const AnyValue& value) const override {
        const Ref<T> record = PayloadOf<T>(value);
        record->OnBeforeSerialize();
        writer.WriteArrayHeader(3);
        writer.WriteInt(record->coins);
        writer.WriteString(record->filler);
        writer.WriteTimestamp(WrittenAt(*record));
    }

    AnyValue Deserialize(MessagePackReader& reader) const override {
        const Ref<T> record = New<T>();
        reader.ReadArrayHeader();
        record->coins = reader.ReadInt32();
        record->filler = reader.ReadString();
        const DateTime written = reader.ReadTimestamp();
        // The two record classes keep the time under different setters. It must be restored from
        // the file, since a fresh time would make an old copy look like the newest.
        if constexpr (std::is_same_v<T, PurseMeta>) {
            record->SetSaveDataModifiedUTC(written);
        } else {
            record->SetLastSerializedUTC(written);
        }
        // Runs last, when the hook can rely on every field being filled.
        record->OnAfterDeserialize();
        return record;
    }

private:
    static DateTime WrittenAt(const T& record) {
        if constexpr (std::is_same_v<T, PurseMeta>) {
            return record.GetSaveDataModifiedUTC();
        } else {
            // A record that has no time yet is written with the default DateTime.
            return record.LastSerializedUTC().value_or(DateTime());
        }
    }
};

// Returns null for a type it does not know, which in a composite leaves the type to the other
// resolvers. The formatters are members, so the pointers handed out are valid only as long as the
// resolver lives.
class PurseResolver final : public IFormatterResolver {
public:
    const IMessagePackFormatter* GetFormatter(RecordType type) const override {
        if (type == RecordType::Of<Purse>()) {
            return &_data;
        }
        return type == RecordType::Of<PurseMeta>() ? &_meta : nullptr;
    }

private:
    PurseFormatter<Purse> _data;
    PurseFormatter<PurseMeta> _meta;
};

// Ties a concrete record class to the interface that the service works with, both as a type to
// look up and as a new, empty instance.
template <class T, class Managed>
class PurseInstantiator final : public ManagedTypeInstantiator<Managed> {
public:
    RecordType GetManagedType() const override { return RecordType::Of<T>(); }
    Ref<Managed> InstantiateManagedType() const override { return New<T>(); }
};

using PlayerSaveDataInstantiator = PurseInstantiator<Purse, IManagedData>;
using PlayerSaveMetaInstantiator = PurseInstantiator<PurseMeta, IManagedMeta>;
// Adds nothing but a name: the overrides address the saver as "PlayerDataSaver", for example to
// set its safety mechanism.
class PlayerDataSaver final : public UniversalFileSaver {};
class PlayerDataLoader final : public UniversalFileLoader {};

} // namespace

QUILL_REGISTER(Purse, IManagedData);
QUILL_REGISTER(PurseMeta, IManagedMeta);
// The aliases are needed for the macro, which would take the comma in the template's argument list
// as the end of its first argument.
QUILL_REGISTER(PlayerSaveDataInstantiator, ManagedDataInstantiator);
QUILL_REGISTER(PlayerSaveMetaInstantiator, ManagedMetaInstantiator);
QUILL_REGISTER(PlayerDataSaver, UniversalFileSaver);
QUILL_REGISTER(PlayerDataLoader, UniversalFileLoader);

// Copies the coins so that a test can tell from the meta file alone which save it belongs to. The
// cast expects a Purse or a class derived from it.
void PurseMeta::OnSaveDataSaved(const std::string& filePath, const Ref<IManagedData>& saveData) {
    ManagedMessagePackMapMeta::OnSaveDataSaved(filePath, saveData);
    coins = saveData.Cast<Purse>()->coins;
}

// The text is pasted into the configuration as it is, so it has to be one complete JSON object.
void SaveSlotsTest::Boot(const std::string& files) {
    BootKernel({.services = {R"({"template": "@templates/services/SaveDataService", "/Slots/Files": )" + files + "}"}});
    Global<StaticCompositeResolver>().Register({New<PurseResolver>()});

    // Builds one callback for each event name. Only the pointer is captured, which is enough for
    // string literals, as they last for the whole run.
    const auto note = [](const char* event) { return [event] { Global<SaveJournal>().entries.push_back(event); }; };
    Saves()->OnDataFileSavedAsObservable().Subscribe(this, note("DataSaved"));
    Saves()->OnDataFileLoadedAsObservable().Subscribe(this, note("DataLoaded"));
    Saves()->OnMetaFileSavedAsObservable().Subscribe(this, note("MetaSaved"));
    Saves()->OnMetaFileLoadedAsObservable().Subscribe(this, note("MetaLoaded"));
}

// The mechanism's name lands between the quotes of the two raw strings: TempStream gives
// {"safetyMechanism": "TempStream"}.
void SaveSlotsTest::BootWithStreamKeys(const std::string& safetyMechanism) {
    Boot(R"({"AESStreamEncryptorBehaviour": {"keyStrategy": "StreamId"},
             "HMACStreamHashValidatorBehaviour": {"keyStrategy": "StreamId"},
             "PlayerDataSaver": {"safetyMechanism": ")" +
         safetyMechanism + R"("}})");
}

std::vector<std::string> SaveSlotsTest::FileNames() const {
    // The listing reaches into subfolders, and only the last part of each path is kept.
    return Select(Files::List(PathOf("")), Paths::FileName);
}

SaveFileResultCode SaveSlotsTest::Save(int coins, int slot) {
    // Each call saves a new record, so it counts as a first save and reads the meta file if there
    // is one.
    return Await(Saves()->SaveDataFileToDiskAsync(New<Purse>(coins), Slot(slot))).ResultCode;
}

int SaveSlotsTest::LoadCoins(int slot) {
    const LoadFileResultOf<Purse> result = Await(Saves()->LoadDataFileFromDiskAsync<Purse>(Slot(slot)));
    // Every failure turns into NoSave, whatever its code, so a test that cares about the cause has
    // to load for itself.
    return result.Success() ? result.Data()->coins : NoSave;
}

} // namespace Quill::Testing
