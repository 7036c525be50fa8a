/*
 * Builds the stages of a save file (serializer, compressor, encryptor, hash validator) from scene
 * data and sends a value through them to disk and back. The stages are looked up by their base
 * types, so the scene text alone decides which kinds run and where their keys come from.
 */
#include "Engine/IO/Files.h"
#include "Support/EngineTest.h"
#include "Support/TestBytes.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/FileLoadUtility.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/FileSaveUtility.h"
#include "Trellis/IO/Compression/StreamCompressorBehaviour.h"
#include "Trellis/Security/StreamEncryptorBehaviour.h"
#include "Trellis/Security/StreamHashValidatorBehaviour.h"
#include "Trellis/Serialization/JsonSerializerBehaviour.h"
#include "Trellis/Serialization/StreamSerializerBehaviour.h"

namespace Quill::Trellis {
namespace {

using namespace Testing;

class CountingKey final : public AESStreamEncryptorKeyDelegateBehaviour {
public:
    // Returns the same 32 bytes, the length of an AES-256 key, on each call. Saving and loading
    // ask separately, so a key that changed between them would make the file unreadable.
    Bytes GetKey(AESStreamEncryptor&, Stream&, const std::string&) override { return CountingBytes(32); }
};
QUILL_REGISTER(CountingKey, AESStreamEncryptorKeyDelegateBehaviour);

using StageBehavioursTest = EngineTest;

TEST_F(StageBehavioursTest, SceneDataChoosesTheStagesAndTheirKeys) {
    Global<StaticCompositeResolver>().Register({New<StandardResolver>()});
    LoadScene(R"({"/Stages": {
        "MessagePackBinaryStreamSerializerBehaviour": {},
        "DeflateStreamCompressorBehaviour": {},
        "CountingKey": {},
        "AESStreamEncryptorBehaviour": {"keyStrategy": "Delegate", "delegate": "."},
        "HMACStreamHashValidatorBehaviour": {"keyStrategy": "ValidatorId", "validatorId": "slots"}
    }})");
    const Handle<StreamSerializerBehaviour> serializer = Find<StreamSerializerBehaviour>("Stages");
    const FileStages stages{Find<StreamCompressorBehaviour>("Stages"), Find<StreamEncryptorBehaviour>("Stages"),
                            Find<StreamHashValidatorBehaviour>("Stages")};
    const FileLocation file(DirectoryType::PersistentData, "a.dat");

    EXPECT_TRUE(FileSaveUtility::SaveObjectToFile<std::string>(file, "mandrake", serializer, stages).Success());
    EXPECT_EQ(FileLoadUtility::LoadObjectFromFile<std::string>(file, serializer, stages).Data(), "mandrake");
    // Only the validator's key is stored, under its id. The encryptor's comes from the delegate,
    // which "." finds on the same object, so no file is made for it.
    EXPECT_THAT(Files::List(UserFolder() + "/Keys"), testing::ElementsAre(testing::EndsWith("/hmac_slots.key")));
}

TEST_F(StageBehavioursTest, AComponentKeepsItsStage) {
    LoadScene(R"({"/Stages": {"MiniJsonSerializerBehaviour": {}}})");
    const Handle<MiniJsonSerializerBehaviour> behaviour = Find<MiniJsonSerializerBehaviour>("Stages");
    const Ref<MiniJsonSerializer> first = behaviour->Serializer();
    // Written as int and read as int64_t, since the JSON text keeps the number but not its width.
    EXPECT_EQ(behaviour->Deserialize<int64_t>(behaviour->Serialize<int>(4)), 4);
    EXPECT_EQ(behaviour->Serializer(), first);
}

} // namespace
} // namespace Quill::Trellis
