/*
 * Looks up the rewarded-ad allowance of a location and provides checks that log an error and then
 * throw when their condition does not hold.
 */
#include "FW2/Legacy/Constants.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"

#include <array>

namespace Quill::FW2::Legacy {
namespace {

[[noreturn]] void Fail(std::string_view message) {
    Engine::Log::Error(message);
    throw Engine::Exception(std::string(message));
}

} // namespace

std::int32_t Constants::GetDefaultRewardedAdsCount(RewardedAdsLocation adsLocation) {
    // Indexed by the enum's numeric value, so the entries must keep the enumerators' order: value
    // 2 gives 10.
    static constexpr std::array<std::int32_t, RewardedAdsLocationCount> allowances{5, 1, 10, 2, 1, 10, 6,
                                                                                   5, 3, 1,  5, 0, 0};
    const auto index = static_cast<std::int32_t>(adsLocation);
    // A number cast to the enum from outside its range gives 0 instead of reading beyond the
    // table.
    return index >= 0 && index < RewardedAdsLocationCount ? allowances[static_cast<std::size_t>(index)] : 0;
}

void Assertion::Assert(bool expression, std::string_view assertErrorMessage) {
    if (!expression) {
        Fail(assertErrorMessage);
    }
}

void Assertion::AssertNotNull(const void* pointer, std::string_view name) {
    if (!pointer) {
        Fail(name.empty() ? std::string(DEFAULT_MESSAGE) : std::string(name) + " should not be null");
    }
}

void Assertion::AssertNotNull(const Engine::Object* object, std::string_view name) {
    // An object no longer alive fails as null does. The cast to a void pointer selects the other
    // overload; without it this one would call itself endlessly.
    AssertNotNull(object && object->IsAlive() ? static_cast<const void*>(object) : nullptr, name);
}

void Assertion::AssertNotEmpty(const std::string* text, std::string_view name) {
    if (!text || text->empty()) {
        Fail(name.empty() ? std::string(DEFAULT_MESSAGE) : std::string(name) + " should not be empty");
    }
}

} // namespace Quill::FW2::Legacy
