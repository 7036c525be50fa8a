/*
 * Registers the serializer components with the type system, each under its base class.
 */
#include "Trellis/Serialization/StreamSerializerBehaviour.h"

namespace Quill::Trellis {

QUILL_REGISTER(StreamSerializerBehaviour, BaseBehaviour);
QUILL_REGISTER(MessagePackBinaryStreamSerializerBehaviour, StreamSerializerBehaviour);

} // namespace Quill::Trellis
