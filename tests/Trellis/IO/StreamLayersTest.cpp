/*
 * Sends bytes through the gzip and deflate compressors and back, reads windows of one shared
 * stream, and encodes and decodes text that starts with a byte order mark. The streams live in
 * memory, so whole byte sequences can be compared. Two helpers do the compressing and
 * decompressing, and a packed file may be read only after the compressing stream has been closed.
 */
#include "Support/EngineTest.h"
#include "Support/TestBytes.h"
#include "Trellis/IO/Compression/StreamCompressor.h"
#include "Trellis/IO/Compression/ZlibStreams.h"
#include "Trellis/IO/SubStream.h"
#include "Trellis/IO/TextEncoding.h"

namespace Quill::Trellis {
namespace {

using namespace Testing;

Bytes CompressedBy(IStreamCompressor& compressor, ByteView plain) {
    const Ref<MemoryStream> file = New<MemoryStream>();
    const Ref<Stream> stream = compressor.Compress(file);
    stream->Write(plain);
    // Close finishes the packed data and closes the file beneath as well, yet Contents still works
    // on the closed file.
    stream->Close();
    EXPECT_FALSE(file->CanWrite());
    return file->Contents();
}

Bytes DecompressedBy(IStreamCompressor& compressor, ByteView packed) {
    return compressor.Decompress(New<MemoryStream>(ToBytes(packed)))->ReadToEnd();
}

TEST(StreamCompressorTest, EachFormatReadsOnlyItsOwnWholeData) {
    GZipStreamCompressor gzip;
    DeflateStreamCompressor deflate;
    for (const size_t size : {0, 1, 16 * 1024, 300'000}) {
        const Bytes plain = CountingBytes(size);
        const Bytes zipped = CompressedBy(gzip, plain);
        const Bytes deflated = CompressedBy(deflate, plain);
        // Even empty input has to give a header, so the mark is checked for size 0 too.
        EXPECT_TRUE(AsText(zipped).starts_with("\x1F\x8B"));
        EXPECT_TRUE(DecompressedBy(gzip, zipped) == plain);
        EXPECT_TRUE(DecompressedBy(deflate, deflated) == plain);
        EXPECT_THROW(DecompressedBy(gzip, deflated), InvalidDataError);
        EXPECT_THROW(DecompressedBy(deflate, zipped), InvalidDataError);
        // A gzip file ends in a trailer of eight bytes. Dropping one byte leaves the compressed
        // blocks whole, and the reader still has to notice.
        EXPECT_THROW(DecompressedBy(gzip, ByteView(zipped).first(zipped.size() - 1)), InvalidDataError);
    }
}

TEST(StreamCompressorTest, RefusesAStreamThatCannotBeWritten) {
    GZipStreamCompressor gzip;
    EXPECT_THROW(gzip.Compress(nullptr), ArgumentError);
    // A window cannot be written to, and Compress has to find that out itself, before the first
    // Write.
    EXPECT_THROW(gzip.Compress(New<SubStream>(New<MemoryStream>(), 0, 0)), ArgumentError);
}

TEST(SubStreamTest, WindowsShareAStreamAndOutliveTheirClosing) {
    const Ref<MemoryStream> inner = New<MemoryStream>(CountingBytes(100));
    SubStream front(inner, 0, 32);
    // The numbers are the bytes left out at the start and at the end: front covers 0 to 67 and
    // back covers 98 and 99.
    SubStream back(inner, 98, 0);
    EXPECT_EQ(back.ReadByte(), 98);
    front.Close();
    // The inner stream is still open after front was closed. It grows to 101 bytes and its
    // position moves, but neither window changes its own place or length, so back still ends after
    // 99.
    inner->Seek(0, SeekOrigin::End);
    inner->WriteByte(0);

    EXPECT_EQ(front.ReadToEnd(), CountingBytes(68));
    EXPECT_EQ(front.ReadByte(), -1);
    EXPECT_EQ(back.ReadByte(), 99);
    EXPECT_EQ(back.ReadByte(), -1);
    EXPECT_THROW(front.WriteByte(0), NotSupportedError);
}

TEST(SubStreamTest, StaysWithinItsWindow) {
    const Ref<MemoryStream> inner = New<MemoryStream>(CountingBytes(10));
    // A negative start, a negative end, a start past the 10 bytes, and two that together leave out
    // 11.
    for (const auto& [start, end] : {std::pair{-1, 0}, {0, -1}, {11, 0}, {5, 6}}) {
        EXPECT_THROW(SubStream(inner, start, end), ArgumentError);
    }
    inner->SetPosition(10);
    SubStream window(inner, 2, 3);
    // The window takes its place from the inner stream: 10 - 2 = 8, which lies beyond its length
    // of 5 and so reads as the end.
    EXPECT_EQ(window.Position(), 8);
    EXPECT_EQ(window.ReadByte(), -1);

    EXPECT_EQ(window.Seek(0, SeekOrigin::End), 5);
    EXPECT_THROW(window.Seek(1, SeekOrigin::End), OutOfRangeError);
    EXPECT_THROW(window.Seek(-1, SeekOrigin::Begin), OutOfRangeError);
    EXPECT_THROW(window.SetPosition(6), OutOfRangeError);
    // The refused moves left the position at 5, so going back 5 reaches 0, the inner byte 2.
    EXPECT_EQ(window.Seek(-5, SeekOrigin::Current), 0);
    EXPECT_EQ(window.ReadByte(), 2);
}

TEST(TextEncodingTest, AMarkIsWrittenAndOverrulesTheGivenEncoding) {
    using enum TextEncoding;
    const std::string text = "é\U0001F9EA";
    const std::pair<TextEncoding, const char*> cases[] = {
        {UTF8, "efbbbf c3a9 f09fa7aa"},
        {UTF16LittleEndian, "fffe e900 3ed8eadd"},
        {UTF16BigEndian, "feff 00e9 d83eddea"},
        {UTF32LittleEndian, "fffe0000 e9000000 eaf90100"},
        {UTF32BigEndian, "0000feff 000000e9 0001f9ea"},
    };
    for (const auto& [encoding, hex] : cases) {
        EXPECT_EQ(EncodeTextFile(text, encoding), FromHex(hex));
        // The mark has to win over Ascii. The little-endian UTF-32 mark begins with the UTF-16
        // one, fffe, so the longer must be recognised first.
        EXPECT_EQ(DecodeTextFile(FromHex(hex), Ascii), text);
    }
    // One question mark stands for each character, not for each of its UTF-8 bytes.
    EXPECT_EQ(AsText(EncodeTextFile(text, Ascii)), "??");
    // 3ed8 is the first half of a surrogate pair with no second half, and 62 is half a unit; each
    // becomes one replacement character.
    EXPECT_EQ(DecodeText(FromHex("3ed8 6100 62"), UTF16LittleEndian), "\uFFFDa\uFFFD");
}

} // namespace
} // namespace Quill::Trellis
