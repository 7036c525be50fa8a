/*
 * Checks the bytes of a save file below the level of the service, by calling the load and save
 * utilities with a serializer and optional stages for encryption, validation and compression. The
 * format is held against a fixed file and against a Python script that reads and writes it
 * independently, so a mistake shared by our saver and loader would still show. The last tests
 * damage a file byte by byte and check how a load fails. With a validator the answer must be an
 * error code; without one, the parser itself has to cope.
 */
#include "Engine/Core/Strings/Format.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"
#include "Support/EngineTest.h"
#include "Support/FaultyFileSystem.h"
#include "Support/SourceTree.h"
#include "Support/TestBytes.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/FileLoadUtility.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/FileSaveUtility.h"
#include "Trellis/IO/SecurePrefs.h"
#include "Trellis/Security/AESStreamEncryptor.h"
#include "Trellis/Security/Cryptography.h"
#include "Trellis/Security/HMACStreamHashValidator.h"
#include "Trellis/Serialization/MessagePack/MessagePackBinaryStreamSerializer.h"
#include "Trellis/Serialization/SerializationError.h"

#include <cstdlib>

namespace Quill::Trellis {
namespace {

using namespace Testing;

/// Files with the stages of the game's slots.
class SaveFormatTest : public EngineTest {
protected:
    SaveFormatTest() { Global<StaticCompositeResolver>().Register({New<StandardResolver>()}); }

    // The keys hold a non-ASCII letter and the numbers are negative fractions, to exercise text
    // encoding and floating point. Level 0 gives -0.0 and level 1 gives -1.5; a count of 0 leaves
    // an empty array.
    static Json RecordWithLevels(int count) {
        Json levels = Json::MakeArray();
        for (int level = 0; level < count; ++level) {
            levels.Add(Json::MakeObject({{"key", "café_" + std::to_string(level)}, {"best", level * -1.5}}));
        }
        return Json::MakeObject({{"levels", levels}, {"type_ver", 1}});
    }

    static FileLocation Slot() { return {DirectoryType::PersistentData, "Data/save_0.dat"}; }

    void Save(const Json& record, const FileStages& stages) {
        // An ASSERT returns only from this helper, so a test goes on after a failed save, marked
        // as failed.
        ASSERT_TRUE(FileSaveUtility::SaveObjectToFile<Json>(Slot(), record, _serializer, stages).Success());
    }

    LoadFileResultOf<Json> Load(const FileStages& stages) {
        return FileLoadUtility::LoadObjectFromFile<Json>(Slot(), _serializer, stages);
    }

    /// Calls `check` with each truncation of the slot's file in place, and then with a flip in each of its bytes.
    void ForEachDamage(const Action<>& check) {
        // Each byte of the file costs two writes, so syncs to the disk would make the loop slow.
        const FaultyFileSystem diskWithoutSyncs;
        const Bytes whole = Files::ReadBytes(Slot().Path());
        for (size_t index = 0; index < whole.size(); ++index) {
            SCOPED_TRACE(index);
            // Keeps the first `index` bytes: none at all in the first round, all but the last byte
            // in the final one.
            Files::WriteBytes(Slot().Path(), ByteView(whole).first(index));
            check();
            Bytes flipped = whole;
            // Flips one bit, a different one from byte to byte: index 0 changes bit 0, index 10
            // changes bit 2. The file is left damaged at the end, so a caller must save anew
            // before using it again.
            flipped[index] ^= 1 << index % 8;
            Files::WriteBytes(Slot().Path(), flipped);
            check();
        }
    }

    /// The script reads or writes the record in `_exchange`.
    bool RunScript(std::string_view command, char redirection) {
        const std::string script = SourcePath("tests/Trellis/GameSkeleton/Serialization/save_file.py");
        // PYTHONUTF8 makes Python read and write UTF-8 whatever the locale, which the accented
        // keys need. With '>' the script's output lands in the exchange file, with '<' that file
        // is its input.
        const std::string line = Format("PYTHONUTF8=1 '{0}' {1} '{2}' Data/save_0.dat {3} '{4}'", script, command,
                                        UserFolder(), redirection, _exchange);
        return std::system(line.c_str()) == 0;
    }

