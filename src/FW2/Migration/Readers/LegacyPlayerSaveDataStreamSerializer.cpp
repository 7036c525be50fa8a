/*
 * Carries a player file between a stream and legacy records: reading takes all the bytes, parses
 * them into a graph, fills records from it and checks the root's class, and writing checks the
 * root before turning it into bytes. The blocking and awaitable forms share the same helpers and
 * differ in the thread that does the conversion.
 */
#include "FW2/Migration/Readers/LegacyPlayerSaveDataStreamSerializer.h"

#include "Engine/Async/WorkerThread.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeNames.h"
#include "FW2/Legacy/Record.h"
#include "FW2/Legacy/RecordType.h"
#include "FW2/Migration/Readers/LegacyPlayerSaveDataSerializationBinder.h"
#include "FW2/Migration/Readers/LegacyRecordFiller.h"
#include "FW2/Migration/Readers/LegacyRecordWriter.h"
#include "Trellis/Serialization/Nrbf/NrbfReader.h"
#include "Trellis/Serialization/SerializationError.h"

namespace Quill::FW2 {

namespace {

constexpr std::string_view Unreadable = "The previous version's player file cannot be read: ";

// The reason is a clause without a full stop, since the message adds one.
[[noreturn]] void Refuse(std::string_view reason) {
    const std::string message = std::string(Unreadable) + std::string(reason) + ".";
    Log::Warning(message);
    throw Trellis::SerializationError(message);
}

} // namespace

QUILL_REGISTER(LegacyPlayerSaveDataStreamSerializer, IStreamSerializer);
QUILL_REGISTER(LegacyPlayerSaveDataStreamSerializerBehaviour, StreamSerializerBehaviour);

void LegacyPlayerSaveDataStreamSerializer::SerializeOfType(Stream& stream, RecordType type, const AnyValue& graph) {
    const Ref<Legacy::Record> root = RootOf(type, graph);
    // The whole record becomes bytes before the stream is touched, so a conversion that throws
    // writes nothing.
    stream.Write(LegacyRecordWriter().Write(*root));
}

AnyValue LegacyPlayerSaveDataStreamSerializer::DeserializeOfType(Stream& stream, RecordType type) {
    return AnyValue(Read(ReadFile(stream), type));
}

Task<> LegacyPlayerSaveDataStreamSerializer::SerializeOfTypeAsync(Ref<Stream> stream, RecordType type, AnyValue graph,
                                                                  CancellationToken token) {
    // The token is looked at only here; a cancellation that comes later does not stop the work.
    token.ThrowIfCanceled();
    // Held here, so that the worker thread never counts a link to it.
    const Ref<Legacy::Record> root = RootOf(type, graph);
    Legacy::Record* record = root.Get();
    // The coroutine's frame keeps root across the wait, so the raw pointer stays good. The stream
    // is written only after the task resumes.
    const Bytes bytes = co_await RunOnWorkerThreadFor<Bytes>([record] { return LegacyRecordWriter().Write(*record); });
    stream->Write(bytes);
}

Task<AnyValue> LegacyPlayerSaveDataStreamSerializer::DeserializeOfTypeAsync(Ref<Stream> stream, RecordType type,
                                                                            CancellationToken token) {
    token.ThrowIfCanceled();
    // The stream may be a file's, and files are the main thread's.
    Bytes bytes = ReadFile(*stream);
    // The lambda owns the bytes and Read is static, so the worker needs nothing from this
    // serializer.
    co_return AnyValue(co_await RunOnWorkerThreadFor<Ref<Legacy::Record>>(
        [bytes = std::move(bytes), type] { return Read(bytes, type); }));
}

Ref<Legacy::Record> LegacyPlayerSaveDataStreamSerializer::RootOf(RecordType type, const AnyValue& graph) {
    const auto root = graph.Get<Ref<Legacy::Record>>();
    if (!root) {
        throw ArgumentError("There is no graph to write.");
    }
    // Dereferenced so that typeid sees the record's class at run time; on the Ref it would name
    // the link's own type.
    const Legacy::Record& record = *root;
    if (!IsDerivedFrom(typeid(record), type.Id())) {
        throw InvalidCastError("A " + FullTypeName(typeid(record)) + " is not a " + type.FullName() + ".");
    }
    return root;
}

Bytes LegacyPlayerSaveDataStreamSerializer::ReadFile(Stream& stream) {
    Bytes bytes;
    if (!stream.TryReadToEnd(MaxFileSize, bytes)) {
        Refuse("it holds more than " + std::to_string(MaxFileSize) + " bytes, far more than any player's file");
    }
    return bytes;
}

Ref<Legacy::Record> LegacyPlayerSaveDataStreamSerializer::Read(const Bytes& bytes, RecordType type) {
    // The previous version's files hold one element for some fifty bytes, as class records name all their members.
    const NrbfReadResult read = ReadNrbf(bytes, LegacyPlayerSaveDataSerializationBinder(), {.elementsPerByte = 1});
    if (!read.Succeeded()) {
        // The stream's reader has logged why.
        throw Trellis::SerializationError(std::string(Unreadable) + read.message + ".");
    }
    const NrbfObject* root = read.graph.Root();
    const auto* legacy = root && root->kind == NrbfObject::Kind::Class
                             ? static_cast<const LegacyStreamType*>(read.graph.ClassOf(*root).binding.type)
                             : nullptr;
    // The row of an enumeration has no record, so an enumeration at the root is refused as well.
    if (!legacy || !legacy->record) {
        Refuse("it holds no record at its root");
    }
    Ref<Legacy::Record> record;
    try {
        // The memory allowed grows with the file: 100,000 bytes allow 800,000, and the largest
        // accepted file 8,388,608. The root's own type is passed as the expected one, so the class
        // that the caller asked for is compared separately below.
        record = LegacyRecordFiller(read.graph, bytes.size() * MaxRecordBytesPerByte).ReadRoot(*legacy->record());
    } catch (const Trellis::SerializationError& error) {
        // The filler's errors carry only the clause; Refuse adds the opening words and the log
        // entry.
        Refuse(error.what());
    }
    const Legacy::Record& made = *record;
    if (!IsDerivedFrom(typeid(made), type.Id())) {
        Refuse("it holds a " + std::string(legacy->name) + ", not a " + type.FullName());
    }
    return record;
}

} // namespace Quill::FW2
