/*
 * Holds a counter whose arithmetic stops at the 32-bit limits and whose reads refuse a scrambled
 * number. Comparing two present holders, adding and subtracting go through Value, so one scrambled
 * operand makes them throw.
 */
#include "FW2/Legacy/EncryptedInt.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Random.h"

#include <algorithm>

namespace Quill::FW2::Legacy {

std::int32_t SaturatingSum(std::int64_t left, std::int64_t right) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(left + right, INT32_MIN, INT32_MAX));
}

// The key is drawn and kept, but the number is not changed with it, so the holder starts out
// plain.
EncryptedInt::EncryptedInt(std::int32_t plain)
    : value(plain), privateKey(Engine::Random::Shared().Range(0, INT32_MAX)) {}

void EncryptedInt::Describe(RecordBuilder<EncryptedInt>& type) {
    type.Name("EncryptedInt")
        .Field<&EncryptedInt::value>("value")
        .Field<&EncryptedInt::privateKey>("privateKey")
        .Field<&EncryptedInt::isEncrypted>("isEncrypted");
}

std::int32_t EncryptedInt::Value() const {
    if (isEncrypted) {
        throw Engine::NotSupportedError("A counter of the previous version is stored scrambled, which cannot be read.");
    }
    return value;
}

// Clearing the flag makes a scrambled holder readable again; its old number is simply replaced.
void EncryptedInt::SetValue(std::int32_t plain) {
    value = plain;
    isEncrypted = false;
}

bool EncryptedInt::Equal(const EncryptedInt* left, const EncryptedInt* right) {
    if (!left || !right) {
        return !left && !right;
    }
    return left->Value() == right->Value();
}

Engine::Ref<EncryptedInt> EncryptedInt::Sum(const EncryptedInt& left, const EncryptedInt& right) {
    return Engine::New<EncryptedInt>(SaturatingSum(left.Value(), right.Value()));
}

// The right side is widened before it is negated, since the negative of -2147483648 does not fit
// in 32 bits: 0 minus it stops at 2147483647.
Engine::Ref<EncryptedInt> EncryptedInt::Difference(const EncryptedInt& left, const EncryptedInt& right) {
    return Engine::New<EncryptedInt>(SaturatingSum(left.Value(), -static_cast<std::int64_t>(right.Value())));
}

} // namespace Quill::FW2::Legacy
