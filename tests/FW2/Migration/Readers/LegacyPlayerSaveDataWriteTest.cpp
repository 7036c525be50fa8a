/*
 * Checks that legacy player saves survive being read, written and read again, and that the
 * blocking, awaitable and loader routes to the serializer agree. GraphText turns a record graph
 * into one string by walking the records' own type tables, so two graphs can be compared with a
 * plain string comparison. The fixture class supplies a fixed clock, a serializer and short Read
 * and Write helpers. The awaitable tests depend on an order: wait for the worker to finish its
 * job, then step a frame, because results, log lines and stream contents reach the caller's thread
 * only in that step.
 */
#include "Engine/Async/WorkerThread.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Time/WallClock.h"
#include "Engine/Core/TypeNames.h"
#include "Engine/IO/Files.h"
#include "FW2/Legacy/PlayerSaveData.h"
#include "FW2/Migration/Readers/LegacyPlayerSaveDataLoader.h"
#include "FW2/Migration/Readers/LegacyPlayerSaveDataSerializationBinder.h"
#include "FW2/Migration/Readers/LegacyPlayerSaveDataStreamSerializer.h"
#include "Support/EngineTest.h"
#include "Support/SourceTree.h"
#include "Trellis/Serialization/Nrbf/NrbfReader.h"
#include "Trellis/Serialization/SerializationError.h"

#include <thread>
#include <unordered_map>

namespace Quill::FW2 {
namespace {

using Legacy::ValueKind;
using Legacy::ValueType;

Bytes LegacyFixture(const std::string& name) {
    return Files::ReadBytes(Testing::SourcePath("tests/data/legacy/" + name));
}

/// A graph of legacy records as text, through their tables: every field by its stream name, and an object that the
/// graph shares as "#n" after its first showing.
class GraphText {
public:
    // Moves the finished text out but leaves the numbering in place, so each GraphText serves for
    // one graph. The root is numbered first, so the text begins with "#0" and the root's type
    // name.
    std::string Of(Legacy::Record& root) {
        Record(root);
        return std::move(_text);
    }

private:
    // The number is taken before the fields are walked. A record that refers back to itself
    // therefore meets its own number and stops there, instead of recursing without end.
    void Record(Legacy::Record& record) {
        if (Shared(record)) {
            return;
        }
        _text += ShortTypeName(typeid(record));
        Fields(record.GetRecordType(), &record);
    }

    // Serves both records and inline values; self is the start of whichever one owns the fields.
    // Fields appear in table order, so both graphs must use the same tables for their texts to be
    // comparable.
    void Fields(const Legacy::RecordType& type, void* self) {
        _text += "{";
        for (const Legacy::FieldInfo& field : type.Fields()) {
            _text += field.streamName + "=";
            Value(*field.type, field.locate(self));
            _text += ",";
        }
        _text += "}";
    }

    void Value(const ValueType& type, void* slot) {
        // Must come before the switch, because the record, list and dictionary cases dereference
        // what getObject returns. An empty link becomes the bare word absent.
        if (type.IsLink() && !type.getObject(slot)) {
            _text += "absent";
            return;
        }
        switch (type.kind) {
        case ValueKind::String: {
            const auto& text = *static_cast<const std::optional<std::string>*>(slot);
            // Quotes keep three cases apart: no string gives absent, an empty string gives "", and
            // a string that holds that very word gives "absent" in quotes.
            _text += text ? "\"" + *text + "\"" : "absent";
            return;
        }
        case ValueKind::DateTime: {
            const auto& time = *static_cast<const DateTime*>(slot);
            // The kind is part of the text, so two times with equal ticks but different kinds,
            // such as Utc and Local, count as different.
            _text += std::to_string(time.Ticks()) + EnumName(time.Kind());
            return;
        }
        case ValueKind::Enumeration:
            _text += "#" + std::to_string(type.getNumber(slot));
            return;
        case ValueKind::Record:
            return Record(*CheckedCast<Legacy::Record>(type.getObject(slot)));
        case ValueKind::Value:
            // A value lies inside its owner and has no identity of its own, so it gets no number
            // and is written out in full wherever it occurs.
            return Fields(type.record(), slot);
        case ValueKind::List:
            return List(type, *type.getObject(slot));
        case ValueKind::Dictionary:
            return Dictionary(type, *type.getObject(slot));
        default:
            return Number(type, slot);
        }
    }

