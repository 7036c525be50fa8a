/*
 * Converts between the store's JSON and the billing types. The small readers each look up a key,
 * check the value's kind before taking it, and otherwise return the caller's fallback.
 * ProductFromJson is built from them, so an odd field costs that field alone, and
 * TransactionToJson writes the other way, leaving out the parts that a transaction does not have.
 */
#include "Platform/LocalStoreJson.h"

#include "Engine/Core/Errors.h"

#include <utility>

namespace Quill::Platform::LocalStoreJson {

using namespace Engine;

namespace {

/// A store lists a product in its buyer's language: the entry's own text is the default locale's, and `"localized"`
/// holds those of the others, `{"fr": {"title": "...", "description": "..."}}`.
std::string WordingOr(const Json& json, std::string_view key, const std::string& locale) {
    const Json* localized = json.Find("localized");
    const Json* own = localized && localized->IsObject() ? localized->Find(locale) : nullptr;
    const std::string text = own && own->IsObject() ? TextOr(*own, key) : std::string();
    // Each key falls back by itself: an "fr" entry with a title but no description, or an empty
    // one, gives the French title beside the entry's own description.
    return text.empty() ? TextOr(json, key) : text;
}

} // namespace

std::string TextOr(const Json& json, std::string_view key, std::string fallback) {
    const Json* value = json.Find(key);
    return value && value->IsString() ? value->AsString() : fallback;
}

int IntOr(const Json& json, std::string_view key, int fallback) {
    const Json* value = json.Find(key);
    // The range is checked before AsInt narrows the value: 3000000000 is an integer but does not
    // fit a 32-bit `int`, so it gives the fallback.
    return value && value->IsInteger() && std::in_range<int>(value->AsInt64()) ? value->AsInt() : fallback;
}

int QuantityOr(const Json& json, std::string_view key, int least, int fallback) {
    const int quantity = IntOr(json, key, fallback);
    // Only the quantity is held against `least`; the fallback is returned as it is, even when it
    // lies below. With `least` 1 and `fallback` 0, a stored -3 gives 0.
    return quantity >= least ? quantity : fallback;
}

bool BoolOr(const Json& json, std::string_view key, bool fallback) {
    const Json* value = json.Find(key);
    return value && value->IsBool() ? value->AsBool() : fallback;
}

DateTime DateOr(const Json& json, std::string_view key, DateTime fallback) {
    const Json* value = json.Find(key);
    if (!value || !value->IsString()) {
        return fallback;
    }
    // A string may still not be a date, which FromJson reports by throwing.
    try {
        return DateTime::FromJson(*value);
    } catch (const Exception&) {
        return fallback;
    }
}

StoreBillingProduct ProductFromJson(const Json& json, const std::string& locale) {
    StoreBillingProduct product{
        .id = TextOr(json, "id"),
        .platformId = TextOr(json, "platformId"),
        .type = IntOr(json, "type", 0),
        .localizedTitle = WordingOr(json, "title", locale),
        .localizedDescription = WordingOr(json, "description", locale),
    };
    const Json* price = json.Find("price");
    product.price = StoreBillingPrice{
        .value = price && price->IsNumber() ? price->AsDouble() : 0.0,
        .currencyCode = TextOr(json, "currencyCode"),
        .currencySymbol = TextOr(json, "currencySymbol"),
        .localizedText = TextOr(json, "priceText"),
    };
    // Runs once `id` is read, since it copies it; an entry with neither keeps both empty.
    if (product.platformId.empty()) {
        product.platformId = product.id;
    }
    return product;
}

Json TransactionToJson(const StoreBillingTransaction& transaction) {
    Json json = Json::MakeObject();
    json.Set("id", transaction.id);
    // A transaction may have no product, and then an empty id is written, so the key is there
    // either way.
    json.Set("productId", transaction.product ? transaction.product->id : std::string());
    json.Set("requestedQuantity", transaction.requestedQuantity);
    json.Set("purchasedQuantity", transaction.purchasedQuantity);
    json.Set("tag", transaction.tag);
    json.Set("date", transaction.dateUtc.ToJson());
    json.Set("state", transaction.state);
    // "revoked" and "error" are written only when set, so a missing key means that there was none.
    if (transaction.revocationInfo) {
        json.Set("revoked", transaction.revocationInfo->dateUtc.ToJson());
    }
    if (transaction.error) {
        Json error = Json::MakeObject();
        error.Set("code", transaction.error->code);
        error.Set("description", transaction.error->description);
        json.Set("error", std::move(error));
    }
    return json;
}

} // namespace Quill::Platform::LocalStoreJson
