/*
 * Registers the common compressor behaviour under BaseBehaviour, and the gzip and deflate ones
 * under it.
 */
#include "Trellis/IO/Compression/StreamCompressorBehaviour.h"

namespace Quill::Trellis {

QUILL_REGISTER(StreamCompressorBehaviour, BaseBehaviour);
QUILL_REGISTER(GZipStreamCompressorBehaviour, StreamCompressorBehaviour);
QUILL_REGISTER(DeflateStreamCompressorBehaviour, StreamCompressorBehaviour);

} // namespace Quill::Trellis
