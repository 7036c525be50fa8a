/*
 * Lets a plain compressor serve as a component: the template holds it as its stage and hands both
 * calls on to it.
 */
#pragma once

#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/IO/Compression/StreamCompressor.h"
#include "Trellis/IO/StageBehaviour.h"

namespace Quill::Trellis {

/// A compressor that scene data can give to a saver or a loader.
class StreamCompressorBehaviour : public BaseBehaviour, public IStreamCompressor {};

template <class T>
class StreamCompressorBehaviourOf : public StageBehaviour<StreamCompressorBehaviour, T> {
public:
    // `this->` is needed: the base class depends on T, so a bare `Stage()` would not be looked up
    // there.
    Ref<T> Compressor() { return this->Stage(); }

    Ref<Stream> Compress(Ref<Stream> stream) override { return Compressor()->Compress(stream); }
    Ref<Stream> Decompress(Ref<Stream> stream) override { return Compressor()->Decompress(stream); }
};

using GZipStreamCompressorBehaviour = StreamCompressorBehaviourOf<GZipStreamCompressor>;
using DeflateStreamCompressorBehaviour = StreamCompressorBehaviourOf<DeflateStreamCompressor>;

} // namespace Quill::Trellis
