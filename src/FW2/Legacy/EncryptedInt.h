#pragma once

#include "FW2/Legacy/RecordType.h"

#include <cstdint>
#include <string>

namespace Quill::FW2::Legacy {

/// One of the previous version's counters. It could keep its number scrambled with a key of its own; how is not
/// known here, so a scrambled holder refuses to give a number rather than give a wrong one, and this system only
/// ever writes plain numbers.
class EncryptedInt final : public Record {
public:
    explicit EncryptedInt(std::int32_t plain = 0);
    explicit EncryptedInt(ZeroedTag) {}

    static void Describe(RecordBuilder<EncryptedInt>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<EncryptedInt>(); }

    /// Throws `NotSupportedError` for a holder that the file stored scrambled.
    std::int32_t Value() const;
    void SetValue(std::int32_t plain);
    bool IsEncrypted() const { return isEncrypted; }
    std::int32_t EncryptedValue() const { return value; }

    /// Absent holders are equal to each other and to no present one.
    static bool Equal(const EncryptedInt* left, const EncryptedInt* right);
    /// New holders of the sum and the difference, which stop at the ends of the 32-bit range, since the numbers
    /// come from stored data.
    static Engine::Ref<EncryptedInt> Sum(const EncryptedInt& left, const EncryptedInt& right);
    static Engine::Ref<EncryptedInt> Difference(const EncryptedInt& left, const EncryptedInt& right);

    std::string ToString() const override { return std::to_string(Value()); }

private:
    // The previous version's field names, which the stream matches.
    std::int32_t value = 0;
    std::int32_t privateKey = 0;
    bool isEncrypted = false;
};

/// Adds in 64 bits and stops at the ends of the 32-bit range.
std::int32_t SaturatingSum(std::int64_t left, std::int64_t right);

} // namespace Quill::FW2::Legacy
