#pragma once

#include "Engine/IO/Bytes.h"
#include "FW2/Fwd.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Spells out MessagePack for the tests of the save format, with none of the code that they test.
namespace Quill::FW2::Wire {

using Entries = std::vector<std::pair<std::string, Bytes>>;

Bytes Nil();
Bytes Bool(bool value);
/// In the smallest form.
Bytes Int(std::int64_t value);
Bytes Float(float value);
Bytes Double(double value);
Bytes Text(std::string_view text);
/// Whole seconds since 1970, in the 32-bit form.
Bytes Time(std::uint32_t seconds);
Bytes List(const std::vector<Bytes>& items);
Bytes Map(const Entries& entries);
Bytes Case(int key, const Bytes& value);

/// The entries, and then "type_ver".
Bytes Versioned(Entries entries = {});
/// The entries, and then "key" and "type_ver".
Bytes Keyed(std::string_view key, Entries entries = {});
/// The entries, and then those of something that was seen, and acquired at a party in 2020.
Bytes Acquired(std::string_view key, Entries entries = {});
Bytes Consumable(std::string_view key, int quantity, int consumed = 0);

} // namespace Quill::FW2::Wire
