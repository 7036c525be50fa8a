/*
 * Registers JsonSerializerBehaviour under BaseBehaviour, and the behaviour of each JSON format
 * under JsonSerializerBehaviour in turn.
 */
#include "Trellis/Serialization/JsonSerializerBehaviour.h"

namespace Quill::Trellis {

QUILL_REGISTER(JsonSerializerBehaviour, BaseBehaviour);
QUILL_REGISTER(MessagePackJsonSerializerBehaviour, JsonSerializerBehaviour);
QUILL_REGISTER(MiniJsonSerializerBehaviour, JsonSerializerBehaviour);
QUILL_REGISTER(EngineJsonSerializerBehaviour, JsonSerializerBehaviour);

} // namespace Quill::Trellis