    const std::string _exchange = UserFolder() + "/record.json";
    const Ref<IStreamSerializer> _serializer = New<MessagePackBinaryStreamSerializer>();
    // Both keys are looked up by the stage's id and not by the file's path. The compressor is not
    // set here, so these files are uncompressed.
    const FileStages _stages{
        .encryptor = New<AESStreamEncryptor>(AESStreamEncryptor::AESKeyStrategy::EncryptorId),
        .validator = New<HMACStreamHashValidator>(HMACStreamHashValidator::HMACKeyStrategy::ValidatorId),
    };
};

TEST_F(SaveFormatTest, TheDocumentedFileLoads) {
    // The load takes its keys from the preferences, so both must be stored before it runs.
    SecurePrefs::SetString("aes_vrdpweq_gjhleiqip_cwg", Cryptography::ToBase64(CountingBytes(32)));
    SecurePrefs::SetString("hmac_emyofnh_topknovdd_nuce", Cryptography::ToBase64(CountingBytes(64)));
    Files::WriteBytes(Slot().Path(), FromHex("a0a1a2a3a4a5a6a7a8a9aaabacadaeaf 537287aa5a19cf74fa94a04da8429b06"
                                             "ecd781b35cb1f93ea99359ce32843999e7ec34c6dc504fdf5b2a1b8019bd467d"));
    EXPECT_EQ(Load(_stages).Data().Dump(), R"({"type_ver":1})");
}

TEST_F(SaveFormatTest, AnIndependentScriptReadsOurFiles) {
    // Plain, one block, and two blocks.
    for (const int levels : {0, 20, 40'000}) {
        const Json record = RecordWithLevels(levels);
        Save(record, _stages);
        ASSERT_TRUE(RunScript("read", '>'));
        // Compared inside EXPECT_TRUE, as EXPECT_EQ would print both texts on a failure, and the
        // largest has 40,000 levels. The script ends its output with a newline, which the dump
        // lacks.
        EXPECT_TRUE(Files::ReadText(_exchange) == record.Dump() + "\n") << levels;
    }
}

TEST_F(SaveFormatTest, WeReadTheFilesAndKeysOfAnIndependentScript) {
    for (const int levels : {0, 200}) {
        Files::WriteText(_exchange, RecordWithLevels(levels).Dump());
        ASSERT_TRUE(RunScript("write", '<'));
        EXPECT_EQ(Load(_stages).Data(), RecordWithLevels(levels));
    }
}

TEST_F(SaveFormatTest, AMovedUserFolderStillLoads) {
    Save(RecordWithLevels(5), _stages);
    const std::string moved = UserFolder() + "/moved";
    // The list is taken before the first move, so files already under the new folder are not
    // visited. Everything moves, whatever is stored beside the slot included.
    for (const std::string& path : Files::List(UserFolder())) {
        Files::Move(path, moved + path.substr(UserFolder().size()));
    }
    Global<ApplicationPaths>().SetUserFolder(moved);
    // The slot's location names a directory type and no absolute path, so the directories have to
    // be worked out again after the change of folder.
    DirectoryTypeExtensions::InitializeOnLoad();
    EXPECT_EQ(Load(_stages).Data(), RecordWithLevels(5));
}

TEST_F(SaveFormatTest, EveryTruncationAndFlipGivesAnErrorCode) {
    for (const bool isZipped : {false, true}) {
        FileStages stages = _stages;
        stages.compressor = isZipped ? New<GZipStreamCompressor>() : nullptr;
        Save(RecordWithLevels(20), stages);
        ForEachDamage([&] {
            const LoadFileResultOf<Json> result = Load(stages);
            // Which code comes back depends on where the damage lies, so each of the three will
            // do. What may not happen is a success or a half-read record.
            EXPECT_THAT(static_cast<int>(result.ResultCode), testing::AnyOf(501, 502, 503));
            EXPECT_TRUE(result.Data().IsNull());
        });
    }
}

TEST_F(SaveFormatTest, DamageThatReachesTheParserIsASerializationErrorAtWorst) {
    // With no stages nothing checks the bytes first, and the damage goes straight to the parser.
    Save(RecordWithLevels(20), {});
    // Lets the exception itself out of the load, so that its type can be told apart.
    FileLoadUtility::Settings().ThrowExceptions = true;
    ForEachDamage([&] {
        try {
            // The result is ignored because some damage cannot be noticed: a flipped bit within a
            // number may simply read as another number.
            Load({});
        } catch (const SerializationError&) {
            // Any other exception, a failed allocation above all, fails the test.
        }
    });
}

} // namespace
} // namespace Quill::Trellis
