/*
 * Compresses bytes as they are written to a stream, or decompresses them as they are read from
 * one. A TransformStream gets a direction and a transform, and the transform runs zlib through one
 * shared loop, with a `z_stream` that lives as long as it does. Finishing differs by direction:
 * the deflater still has output to give then, while the inflater only checks that the data was
 * whole.
 */
#include "Trellis/IO/Compression/ZlibStreams.h"

#include "Trellis/IO/TransformStream.h"

#include <array>
#include <memory>
#include <new>
#include <utility>

#define ZLIB_CONST
#include <zlib.h>

namespace Quill::Trellis {

namespace {

constexpr int DefaultMemoryLevel = 8;

/// zlib takes the framing from the sign and size of its window argument.
int WindowBitsFor(ZlibFraming framing) {
    // With zlib's usual MAX_WBITS of 15 this gives 31 for gzip, and -15 for deflate data without
    // header or checksum.
    return framing == ZlibFraming::GZip ? MAX_WBITS + 16 : -MAX_WBITS;
}

class ZlibTransform : public IByteTransform {
public:
    ZlibTransform() = default;
    // Not copyable: zlib's inner state belongs to the one `z_stream` it was set up with, and two
    // destructors would free it twice.
    ZlibTransform(const ZlibTransform&) = delete;
    ZlibTransform& operator=(const ZlibTransform&) = delete;

protected:
    /// Runs deflate or inflate until it has no more to give, and tells whether the compressed data has ended.
    bool Pump(int (*step)(z_streamp, int), int flush, ByteView input, Bytes& output) {
        _state.next_in = input.data();
        _state.avail_in = static_cast<uInt>(input.size());
        std::array<std::uint8_t, 16 * 1024> chunk;
        int status = Z_OK;
        do {
            _state.next_out = chunk.data();
            _state.avail_out = static_cast<uInt>(chunk.size());
            status = step(&_state, flush);
            // Z_BUF_ERROR only says that no progress was possible, as when the last pass filled
            // the chunk exactly and nothing was left.
            if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
                throw InvalidDataError("The compressed data is damaged.");
            }
            // A full chunk may mean that more is waiting, so 40000 bytes come out as 16384, 16384
            // and 7232, and the room left in the third ends the loop.
            Append(output, ByteView(chunk).first(chunk.size() - _state.avail_out));
        } while (_state.avail_out == 0 && status != Z_STREAM_END);
        return status == Z_STREAM_END;
    }

    z_stream _state{};
};

class Deflater final : public ZlibTransform {
public:
    explicit Deflater(ZlibFraming framing) {
        if (deflateInit2(&_state, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WindowBitsFor(framing), DefaultMemoryLevel,
                         Z_DEFAULT_STRATEGY) != Z_OK) {
            throw std::bad_alloc();
        }
    }

    ~Deflater() override { deflateEnd(&_state); }

    void Transform(ByteView input, Bytes& output) override { Pump(deflate, Z_NO_FLUSH, input, output); }
    // No input is left to give, but zlib may still hold back compressed bytes; Z_FINISH brings
    // them out with the end mark.
    void Finish(Bytes& output) override { Pump(deflate, Z_FINISH, {}, output); }
};

class Inflater final : public ZlibTransform {
public:
    explicit Inflater(ZlibFraming framing) {
        if (inflateInit2(&_state, WindowBitsFor(framing)) != Z_OK) {
            throw std::bad_alloc();
        }
    }

    ~Inflater() override { inflateEnd(&_state); }

    void Transform(ByteView input, Bytes& output) override {
        // Once the end was seen, further input is passed over without calling inflate.
        _hasEnded = _hasEnded || Pump(inflate, Z_NO_FLUSH, input, output);
    }

    void Finish(Bytes&) override {
        if (!_hasEnded) {
            throw InvalidDataError("The compressed data is cut short.");
        }
    }

private:
    bool _hasEnded = false;
};

} // namespace

Ref<Stream> CreateDeflatingStream(Ref<Stream> stream, ZlibFraming framing) {
    return New<TransformStream>(std::move(stream), TransformStream::Direction::Write,
                                std::make_unique<Deflater>(framing));
}

Ref<Stream> CreateInflatingStream(Ref<Stream> stream, ZlibFraming framing) {
    return New<TransformStream>(std::move(stream), TransformStream::Direction::Read,
                                std::make_unique<Inflater>(framing));
}

} // namespace Quill::Trellis
