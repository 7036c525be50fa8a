#pragma once

#include "Engine/Core/Json.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quill::Engine {

/// An ordered list of names from the project file.
class LayerNames {
public:
    /// "Default" and "UI".
    LayerNames();

    /// -1 when no layer has that name.
    int IndexOf(std::string_view name) const;
    /// Throws `FormatError`, with the nearest name, when no layer has that name.
    int Require(std::string_view name) const;
    /// Empty for an index that has no name.
    std::string NameOf(int index) const;

    int Count() const { return static_cast<int>(_names.size()); }
    void Assign(std::vector<std::string> names) { _names = std::move(names); }

private:
    std::vector<std::string> _names;
};

/// The project's layers. A `Global`.
struct Layers {
    /// What cameras and touch queries filter objects by; at most 32.
    LayerNames objects;
    /// The order of drawing, back to front.
    LayerNames sorting;
};

/// A set of object layers. In content: "all", one name, or a list of names.
struct LayerMask {
    uint32_t bits = ~0u;

    static LayerMask FromJson(const Json& json);
    Json ToJson() const { return static_cast<int64_t>(bits); }

    static LayerMask Of(int layer) { return {layer >= 0 && layer < 32 ? 1u << layer : 0u}; }
    bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    bool operator==(const LayerMask&) const = default;
};

} // namespace Quill::Engine
