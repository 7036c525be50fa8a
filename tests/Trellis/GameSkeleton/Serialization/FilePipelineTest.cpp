/*
 * A save sends its bytes through up to three optional stages, compression, encryption and hashing,
 * and a load undoes them; these tests check that pipeline in its blocking and awaitable forms.
 * Failures come back as a result with a code: 404 for a file that is not there, 501 for general
 * failures, 502 for the disk and 503 for cryptography and validation. Several tests save one way
 * and load the other, so the two forms have to agree on the format. The tests that change the
 * shared settings do so before the calls that depend on them.
 */
#include "Engine/IO/FileStream.h"
#include "Engine/IO/Files.h"
#include "Support/EngineTest.h"
#include "Support/FaultyFileSystem.h"
#include "Support/TestBytes.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/FileLoadUtility.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/FileSaveUtility.h"
#include "Trellis/Serialization/Json/MiniJsonSerializer.h"
#include "Trellis/Serialization/MessagePack/MessagePackJsonSerializer.h"
#include "Trellis/Serialization/SerializationError.h"

namespace Quill::Trellis {
namespace {

using namespace Testing;

class FilePipelineTest : public EngineTest {
protected:
    using Save = FileSaveUtility;
    using Load = FileLoadUtility;

    // Saves, loads and deletions have result types of their own, so the template takes any of them
    // and gives the bare number to compare.
    template <class Result>
    static int CodeOf(const Result& result) {
        return static_cast<int>(result.ResultCode);
    }

    static FileStages AllSaveStages() {
        const FileSaveSettings& settings = Save::Settings();
        return {settings.DefaultStreamCompressor, settings.DefaultStreamEncryptor, settings.DefaultStreamValidator};
    }

