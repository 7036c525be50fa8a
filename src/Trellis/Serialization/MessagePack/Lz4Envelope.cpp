/*
 * Packs encoded bytes into LZ4 blocks and restores them. A block array starts with an extension
 * that lists the plain size of each block, followed by the blocks as binaries; a single block is
 * one extension holding its plain size and then the compressed bytes. Unwrap tells them apart by
 * the first value and its extension type. Both directions keep to MaxPlainSize, so nothing is
 * written that reading would refuse for its size.
 */
#include "Trellis/Serialization/MessagePack/Lz4Envelope.h"

#include "Trellis/Serialization/MessagePack/MessagePackReader.h"
#include "Trellis/Serialization/MessagePack/MessagePackWriter.h"
#include "Trellis/Serialization/SerializationError.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include <lz4.h>

namespace Quill::Trellis::Lz4Envelope {

namespace {

constexpr std::int8_t BlockArrayType = 98;
constexpr std::int8_t SingleBlockType = 99;
constexpr std::size_t BlockSize = std::size_t{1} << 20;
/// No byte of an LZ4 block stands for more plain bytes than this.
constexpr std::size_t MaxExpansion = 255;

/// Room for one compressed block, used again for each.
class BlockCompressor {
public:
    // Needs the size of the largest block to come. LZ4_compressBound gives room for the worst
    // case, so a block up to that size cannot run out of space.
    explicit BlockCompressor(std::size_t largestBlock)
        : _capacity(LZ4_compressBound(static_cast<int>(largestBlock))),
          _buffer(std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(_capacity))) {}

    // The view points into the shared buffer and holds only until the next call or the end of this
    // object.
    ByteView Compress(ByteView plain) {
        const int size =
            LZ4_compress_default(AsText(plain).data(), _buffer.get(), static_cast<int>(plain.size()), _capacity);
        return AsBytes({_buffer.get(), static_cast<std::size_t>(size)});
    }

private:
    int _capacity;
    std::unique_ptr<char[]> _buffer;
};

void RequireReadableSize(ByteView plain) {
    if (plain.size() > MaxPlainSize) {
        throw SerializationError("The record is too large to be read back.");
    }
}

void AppendDecompressed(ByteView block, std::uint64_t plainSize, Bytes& plain) {
    // The claimed length is checked before memory is taken for it: a 10-byte block may claim at
    // most 2550 bytes. As plain never grows past MaxPlainSize, the subtraction cannot wrap.
    if (plainSize > MaxPlainSize - plain.size() || plainSize > block.size() * MaxExpansion ||
        block.size() > LZ4_MAX_INPUT_SIZE) {
        throw SerializationError("An LZ4 block claims an impossible length.");
    }
    const std::size_t offset = plain.size();
    plain.resize(offset + plainSize);
    const int count = LZ4_decompress_safe(AsText(block).data(), reinterpret_cast<char*>(plain.data()) + offset,
                                          static_cast<int>(block.size()), static_cast<int>(plainSize));
    // Malformed input gives a negative count and a block that ends early a smaller one, so one
    // comparison catches both.
    if (count != static_cast<int>(plainSize)) {
        throw SerializationError("An LZ4 block is damaged.");
    }
}

std::optional<Bytes> UnwrapSingleBlock(MessagePackReader& reader) {
    const MessagePackExtension extension = reader.ReadExtension();
    if (extension.type != SingleBlockType) {
        return std::nullopt;
    }
    MessagePackReader payload(extension.payload);
    const std::uint64_t plainSize = payload.ReadUInt64();
    Bytes plain;
    AppendDecompressed(payload.Rest(), plainSize, plain);
    return plain;
}

std::optional<Bytes> UnwrapBlockArray(MessagePackReader& reader) {
    const std::size_t count = reader.ReadArrayHeader();
    // An ordinary array also comes here, so a mismatch means "no envelope" and not damage.
    if (count == 0 || reader.NextType() != MessagePackType::Extension) {
        return std::nullopt;
    }
    const MessagePackExtension extension = reader.ReadExtension();
    if (extension.type != BlockArrayType) {
        return std::nullopt;
    }
    MessagePackReader plainSizes(extension.payload);
    Bytes plain;
    // Starts at 1 because the array's count includes the extension with the sizes.
    for (std::size_t block = 1; block < count; ++block) {
        const std::uint64_t plainSize = plainSizes.ReadUInt64();
        AppendDecompressed(reader.ReadBinary(), plainSize, plain);
    }
    return plain;
}

} // namespace

Bytes WrapBlockArray(ByteView plain) {
    RequireReadableSize(plain);
    std::vector<ByteView> blocks;
    MessagePackWriter plainSizes;
    // For 2,500,000 bytes this gives blocks of 1,048,576, 1,048,576 and 402,848 bytes, and the
    // array header below says 4. Empty input gives no block and a header of 1.
    for (std::size_t offset = 0; offset < plain.size(); offset += BlockSize) {
        blocks.push_back(plain.subspan(offset, std::min(BlockSize, plain.size() - offset)));
        plainSizes.WriteUnsigned(blocks.back().size());
    }

    MessagePackWriter writer;
    writer.WriteArrayHeader(1 + blocks.size());
    writer.WriteExtension(BlockArrayType, plainSizes.Written());
    BlockCompressor compressor(std::min(BlockSize, plain.size()));
    for (const ByteView block : blocks) {
        writer.WriteFixedBinary(compressor.Compress(block));
    }
    return writer.Take();
}

Bytes WrapSingleBlock(ByteView plain) {
    RequireReadableSize(plain);
    MessagePackWriter payload;
    payload.WriteFixed(static_cast<std::int32_t>(plain.size()));
    // The temporary compressor lives to the end of this statement, so its buffer is still there
    // while WriteRaw reads it.
    payload.WriteRaw(BlockCompressor(plain.size()).Compress(plain));

    MessagePackWriter writer;
    writer.WriteExtension(SingleBlockType, payload.Written());
    return writer.Take();
}

std::optional<Bytes> Unwrap(ByteView bytes) {
    MessagePackReader reader(bytes);
    switch (reader.NextType()) {
    case MessagePackType::Extension:
        return UnwrapSingleBlock(reader);
    case MessagePackType::Array:
        return UnwrapBlockArray(reader);
    default:
        return std::nullopt;
    }
}

} // namespace Quill::Trellis::Lz4Envelope
