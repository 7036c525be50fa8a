/*
 * Implementations supply the two untyped methods. The typed templates take the `RecordType` from
 * `T`, go through those methods and unwrap what was read with `PayloadOf`.
 */
#pragma once

#include "Engine/Async/Cancellation.h"
#include "Trellis/Serialization/RecordType.h"

#include <string>
#include <string_view>

namespace Quill::Trellis {

/// Turns one record into JSON text and back. The awaitable forms test their token and then work inside the call.
class IStringSerializer : public virtual Object {
public:
    virtual std::string SerializeOfType(RecordType type, const AnyValue& graph) = 0;
    virtual AnyValue DeserializeOfType(RecordType type, std::string_view json) = 0;

    template <class T>
    std::string Serialize(Payload<T> graph) {
        return SerializeOfType(RecordType::Of<T>(), std::move(graph));
    }

    template <class T>
    Payload<T> Deserialize(std::string_view json) {
        return PayloadOf<T>(DeserializeOfType(RecordType::Of<T>(), json));
    }

    template <class T>
    Task<std::string> SerializeAsync(Payload<T> graph, CancellationToken token = {}) {
        // Tested before any work, so a cancelled call never reaches `SerializeOfType`.
        token.ThrowIfCanceled();
        co_return Serialize<T>(std::move(graph));
    }

    // The text is taken by value so that the coroutine owns it; a `string_view` could outlive the
    // caller's buffer.
    template <class T>
    Task<Payload<T>> DeserializeAsync(std::string json, CancellationToken token = {}) {
        token.ThrowIfCanceled();
        co_return Deserialize<T>(json);
    }
};

using JsonSerializer = IStringSerializer;

} // namespace Quill::Trellis
