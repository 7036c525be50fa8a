/*
 * Looks up layer names and turns content JSON into a mask, with one bit for each object layer,
 * through the `Global` `Layers`.
 */
#include "Engine/Scene/Layers.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/NearestName.h"

#include <algorithm>

namespace Quill::Engine {

LayerNames::LayerNames() : _names{"Default", "UI"} {}

int LayerNames::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(_names, name);
    return found != _names.end() ? static_cast<int>(found - _names.begin()) : -1;
}

int LayerNames::Require(std::string_view name) const {
    const int index = IndexOf(name);
    if (index < 0) {
        throw FormatError("unknown layer \"" + std::string(name) + "\"" + SuggestName(name, _names));
    }
    return index;
}

std::string LayerNames::NameOf(int index) const {
    return index >= 0 && index < Count() ? _names[index] : "";
}

LayerMask LayerMask::FromJson(const Json& json) {
    if (json.IsInteger()) {
        // Raw bits, the form `ToJson` writes.
        return {static_cast<uint32_t>(json.AsInt64())};
    }
    if (!json.IsArray()) {
        return json.AsString() == "all" ? LayerMask() : Of(Global<Layers>().objects.Require(json.AsString()));
    }
    LayerMask mask{0};
    for (const Json& name : json.Items()) {
        // Entries go through this function again, so a list may mix names, numbers and "all". With
        // the default names, ["Default", "UI"] gives 1 | 2 = 3; an empty list gives 0.
        mask.bits |= FromJson(name).bits;
    }
    return mask;
}

} // namespace Quill::Engine