    void Number(const ValueType& type, const void* slot) {
        switch (type.kind) {
        case ValueKind::Boolean:
            _text += *static_cast<const bool*>(slot) ? "true" : "false";
            return;
        case ValueKind::Single:
            // Goes through Format because std::to_string in its usual fixed form keeps six
            // decimals: 0.0000001 would become 0.000000 and a lost digit would pass unnoticed.
            _text += Format("{0}", *static_cast<const float*>(slot));
            return;
        case ValueKind::Double:
            _text += Format("{0}", *static_cast<const double*>(slot));
            return;
        case ValueKind::UInt64:
            _text += std::to_string(*static_cast<const std::uint64_t*>(slot));
            return;
        case ValueKind::Byte:
            _text += std::to_string(*static_cast<const std::uint8_t*>(slot));
            return;
        case ValueKind::Int16:
            _text += std::to_string(*static_cast<const std::int16_t*>(slot));
            return;
        case ValueKind::UInt16:
            _text += std::to_string(*static_cast<const std::uint16_t*>(slot));
            return;
        case ValueKind::Int32:
            _text += std::to_string(*static_cast<const std::int32_t*>(slot));
            return;
        case ValueKind::UInt32:
            _text += std::to_string(*static_cast<const std::uint32_t*>(slot));
            return;
        // Takes each kind that neither switch names and reads the slot as a 64-bit signed integer.
        // A new kind with another width or layout needs its own case.
        default:
            _text += std::to_string(*static_cast<const std::int64_t*>(slot));
            return;
        }
    }

    // The list itself is numbered as well as its elements, so two fields that hold one list differ
    // in the text from two fields that hold equal lists.
    void List(const ValueType& type, Object& list) {
        if (Shared(list)) {
            return;
        }
        _text += "[";
        for (size_t index = 0; index < type.count(&list); ++index) {
            Value(*type.element, type.at(&list, index));
            _text += ",";
        }
        _text += "]";
    }

    // Entries are written in the order forEach visits them, so a change of order changes the text
    // even when the keys and values are the same.
    void Dictionary(const ValueType& type, Object& dictionary) {
        if (Shared(dictionary)) {
            return;
        }
        // The callback takes only an untyped context pointer and its lambda captures nothing, so
        // this carries the writer and the dictionary's type to it. It lives on the stack, which
        // suffices because forEach calls back before it returns.
        struct Visit {
            GraphText* self;
            const ValueType* type;
        } visit{this, &type};
        _text += "{";
        type.forEach(
            &dictionary,
            [](void* context, const void* key, const void* value) {
                const Visit& visit = *static_cast<Visit*>(context);
                if (visit.type->key->kind == ValueKind::String) {
                    visit.self->_text += *static_cast<const std::string*>(key);
                } else {
                    // Value takes a mutable slot because it also serves fields, but it only reads
                    // here, so casting away const changes nothing in the dictionary.
                    visit.self->Value(*visit.type->key, const_cast<void*>(key));
                }
                visit.self->_text += ":";
                visit.self->Value(*visit.type->element, const_cast<void*>(value));
                visit.self->_text += ",";
            },
            &visit);
        _text += "}";
    }

    /// Writes the object's number, and answers whether it was shown before.
    bool Shared(const Object& object) {
        // The map's size is taken before the insertion, so numbers run 0, 1, 2 in order of first
        // showing. Identity is the address, so the graph has to stay alive while its text is
        // built.
        const auto [found, isNew] = _numbers.try_emplace(&object, static_cast<int>(_numbers.size()));
        _text += "#" + std::to_string(found->second);
        return !isNew;
    }

    std::string _text;
    std::unordered_map<const Object*, int> _numbers;
};

class LegacyPlayerSaveDataWriteTest : public Testing::EngineTest {
protected:
    // Fixes the time and the offset so that results do not depend on the machine. 330 minutes is
    // 5:30, which makes the local time 17:30 at the fixed noon UTC.
    LegacyPlayerSaveDataWriteTest() {
        Global<WallClock>().Fix(DateTime(2024, 1, 10, 12, 0, 0, DateTimeKind::Utc));
        Global<WallClock>().SetUtcOffset(TimeSpan::FromMinutes(330));
    }

    Ref<Legacy::PlayerSaveData> Read(const Bytes& bytes) {
        MemoryStream stream(bytes);
        return _serializer->Deserialize<Legacy::PlayerSaveData>(stream);
    }

    Bytes Write(const Ref<Legacy::PlayerSaveData>& player) {
        MemoryStream stream;
        _serializer->Serialize<Legacy::PlayerSaveData>(stream, player);
        return stream.Contents();
    }

