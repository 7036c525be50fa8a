#pragma once

#include "Engine/Core/Json.h"
#include "Engine/Core/Time/DateTime.h"
#include "Engine/Net/IStoreBilling.h"

#include <string>
#include <string_view>

/// How the local store's files are written in JSON: the products that its catalogue lists and the transactions that it
/// keeps. A field that is missing or of another kind reads as the fallback that its caller gives, so that one odd field
/// never costs a whole entry.
namespace Quill::Platform::LocalStoreJson {

std::string TextOr(const Engine::Json& json, std::string_view key, std::string fallback = {});
/// An integer that fits an `int`; `fallback` for anything else.
int IntOr(const Engine::Json& json, std::string_view key, int fallback);
/// A quantity of at least `least` that fits; `fallback` for anything else.
int QuantityOr(const Engine::Json& json, std::string_view key, int least, int fallback);
bool BoolOr(const Engine::Json& json, std::string_view key, bool fallback);
/// A date that does not read is taken as the fallback: it says when, and nothing of whether it was paid.
Engine::DateTime DateOr(const Engine::Json& json, std::string_view key, Engine::DateTime fallback);

/// A product of the catalogue, worded in the buyer's language where the entry has it.
Engine::StoreBillingProduct ProductFromJson(const Engine::Json& json, const std::string& locale);
/// A transaction as the transactions' file keeps it, without what the store alone knows of it.
Engine::Json TransactionToJson(const Engine::StoreBillingTransaction& transaction);

} // namespace Quill::Platform::LocalStoreJson
