/*
 * Checks that the stream classes keep one contract, whether the bytes lie in memory, in a file or
 * come from a source of unknown length. The same calls run on a MemoryStream and a FileStream, and
 * a bounded read is tried on a stream with a length and on one without. The last tests cover what
 * files add: sharing between open streams, and a close that fails because it still has bytes to
 * write.
 */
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

/// A stream that gives its bytes a few at a time and knows no length, as a decompressor does, and counts what it gave.
class TrickleStream final : public Stream {
public:
    explicit TrickleStream(Bytes bytes) : _bytes(std::move(bytes)) {}

    bool CanRead() const override { return true; }
    std::size_t Read(ByteSpan buffer) override {
        // Gives the least of the room, the rest and 3. Ten bytes come as 3, 3, 3 and 1 into a
        // large buffer, and then 0 marks the end.
        const std::size_t count = std::min({buffer.size(), _bytes.size() - _given, std::size_t{3}});
        std::copy_n(_bytes.begin() + static_cast<long>(_given), count, buffer.begin());
        _given += count;
        return count;
    }
    std::size_t Given() const { return _given; }

private:
    Bytes _bytes;
    std::size_t _given = 0;
};

TEST_F(StreamTest, FileAndMemoryStreamsBehaveAlike) {
    const Ref<Stream> streams[] = {New<MemoryStream>(), New<FileStream>(_path, FileMode::Create, 8)};
    for (const Ref<Stream>& stream : streams) {
        stream->Write(AsBytes("abc"));
        EXPECT_EQ(stream->Length(), 3);
        stream->Write(AsBytes("longer than the buffer"));
        stream->WriteByte('!');
        // The length is 3 + 22 + 1 = 26, and 7 back from there is 19, the "b" of "buffer". Writing
        // "BU" moves on to 21, where the "f" is read.
        EXPECT_EQ(stream->Seek(-7, SeekOrigin::End), 19);
        stream->Write(AsBytes("BU"));
        EXPECT_EQ(stream->ReadByte(), 'f');
        stream->SetPosition(1);
        EXPECT_EQ(AsText(stream->ReadToEnd()), "bclonger than the BUffer!");
        EXPECT_EQ(stream->ReadByte(), -1);
        // The position is 26, at the end, so 27 back would be -1.
        EXPECT_THROW(stream->Seek(-27, SeekOrigin::Current), IOError);

        stream->Close();
        stream->Close();
        EXPECT_THROW(stream->ReadByte(), InvalidOperationError);
    }
}

TEST_F(StreamTest, AReadBoundedByALimitTakesNoMoreThanOneBytePastIt) {
    struct Case {
        std::size_t size;
        std::size_t limit;
        bool fits;
    };
    // The last case guards the arithmetic: SIZE_MAX + 1 wraps to 0, so a reader that simply asks
    // for limit + 1 bytes would ask for none.
    const Case cases[] = {{0, 0, true}, {10, 10, true}, {11, 10, false}, {1000, 10, false}, {5, SIZE_MAX, true}};
    for (const Case& test : cases) {
        const Bytes bytes = CountingBytes(test.size);
        // Starts with three foreign bytes, so a read that appends instead of replacing is caught,
        // as is a refusal that leaves old bytes behind.
        Bytes read = CountingBytes(3, 200);
        MemoryStream known(bytes);
        EXPECT_EQ(known.TryReadToEnd(test.limit, read, 4), test.fits) << test.size << " of " << test.limit;
        EXPECT_EQ(read, test.fits ? bytes : Bytes()) << "A stream that knows its length is refused unread.";
        EXPECT_EQ(known.Position(), test.fits ? static_cast<std::int64_t>(test.size) : 0);

        TrickleStream unknown(bytes);
        EXPECT_EQ(unknown.TryReadToEnd(test.limit, read, 4), test.fits) << test.size << " of " << test.limit;
        if (test.fits) {
            EXPECT_EQ(read, bytes);
        } else {
            // Left to itself the stream gives up to 3 bytes a call, so the reader must narrow its
            // last request to stop at 11 for a limit of 10.
            EXPECT_EQ(unknown.Given(), test.limit + 1) << "One byte past the limit tells that there is more.";
        }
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
    // The refused Create above did not empty the file before it failed.
    EXPECT_EQ(AsText(writer.ReadToEnd()), "kept");
}

TEST_F(StreamTest, AFailedCloseIsReportedOnceAndReleasesTheFile) {
    FaultyFileSystem disk;
    FileStream stream(_path, FileMode::Create);
    stream.Write(CountingBytes(10));
    // Set only after the write, which was held in the buffer, so the failure falls on the close.
    disk.FailAt(FileFault::FullDisk, 0);
    EXPECT_THROW(stream.Close(), IOError);
    EXPECT_NO_THROW(stream.Close());
    // Reading would throw if the stream still held the file for writing. Half of the ten bytes are
    // there, as the full disk took part of the write.
    EXPECT_EQ(Files::ReadBytes(_path), CountingBytes(5));
}

} // namespace
} // namespace Quill::Engine
