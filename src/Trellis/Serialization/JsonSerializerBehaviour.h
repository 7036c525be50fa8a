/*
 * Lets scene data refer to a string serializer without fixing its format.
 * JsonSerializerBehaviourOf takes the concrete serializer as T, gets its instance from
 * StageBehaviour and forwards both directions to it, so no conversion takes place here.
 */
#pragma once

#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/IO/StageBehaviour.h"
#include "Trellis/Serialization/Json/EngineJsonSerializer.h"
#include "Trellis/Serialization/Json/MiniJsonSerializer.h"
#include "Trellis/Serialization/MessagePack/MessagePackJsonSerializer.h"
#include "Trellis/Serialization/StringSerializer.h"

namespace Quill::Trellis {

/// A string serializer that scene data can link to.
class JsonSerializerBehaviour : public BaseBehaviour, public IStringSerializer {};

template <class T>
class JsonSerializerBehaviourOf : public StageBehaviour<JsonSerializerBehaviour, T> {
public:
    // The this-> is needed because Stage comes from a base class that depends on T. Each call asks
    // for the stage again; nothing is cached here.
    Ref<T> Serializer() { return this->Stage(); }

    std::string SerializeOfType(RecordType type, const AnyValue& graph) override {
        return Serializer()->SerializeOfType(type, graph);
    }

    AnyValue DeserializeOfType(RecordType type, std::string_view json) override {
        return Serializer()->DeserializeOfType(type, json);
    }
};

using MessagePackJsonSerializerBehaviour = JsonSerializerBehaviourOf<MessagePackJsonSerializer>;
using MiniJsonSerializerBehaviour = JsonSerializerBehaviourOf<MiniJsonSerializer>;
using EngineJsonSerializerBehaviour = JsonSerializerBehaviourOf<EngineJsonSerializer>;

} // namespace Quill::Trellis
