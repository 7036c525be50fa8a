/*
 * Converts a padding from and to JSON; writing always gives the form with four numbers.
 */
#include "Engine/UI/Padding.h"

#include "Engine/Core/Errors.h"

namespace Quill::Engine {

Padding Padding::FromJson(const Json& json) {
    if (json.IsNumber()) {
        return {json.AsFloat(), json.AsFloat(), json.AsFloat(), json.AsFloat()};
    }
    const std::vector<Json>& sides = json.Items();
    if (sides.size() != 2 && sides.size() != 4) {
        throw FormatError("A padding is one, two or four numbers.");
    }
    // The modulo repeats a pair: [8, 4] is read as 8, 4, 8, 4, so left and right get 8, bottom and
    // top 4.
    const auto side = [&sides](size_t index) { return sides[index % sides.size()].AsFloat(); };
    return {side(0), side(1), side(2), side(3)};
}

Json Padding::ToJson() const {
    return Json::MakeArray({left, bottom, right, top});
}

} // namespace Quill::Engine
