#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Serialization/MessagePack/MessagePackSerializer.h"

namespace Quill::FW2 {

/// Gives the serializer the formatter of every class that has a `KeyTable`, and of `TaggableMixin`.
class GeneratedSerializationResolver final : public IFormatterResolver {
public:
    const IMessagePackFormatter* GetFormatter(RecordType type) const override;
};

namespace RegisterMessagePackResolvers {

/// Makes the serializers ask the game's resolver, and then the standard one. A second call does nothing.
void Initialize();

} // namespace RegisterMessagePackResolvers

} // namespace Quill::FW2