    /// The frames go on while the worker reads the file, and then again while it decodes what was read, so each frame
    /// waits for the worker first: the load ends in the frame after the worker's last job.
    template <typename T>
    T AwaitTheWorker(const Task<T>& task) {
        // EXPECT rather than ASSERT, since GoogleTest's ASSERT macros return without a value and
        // cannot be used in a function that returns one.
        EXPECT_TRUE(StepUntil([&task] {
            WaitForWorkerThread();
            return task.IsCompleted();
        })) << "The load did not end.";
        return task.Result();
    }

    Ref<LegacyPlayerSaveDataStreamSerializer> _serializer = New<LegacyPlayerSaveDataStreamSerializer>();
};

TEST_F(LegacyPlayerSaveDataWriteTest, EveryFixtureReadsBackFromWhatWasWrittenFieldByField) {
    for (const std::string name :
         {"full.dat", "old.dat", "shared.dat", "lists.dat", "absent.dat", "unmarked-dates.dat", "extreme-dates.dat"}) {
        const Ref<Legacy::PlayerSaveData> player = Read(LegacyFixture(name));
        // The text is taken before the write, so a Write that altered the player in passing could
        // not hide the change.
        const std::string stored = GraphText().Of(*player);
        const Bytes written = Write(player);
        EXPECT_EQ(GraphText().Of(*Read(written)), stored) << name;
        // The comparison is with the first written stream, not with the fixture's bytes, which
        // this test does not require the writer to reproduce.
        EXPECT_EQ(Write(Read(written)), written) << name << ": writing what was read back gives the same stream.";
    }
}

TEST_F(LegacyPlayerSaveDataWriteTest, AWrittenStreamNamesThisVersionsClassesAndBindsThemByName) {
    const Bytes written = Write(Read(LegacyFixture("shared.dat")));
    const NrbfReadResult read = ReadNrbf(written, LegacyPlayerSaveDataSerializationBinder());
    ASSERT_TRUE(read.Succeeded()) << read.message;
    const NrbfClass& root = read.graph.ClassOf(*read.graph.Root());
    EXPECT_EQ(root.name, "Quill.FW2.Legacy.PlayerSaveData");
    EXPECT_EQ(root.library, "Quill.FW2");
    EXPECT_EQ(static_cast<const LegacyStreamType*>(root.binding.type)->name, "PlayerSaveData");
    // The formatter puts the declaring class and a plus sign before a base class's private field,
    // so the first two names also show that inherited fields are written under their owner.
    for (const std::string member : {"SaveData+_applicationVersion", "PlayFabData+_playFabId", "_venueDataList"}) {
        EXPECT_NE(read.graph.Member(*read.graph.Root(), member), nullptr) << member;
    }
    std::vector<std::string> classes;
    for (const NrbfClass& type : read.graph.Classes()) {
        classes.push_back(type.name);
    }
    EXPECT_THAT(classes, testing::Contains(std::string("System.Collections.Generic.Dictionary`2[[System.String, "
                                                       "mscorlib, Version=4.0.0.0, Culture=neutral, "
                                                       "PublicKeyToken=b77a5c561934e089],[Quill.FW2.Legacy."
                                                       "PatronSaveData, Quill.FW2]]")));
    EXPECT_THAT(classes, testing::Contains(std::string("Quill.FW2.Legacy.ChestType")));

    const LegacyPlayerSaveDataSerializationBinder binder;
    EXPECT_EQ(binder.BindToType("Quill.FW2", "Quill.FW2.Legacy.VenueSaveData").name, "Quill.FW2.Legacy.VenueSaveData");
    EXPECT_THROW(binder.BindToType("Quill.FW2", "Quill.FW2.Core.PlayerSaveData"), Trellis::SerializationError)
        << "Only the legacy classes resolve by this version's names.";
    // The class name is the one accepted above and only the library differs, so the pair decides
    // and not the class name alone.
    EXPECT_THROW(binder.BindToType("Assembly-CSharp", "Quill.FW2.Legacy.VenueSaveData"), Trellis::SerializationError);
}

TEST_F(LegacyPlayerSaveDataWriteTest, TheAwaitableFormsWorkOnTheWorkerThreadAndResumeOnTheCallers) {
    const Bytes full = LegacyFixture("full.dat");
    // The blocking read gives the expected text, so the awaitable form is held to the same result.
    const std::string expected = GraphText().Of(*Read(full));
    const Task<Ref<Legacy::PlayerSaveData>> reading =
        _serializer->DeserializeAsync<Legacy::PlayerSaveData>(New<MemoryStream>(full));
    EXPECT_FALSE(reading.IsCompleted()) << "The read is not done inside the call.";
    // The wait ends the worker's job and the step then completes the task on this thread. Stepping
    // first could find nothing to hand back yet.
    WaitForWorkerThread();
    Step();
    ASSERT_TRUE(reading.IsSucceeded());
    EXPECT_EQ(GraphText().Of(*reading.Result()), expected);

    const Ref<MemoryStream> target = New<MemoryStream>();
    const Task<> writing = _serializer->SerializeAsync<Legacy::PlayerSaveData>(target, reading.Result());
    EXPECT_EQ(target->Length(), 0) << "The stream gets its bytes only on the caller's thread.";
    WaitForWorkerThread();
    Step();
    ASSERT_TRUE(writing.IsSucceeded());
    EXPECT_EQ(target->Contents(), Write(reading.Result()));

    // Three bytes cannot hold a whole stream. The reader gets past the first byte and runs out at
    // the next item, hence "at byte 1" in the warning below.
    const Task<Ref<Legacy::PlayerSaveData>> failing =
        _serializer->DeserializeAsync<Legacy::PlayerSaveData>(New<MemoryStream>(Bytes{0, 1, 0}));
    WaitForWorkerThread();
    EXPECT_TRUE(Warnings().empty()) << "The worker's log line waits for the hand-back.";
    Step();
    EXPECT_THROW(failing.Result(), Trellis::SerializationError);
    // ASSERT stops the test here when the count is wrong, so the index on the next line stays
    // within range.
    ASSERT_EQ(Warnings().size(), 1U);
    EXPECT_EQ(Warnings()[0], "The binary-formatter stream cannot be read: the stream ends too soon (at byte 1).");
}

TEST_F(LegacyPlayerSaveDataWriteTest, TheLoadersAwaitableLoadReadsOnTheWorkerThreadAndGivesItsCodes) {
    // The loader gets its deserializer from the scene text; the fixture's own _serializer plays no
    // part in this test.
    LoadScene(R"({"/Migration": {"LegacyPlayerSaveDataStreamSerializerBehaviour": {},
                                 "LegacyPlayerSaveDataLoader": {"deserializer": "."}}})");
    const Handle<LegacyPlayerSaveDataLoader> loader = Find<LegacyPlayerSaveDataLoader>("Migration");
    const std::string good = UserFolder() + "/PlayerData1/PlayerData1.dat";
    const std::string bad = UserFolder() + "/PlayerData1/Damaged.dat";
    Files::CreateFolder(UserFolder() + "/PlayerData1");
    Files::WriteBytes(good, LegacyFixture("full.dat"));
    Files::WriteBytes(bad, Bytes{0, 1, 0, 0});

