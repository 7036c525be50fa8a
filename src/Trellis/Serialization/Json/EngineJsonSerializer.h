#pragma once

#include "Trellis/Serialization/StringSerializer.h"

namespace Quill::Trellis {

/// The compact JSON of the fields that an object's `Describe` declares. Reading passes over fields it does not know.
class EngineJsonSerializer final : public JsonSerializer {
public:
    std::string SerializeOfType(RecordType type, const AnyValue& graph) override;
    AnyValue DeserializeOfType(RecordType type, std::string_view json) override;
};

} // namespace Quill::Trellis