    // The folders lie two levels deep, so a save that comes first also has to create them.
    const FileLocation _file{DirectoryType::PersistentData, "deep/folder/file.dat"};
    const Bytes _bytes = CountingBytes(10'000);
};

TEST_F(FilePipelineTest, EveryChoiceOfStagesComesBack) {
    const FileLoadSettings& defaults = Load::Settings();
    for (int choice = 0; choice < 8; ++choice) {
        SCOPED_TRACE(choice);
        // The bits of `choice` switch the stages on: 5 is binary 101, so it compresses and hashes
        // but does not encrypt. A null stage is left out.
        const auto chosen = [choice](const FileStages& all) {
            return FileStages{choice & 1 ? all.compressor : nullptr, choice & 2 ? all.encryptor : nullptr,
                              choice & 4 ? all.validator : nullptr};
        };
        // The same bits choose the matching stages for loading, as a load must undo just what the
        // save did.
        const FileStages loading = chosen(
            {defaults.DefaultStreamDecompressor, defaults.DefaultStreamDecryptor, defaults.DefaultStreamValidator});
        for (const Bytes& payload : {_bytes, Bytes()}) {
            const SaveFileResultOf<Bytes> saved = Save::SaveBytesToFile(_file, payload, chosen(AllSaveStages()));
            EXPECT_TRUE(saved.Success());
            // The three flags add up to `choice` again, so the result has to name the very stages
            // that ran.
            EXPECT_EQ(saved.IsCompressed + 2 * saved.IsEncrypted + 4 * saved.IsHashed, choice);
            // The file equals the payload only when no stage ran. This holds for the empty payload
            // too: each stage writes something even for no bytes.
            EXPECT_EQ(Files::ReadBytes(_file.Path()) == payload, choice == 0);

            const LoadFileResultOf<Bytes> loaded = Await(Load::LoadBytesFromFileAsync(_file, loading));
            EXPECT_TRUE(loaded.Success());
            EXPECT_TRUE(loaded.Data() == payload);
        }
    }
}

TEST_F(FilePipelineTest, TextKeepsItsLineBreaks) {
    const std::string text = "one\r\ntwo\n";
    Await(Save::SaveTextToFileAsync(_file, text, TextEncoding::UTF16BigEndian, AllSaveStages()));
    // The load asks for UTF8 and still gets the text back, so the encoding found in the file goes
    // before the one asked for. The save's own stages serve for loading here.
    EXPECT_EQ(Load::LoadTextFromFile(_file, TextEncoding::UTF8, AllSaveStages()).Data(), text);
}

TEST_F(FilePipelineTest, FailuresAreSortedIntoCodesAndMessages) {
    struct Case {
        // The error is kept as a pointer to an exception, so that one table can hold unrelated
        // types and throw each with its own type intact.
        std::exception_ptr error;
        int code;
        std::string saving;
        std::string loading;
    };
    const std::string encountered = "Encountered an exception while ";
    const Case cases[] = {
        {std::make_exception_ptr(CryptographicError("the key")), 503, encountered + "encrypting or hashing",
         encountered + "decrypting or validating"},
        {std::make_exception_ptr(IOError("the key")), 502, encountered + "writing", encountered + "reading"},
        // A refused permission keeps the code of all other failures, but says what it is.
        {std::make_exception_ptr(AccessDeniedError("the key")), 501, "Permission denied while writing",
         "Permission denied while reading"},
        {std::make_exception_ptr(SerializationError("the key")), 501, encountered + "serializing",
         encountered + "deserializing"},
        {std::make_exception_ptr(std::bad_alloc()), 501, encountered + "serializing", encountered + "deserializing"},
    };
    const std::string place = " data of type (Quill.Engine.Json) at: " + _file.Path();
    for (const Case& failure : cases) {
        // Stands in for both the serializer and the deserializer, so the type of the error alone
        // decides the code. The return type has to be spelled out, because a body that only throws
        // would be deduced as void.
        const auto fail = [&](Stream&) -> AnyValue { std::rethrow_exception(failure.error); };
        const SaveFileResultOf<Json> saved = Save::SaveToFile<Json>(_file, 5, fail, AllSaveStages());
        EXPECT_EQ(CodeOf(saved), failure.code);
        EXPECT_EQ(saved.ErrorMessage, failure.saving + place);
        // A failed save still hands back the value it was given, but claims no stage, although an
        // encryptor was passed.
        EXPECT_EQ(saved.Data(), Json(5));
        EXPECT_FALSE(saved.IsEncrypted);

        const LoadFileResultOf<Json> loaded = Load::LoadFromFile<Json>(_file, fail);
        EXPECT_EQ(CodeOf(loaded), failure.code);
        EXPECT_EQ(loaded.ErrorMessage, failure.loading + place);
        EXPECT_THAT(loaded.Cause, testing::AnyOf("the key", "std::bad_alloc")) << "the failure's own words are kept";
    }
}

TEST_F(FilePipelineTest, AMissingFileOrAFolderIsNotFound) {
    EXPECT_EQ(Load::LoadBytesFromFile(_file).ErrorMessage, "File of type (Bytes) not found at: " + _file.Path());
    // A folder exists at this path but is no file, so it counts as not found and not as a failed
    // read.
    EXPECT_EQ(CodeOf(Load::LoadBytesFromFile(UserFolder())), 404);
}

TEST_F(FilePipelineTest, AFileInUseIsLeftAsItIs) {
    Save::SaveBytesToFile(_file, _bytes);
    // The stream has to stay open to the end of the test: it is what makes the save fail, while a
    // second reader is still let in.
    const FileStream reader(_file.Path(), FileMode::Read);
    EXPECT_EQ(CodeOf(Save::SaveBytesToFile(_file, {})), 502);
    EXPECT_TRUE(Load::LoadBytesFromFile(_file).Data() == _bytes);
}

TEST_F(FilePipelineTest, NoFailureOfTheDiskPassesForSuccess) {
    for (const FileFault fault : {FileFault::Error, FileFault::FullDisk}) {
        bool struck = true;
        // Each round lets the fault strike one operation later. The loop ends when the save
        // finishes before its fault is reached, so each operation of the save has failed once by
        // then.
        for (int operation = 0; struck; ++operation) {
            SCOPED_TRACE(testing::Message() << fault << " at " << operation);
            // The bytes depend on the round, so a file left by an earlier one cannot pass for this
            // one's. The cast wraps after 255, but neighbouring rounds still differ.
            const Bytes payload = CountingBytes(100, static_cast<uint8_t>(operation));
            int code = -1;
            struck = FaultyFileSystem::Run(
                fault, operation, [&] { code = CodeOf(Save::SaveBytesToFile(_file, payload, AllSaveStages())); });
            // Either the failure is reported, or the bytes can really be read back; a success code
            // over a spoilt file fails here.
            EXPECT_TRUE(code == 502 || Load::LoadBytesFromFile(_file, AllSaveStages()).Data() == payload);
            for (const std::string& error : TakeErrors()) {
                EXPECT_THAT(error, testing::HasSubstr("could not be made again from")) << "only a key's repair is said";
            }
        }
    }
}

// The keys that its stages read are read in a file job of their own first, so that no frame reads them: the save's own
// job is given as that one is handed back, and a blocking read of the file from then on waits for it.
TEST_F(FilePipelineTest, AnAwaitableSaveIsOnDiskOnceItsKeysAreReadAndReportsAfterwards) {
    int reports = 0;
    // `Success` is added as 0 or 1, so a failed save would leave the count at 0.
    const auto task = Save::SaveBytesToFileAsync(_file, _bytes, AllSaveStages(), {},
                                                 [&](const SaveFileResult& result) { reports += result.Success(); });
    // This one step takes the task past the reading of its keys and hands over the save's own job;
    // the load below then waits for that job.
    Step();
    EXPECT_TRUE(Load::LoadBytesFromFile(_file, AllSaveStages()).Success());
    // The file is complete, but the callback runs in a later step of the task, and none has passed
    // yet.
    EXPECT_EQ(reports, 0);
    Await(task);
    EXPECT_EQ(reports, 1);
}

TEST_F(FilePipelineTest, CancellationIsAnOrdinaryFailure) {
    Files::WriteText(_file.Path(), "old");
    const CancellationSource source;
    // Cancelled before either call, so both tasks find the token set when they begin.
    source.Cancel();
    std::vector<int> codes;
    const auto report = [&](const auto& result) { codes.push_back(CodeOf(result)); };
    Await(Save::SaveBytesToFileAsync(_file, _bytes, {}, source.Token(), report));
    EXPECT_EQ(Files::ReadText(_file.Path()), "old") << "An awaitable save that fails before it writes leaves the file.";
    Await(Load::LoadBytesFromFileAsync(_file, {}, source.Token(), report));
    // Both callbacks still run: cancellation arrives as a result with the general code and is not
    // thrown to the caller.
    EXPECT_THAT(codes, testing::ElementsAre(501, 501));
}

TEST_F(FilePipelineTest, FailuresAreLoggedAndThrownOnlyOnRequest) {
    Files::WriteBytes(_file.Path(), _bytes);
    // The file holds plain bytes without a hash, so asking for validation alone has to fail.
    const FileStages hashed{.validator = Load::Settings().DefaultStreamValidator};
    Load::Settings().LogExceptions = true;
    const LoadFileResultOf<Bytes> result = Load::LoadBytesFromFile(_file, hashed);
    EXPECT_EQ(CodeOf(result), 503);
    // Bytes that failed validation are not handed out with the error.
    EXPECT_TRUE(result.Data().empty());
    EXPECT_TRUE(TookError("Validation failed."));

    Save::Settings().ThrowExceptions = true;
    // When exceptions are thrown, no result is reported as well, so a call of this callback is
    // itself a failure.
    const auto neverCalled = [](const SaveFileResult&) { ADD_FAILURE(); };
    RefusingFileSystem disk;
    disk.Refuse(_file.Path());
    EXPECT_THROW(Save::SaveBytesToFile(_file, _bytes), IOError);
    // The awaitable save throws where it is awaited, not where it is started.
    EXPECT_THROW(Await(Save::SaveBytesToFileAsync(_file, _bytes, {}, {}, neverCalled)), IOError);
}

TEST_F(FilePipelineTest, AnObjectAsTextReportsTheFilesFailureBeforeItsOwn) {
    const Ref<IStringSerializer> json = Load::Settings().DefaultJsonDeserializer;
    const TextEncoding utf8 = TextEncoding::UTF8;
    // The file's own failure comes first: the missing file gives 404 and no text reaches the
    // parser.
    EXPECT_EQ(CodeOf(Load::LoadObjectFromTextFile<Json>(_file, utf8, json)), 404);

    const Json value = Json::Parse(R"({"a":[1]})");
    const auto saved = Await(Save::SaveObjectToTextFileAsync<Json>(_file, value, utf8, json, AllSaveStages()));
    EXPECT_TRUE(saved.IsHashed);
    EXPECT_EQ(saved.Data(), value);
    EXPECT_EQ(Await(Load::LoadObjectFromTextFileAsync<Json>(_file, utf8, json, AllSaveStages())).Data(), value);
    // The text parses, but an object is no bool. A wrong type is the caller's mistake and is
    // thrown, not turned into a code.
    EXPECT_THROW(Load::LoadObjectFromTextFile<bool>(_file, utf8, json, AllSaveStages()), InvalidCastError);

    // The file can be read but is not complete JSON, so the error now comes from the deserializer.
    Save::SaveTextToFile(_file, "{", utf8);
    EXPECT_EQ(CodeOf(Load::LoadObjectFromTextFile<Json>(_file, utf8, json)), 501);
    EXPECT_EQ(TakeErrors().size(), 1u);

    const Ref<IStringSerializer> withoutFormatters = New<MessagePackJsonSerializer>();
    // The object is turned into text before the file is opened, so this failure leaves the "{"
    // from above in place.
    EXPECT_EQ(CodeOf(Save::SaveObjectToTextFile<Json>(_file, value, utf8, withoutFormatters)), 501);
    EXPECT_TRUE(TookError("No MessagePack formatter"));
    EXPECT_EQ(Files::ReadText(_file.Path()), "{");
}

TEST_F(FilePipelineTest, ATypedResultChecksItsDataOnlyWhenRead) {
    LoadFileResult untyped;
    untyped.SetData(New<MemoryStream>());
    // The conversion succeeds although a stream is no serializer; the type is compared only when
    // `Data` is called.
    const LoadFileResultOf<MiniJsonSerializer> typed = untyped;
    EXPECT_THROW(typed.Data(), InvalidCastError);

    DeleteFileResultOf<Json> deleted;
    // The path is filled in first, since `SetIOError` makes a message that names it.
    deleted.FilePath = "a/b.dat";
    deleted.SetIOError();
    EXPECT_EQ(deleted.ErrorMessage,
              "Encountered an exception while deleting data of type (Quill.Engine.Json) at: a/b.dat");
}

} // namespace
} // namespace Quill::Trellis