    // The type is passed as a run-time value, so the result is untyped and PayloadOf has to give
    // the player its type back. The template form used for the damaged file returns a typed
    // result.
    const Task<LoadFileResult> loading = loader->LoadFileOfTypeAsync(RecordType::Of<Legacy::PlayerSaveData>(), good);
    EXPECT_FALSE(loading.IsCompleted());
    const LoadFileResult loaded = AwaitTheWorker(loading);
    ASSERT_TRUE(loaded.Success()) << loaded.Cause;
    EXPECT_EQ(PayloadOf<Legacy::PlayerSaveData>(loaded.Data())->PlayerInfo()->PlayerName(), "Mirabel Quince");

    const Task<LoadFileResultOf<Legacy::PlayerSaveData>> loadingDamaged =
        loader->LoadFileAsync<Legacy::PlayerSaveData>(bad);
    const LoadFileResultOf<Legacy::PlayerSaveData> damaged = AwaitTheWorker(loadingDamaged);
    // The loader reports a stream it cannot read as a result code, whereas the serializer's own
    // task throws from Result.
    EXPECT_EQ(damaged.ResultCode, LoadFileResultCode::SerializationException);
    EXPECT_EQ(damaged.Data(), nullptr) << "A failed read hands on nothing.";
    TakeErrors();

    EXPECT_EQ(loader->LoadFile<Legacy::PlayerSaveData>(good).Data()->PlayerInfo()->PlayerName(), "Mirabel Quince")
        << "The blocking load reads inside the call.";
}

} // namespace
} // namespace Quill::FW2
