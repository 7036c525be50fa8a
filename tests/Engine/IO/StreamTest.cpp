#include "Engine/IO/FileStream.h"
#include "Engine/IO/Files.h"
#include "Support/EngineTest.h"
#include "Support/FaultyFileSystem.h"
#include "Support/TestBytes.h"

namespace Quill::Engine {
namespace {

using namespace Testing;

class StreamTest : public EngineTest {
protected:
    const std::string _path = UserFolder() + "/file";
};

TEST_F(StreamTest, FileAndMemoryStreamsBehaveAlike) {
    const Ref<Stream> streams[] = {New<MemoryStream>(), New<FileStream>(_path, FileMode::Create, 8)};
    for (const Ref<Stream>& stream : streams) {
        stream->Write(AsBytes("abc"));
        EXPECT_EQ(stream->Length(), 3);
        stream->Write(AsBytes("longer than the buffer"));
        stream->WriteByte('!');
        EXPECT_EQ(stream->Seek(-7, SeekOrigin::End), 19);
        stream->Write(AsBytes("BU"));
        EXPECT_EQ(stream->ReadByte(), 'f');
        stream->SetPosition(1);
        EXPECT_EQ(AsText(stream->ReadToEnd()), "bclonger than the BUffer!");
        EXPECT_EQ(stream->ReadByte(), -1);
        EXPECT_THROW(stream->Seek(-27, SeekOrigin::Current), IOError);

        stream->Close();
        stream->Close();
        EXPECT_THROW(stream->ReadByte(), InvalidOperationError);
    }
}

TEST_F(StreamTest, OnlyReadersShareAFile) {
    Files::WriteText(_path, "kept");
    FileStream reader(_path, FileMode::Read);
    EXPECT_EQ(Files::ReadText(_path), "kept");
    EXPECT_THROW(FileStream(_path, FileMode::Create), IOError);
    EXPECT_THROW(reader.WriteByte(0), NotSupportedError);
    reader.Close();

    FileStream writer(_path, FileMode::ReadWrite);
    EXPECT_THROW(Files::ReadText(_path), IOError);
    EXPECT_EQ(AsText(writer.ReadToEnd()), "kept");
}

TEST_F(StreamTest, AFailedCloseIsReportedOnceAndReleasesTheFile) {
    FaultyFileSystem disk;
    FileStream stream(_path, FileMode::Create);
    stream.Write(CountingBytes(10));
    disk.FailAt(FileFault::FullDisk, 0);
    EXPECT_THROW(stream.Close(), IOError);
    EXPECT_NO_THROW(stream.Close());
    EXPECT_EQ(Files::ReadBytes(_path), CountingBytes(5));
}

} // namespace
} // namespace Quill::Engine
