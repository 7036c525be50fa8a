#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Trellis/Fwd.h"

#include <string_view>

namespace Quill::Engine {
class TypeInfo;
}

namespace Quill::Trellis {

/// What a binder chose for one class of a stream.
struct NrbfBinding {
    /// The record that instances of the class become, or null for a class of the platform (a list, a dictionary, a
    /// pair, a comparer, an enumeration) that the reader knows by its shape.
    const TypeInfo* record = nullptr;
    /// For records that a table of their own describes, rather than the engine's: that table's class, handed through
    /// to whoever reads the graph.
    const void* type = nullptr;
    /// Makes an instance without the defaults of its constructor and runs its before-reading hook; null to make it
    /// as the record's table makes it.
    Ref<Object> (*create)() = nullptr;
    /// Runs once the whole graph has been read.
    void (*afterReading)(Object& record) = nullptr;
};

/// The only door from a stream to the program's types: it is asked about every class that a stream names, and a
/// class it does not know fails the read before anything of it is made.
class NrbfTypeBinder {
public:
    virtual bool TryBindToType(std::string_view assemblyName, std::string_view typeName,
                               NrbfBinding& binding) const = 0;

protected:
    ~NrbfTypeBinder() = default;
};

} // namespace Quill::Trellis
