#include "Platform/LocalStoreBilling.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Async/Scheduler.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"
#include "Engine/Text/Format.h"
#include "Engine/Text/Strings.h"

#include <algorithm>
#include <utility>

namespace Quill::Platform {

using namespace Engine;

namespace {

std::string TextOr(const Json& json, std::string_view key, std::string fallback = {}) {
    const Json* value = json.Find(key);
    return value && value->IsString() ? value->AsString() : fallback;
}

int IntOr(const Json& json, std::string_view key, int fallback) {
    const Json* value = json.Find(key);
    return value && value->IsInteger() ? value->AsInt() : fallback;
}

StoreBillingProduct ProductFromJson(const Json& json) {
    StoreBillingProduct product{
        .id = TextOr(json, "id"),
        .platformId = TextOr(json, "platformId"),
        .type = IntOr(json, "type", 0),
        .localizedTitle = TextOr(json, "title"),
        .localizedDescription = TextOr(json, "description"),
    };
    const Json* price = json.Find("price");
    product.price = StoreBillingPrice{
        .value = price && price->IsNumber() ? price->AsDouble() : 0.0,
        .currencyCode = TextOr(json, "currencyCode"),
        .currencySymbol = TextOr(json, "currencySymbol"),
        .localizedText = TextOr(json, "priceText"),
    };
    if (product.platformId.empty()) {
        product.platformId = product.id;
    }
    return product;
}

Json TransactionToJson(const StoreBillingTransaction& transaction) {
    Json json = Json::MakeObject();
    json.Set("id", transaction.id);
    json.Set("productId", transaction.product ? transaction.product->id : std::string());
    json.Set("requestedQuantity", transaction.requestedQuantity);
    json.Set("purchasedQuantity", transaction.purchasedQuantity);
    json.Set("tag", transaction.tag);
    json.Set("date", transaction.dateUtc.ToJson());
    json.Set("state", transaction.state);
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

std::string UserPath(const char* name) {
    return Paths::Join(Global<ApplicationPaths>().PersistentData(), name);
}

std::string TransactionsPath() {
    return UserPath(LocalStoreBilling::TransactionsFile);
}

/// The text of each object that stands directly in an array of the root object: in the store's file, each
/// transaction. The file is written a member a line, and no text of it holds a line break, so a lost or stray quotation
/// mark spoils its line alone, and a damaged stretch only the transactions that it touches.
std::vector<std::string_view> EntriesIn(std::string_view text) {
    std::vector<std::string_view> entries;
    std::string openers;
    std::size_t start = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (character == '\n') {
            inString = false;
            continue;
        }
        if (inString) {
            if (character == '\\') {
                ++at;
            } else if (character == '"') {
                inString = false;
            }
            continue;
        }
        if (character == '"') {
            inString = true;
        } else if (character == '{' || character == '[') {
            if (character == '{' && openers == "{[") {
                start = at;
            }
            openers += character;
        } else if ((character == '}' || character == ']') && !openers.empty()) {
            if (character == '}' && openers == "{[{") {
                entries.push_back(text.substr(start, at + 1 - start));
            }
            openers.pop_back();
        }
    }
    return entries;
}

/// The digits that follow `at` in `text`, past blanks and a colon; 0 without any.
int NumberAt(std::string_view text, std::size_t at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == ':' || text[at] == '\n')) {
        ++at;
    }
    int number = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9' && number < 100'000'000; ++at) {
        number = number * 10 + (text[at] - '0');
    }
    return number;
}

/// A number past every id that `text` still shows, and past the next number that it gives.
int NumberAfterAll(std::string_view text) {
    int next = 1;
    for (const std::string_view mark : {std::string_view("LOCAL."), std::string_view("\"nextNumber\"")}) {
        for (std::size_t at = text.find(mark); at != std::string_view::npos; at = text.find(mark, at + 1)) {
            const int number = NumberAt(text, at + mark.size());
            next = std::max(next, mark.front() == 'L' ? number + 1 : number);
        }
    }
    return next;
}

/// The number that `NumberFile` keeps; 1 when it is missing or unreadable.
int KeptNumber() {
    try {
        const std::string path = UserPath(LocalStoreBilling::NumberFile);
        return Files::Exists(path) ? std::max(1, NumberAt(Files::ReadText(path), 0)) : 1;
    } catch (const Exception&) {
        return 1;
    }
}

constexpr std::pair<const char*, LocalStoreOutcome> OutcomeNames[] = {
    {"Success", LocalStoreOutcome::Success},
    {"Cancel", LocalStoreOutcome::Cancel},
    {"DeferredThenPaid", LocalStoreOutcome::DeferredThenPaid},
    {"DeferredThenFailed", LocalStoreOutcome::DeferredThenFailed},
    {"Revoked", LocalStoreOutcome::Revoked},
    {"NetworkError", LocalStoreOutcome::NetworkError},
    {"UnknownProduct", LocalStoreOutcome::UnknownProduct},
    {"StoreUnavailable", LocalStoreOutcome::StoreUnavailable},
};

/// What the outcome file of the user folder asks for; `Success` without one.
LocalStoreOutcome ChosenOutcome() {
    const std::string path = UserPath(LocalStoreBilling::OutcomeFile);
    if (!Files::Exists(path)) {
        return LocalStoreOutcome::Success;
    }
    const std::string name = Trim(Files::ReadText(path));
    for (const auto& [known, outcome] : OutcomeNames) {
        if (name == known) {
            return outcome;
        }
    }
    Log::Error("The local store knows no outcome \"" + name + "\".");
    return LocalStoreOutcome::Success;
}

} // namespace

LocalStoreOutcome LocalStoreBilling::Outcome() const {
    if (!_outcome) {
        _outcome = ChosenOutcome();
    }
    return *_outcome;
}

void LocalStoreBilling::Post(Action<> notify) {
    Global<Scheduler>().Post(WhileAlive(this, std::move(notify)));
}

void LocalStoreBilling::Notify(const StoreBillingTransaction& transaction) {
    Post([this, transaction] { _transactionStateChange.Raise({transaction}); });
}

std::optional<StoreBillingError> LocalStoreBilling::StartError() const {
    if (Outcome() == LocalStoreOutcome::NetworkError) {
        return StoreBillingError{.code = NetworkErrorCode, .description = "The network is unreachable."};
    }
    if (Outcome() == LocalStoreOutcome::StoreUnavailable) {
        return StoreBillingError{.code = BillingNotAvailableCode, .description = "Billing is not available."};
    }
    return std::nullopt;
}

const std::vector<StoreBillingProduct>& LocalStoreBilling::Products() const {
    if (!_products) {
        auto& products = _products.emplace();
        if (const Json* file = Global<AssetStore>().ReadJsonOrLog(ProductsFile)) {
            if (const Json* list = file->Find("products"); list && list->IsArray()) {
                for (const Json& entry : list->Items()) {
                    products.push_back(ProductFromJson(entry));
                }
            }
        }
    }
    return *_products;
}

std::optional<StoreBillingProduct> LocalStoreBilling::FindProduct(const std::string& productId) const {
    if (Outcome() == LocalStoreOutcome::UnknownProduct) {
        return std::nullopt;
    }
    const auto& products = Products();
    const auto found = std::ranges::find(products, productId, &StoreBillingProduct::id);
    return found == products.end() ? std::nullopt : std::optional(*found);
}

void LocalStoreBilling::InitializeStore() {
    SettleDeferredPurchases();
    StoreBillingInitializeResult result;
    for (const StoreBillingProduct& product : Products()) {
        if (Outcome() == LocalStoreOutcome::UnknownProduct) {
            result.invalidProductIds.push_back(product.id);
        } else {
            result.products.push_back(product);
        }
    }
    Post([this, result, error = StartError()] {
        _initializeStoreComplete.Raise(error ? StoreBillingInitializeResult{} : result, error);
    });
}

void LocalStoreBilling::BuyProduct(const std::string& productId, const StoreBillingPurchaseOptions& options) {
    ++_buyCount;
    const std::optional<StoreBillingProduct> product = FindProduct(productId);
    Record& record =
        Begin(productId, product.value_or(StoreBillingProduct{.id = productId, .price = StoreBillingPrice{}}), options);
    if (!product) {
        Fail(record, ProductNotAvailableCode, "The product is not available.");
        return;
    }
    Notify(record.transaction);
    switch (Outcome()) {
    case LocalStoreOutcome::Success:
        record.transaction.state = StoreTransactionPurchased;
        record.transaction.purchasedQuantity = record.transaction.requestedQuantity;
        break;
    case LocalStoreOutcome::Cancel:
        Fail(record, UserCancelledCode, "The user cancelled the purchase.");
        return;
    case LocalStoreOutcome::DeferredThenPaid:
    case LocalStoreOutcome::DeferredThenFailed:
        record.transaction.state = StoreTransactionDeferred;
        record.settlesAs =
            Outcome() == LocalStoreOutcome::DeferredThenPaid ? StoreTransactionPurchased : StoreTransactionFailed;
        break;
    case LocalStoreOutcome::Revoked:
        record.transaction.state = StoreTransactionRevoked;
        record.transaction.purchasedQuantity = record.transaction.requestedQuantity;
        record.transaction.revocationInfo = StoreBillingRevocationInfo{.dateUtc = DateTime::UtcNow(), .reason = 1};
        break;
    case LocalStoreOutcome::NetworkError:
    case LocalStoreOutcome::StoreUnavailable:
        Fail(record, StartError()->code, StartError()->description);
        return;
    case LocalStoreOutcome::UnknownProduct:
        break;
    }
    Save();
    Notify(record.transaction);
}

LocalStoreBilling::Record& LocalStoreBilling::Begin(const std::string& productId, const StoreBillingProduct& product,
                                                    const StoreBillingPurchaseOptions& options) {
    std::vector<Record>& records = Records();
    StoreBillingTransaction transaction{
        .id = "LOCAL." + std::to_string(_nextNumber++),
        .product = product,
        .requestedQuantity = options.quantity,
        .tag = options.tag,
        .dateUtc = DateTime::UtcNow(),
        .state = StoreTransactionPurchasing,
        .environment = 3,
    };
    transaction.product->id = productId;
    // The store decides a purchase apart from the game: one that the game did not live to hear of is decided all the
    // same, and comes at the store's next start.
    const bool isPaid = Outcome() == LocalStoreOutcome::Success || Outcome() == LocalStoreOutcome::Revoked ||
                        Outcome() == LocalStoreOutcome::DeferredThenPaid;
    records.push_back({.transaction = std::move(transaction),
                       .settlesAs = isPaid ? StoreTransactionPurchased : StoreTransactionFailed});
    Save();
    return records.back();
}

void LocalStoreBilling::Fail(Record& record, int code, const std::string& description) {
    StoreBillingTransaction failed = record.transaction;
    failed.state = StoreTransactionFailed;
    failed.error = StoreBillingError{.code = code, .description = description};
    // A store forgets a purchase that failed.
    std::erase_if(Records(), [&](const Record& candidate) { return candidate.transaction.id == failed.id; });
    Save();
    Notify(failed);
}

std::vector<StoreBillingTransaction> LocalStoreBilling::GetTransactions() const {
    std::vector<StoreBillingTransaction> open;
    for (const Record& record : Records()) {
        if (!record.finished) {
            open.push_back(record.transaction);
        }
    }
    return open;
}

void LocalStoreBilling::FinishTransactions(const std::vector<StoreBillingTransaction>& transactions) {
    for (const StoreBillingTransaction& transaction : transactions) {
        Record* record = Find(transaction.id);
        if (record && !record->finished && record->transaction.state != StoreTransactionPurchasing &&
            record->transaction.state != StoreTransactionDeferred) {
            record->finished = true;
            ++_finishCount;
        }
    }
    Prune();
    Save();
}

void LocalStoreBilling::RestorePurchases(bool /*forceRefresh*/) {
    // Only what is owned for good comes back, and a store gives it as purchased.
    StoreBillingRestoreResult result;
    for (const Record& record : Records()) {
        const auto& transaction = record.transaction;
        if (record.finished && transaction.state == StoreTransactionPurchased && transaction.product &&
            transaction.product->type == 1) {
            result.transactions.push_back(transaction);
        }
    }
    Post([this, result, error = StartError()] {
        _restorePurchasesComplete.Raise(error ? StoreBillingRestoreResult{} : result, error);
    });
}

bool LocalStoreBilling::IsProductPurchased(const std::string& productId) const {
    return std::ranges::any_of(Records(), [&](const Record& record) {
        return record.transaction.product && record.transaction.product->id == productId &&
               record.transaction.state == StoreTransactionPurchased;
    });
}

void LocalStoreBilling::SettleDeferredPurchases() {
    std::vector<Record>& records = Records();
    for (Record& record : records) {
        if (record.transaction.state != StoreTransactionDeferred &&
            record.transaction.state != StoreTransactionPurchasing) {
            continue;
        }
        if (record.settlesAs == StoreTransactionFailed) {
            // Refused while the game was away: kept until the game has heard of it and finishes it, as a payment is.
            record.transaction.state = StoreTransactionFailed;
            record.transaction.error = StoreBillingError{.code = UserCancelledCode, .description = Declined};
        } else {
            record.transaction.state = StoreTransactionPurchased;
            record.transaction.purchasedQuantity = record.transaction.requestedQuantity;
        }
        Notify(record.transaction);
    }
    Save();
}

bool LocalStoreBilling::Revoke(const std::string& transactionId) {
    Record* record = Find(transactionId);
    if (!record || record->transaction.state != StoreTransactionPurchased) {
        return false;
    }
    record->transaction.state = StoreTransactionRevoked;
    record->transaction.revocationInfo = StoreBillingRevocationInfo{.dateUtc = DateTime::UtcNow(), .reason = 1};
    record->finished = false;
    Save();
    Notify(record->transaction);
    return true;
}

std::vector<StoreBillingTransaction> LocalStoreBilling::FinishedTransactions() const {
    std::vector<StoreBillingTransaction> finished;
    for (const Record& record : Records()) {
        if (record.finished) {
            finished.push_back(record.transaction);
        }
    }
    return finished;
}

LocalStoreBilling::Record* LocalStoreBilling::Find(const std::string& transactionId) {
    auto& records = Records();
    const auto found =
        std::ranges::find_if(records, [&](const Record& record) { return record.transaction.id == transactionId; });
    return found == records.end() ? nullptr : &*found;
}

std::vector<LocalStoreBilling::Record>& LocalStoreBilling::Records() const {
    if (!_records) {
        Load();
    }
    return *_records;
}

void LocalStoreBilling::Load() const {
    auto& records = _records.emplace();
    const std::string path = TransactionsPath();
    _nextNumber = KeptNumber();
    if (!Files::Exists(path)) {
        return;
    }
    std::string text;
    try {
        text = Files::ReadText(path);
        const Json file = Json::Parse(text);
        _nextNumber = std::max(IntOr(file, "nextNumber", 1), _nextNumber);
        for (const Json& entry : file.At("transactions").Items()) {
            records.push_back(RecordFromJson(entry));
        }
    } catch (const Exception& error) {
        records.clear();
        RecoverFrom(path, text, error.what());
        return;
    }
    Prune();
}

LocalStoreBilling::Record LocalStoreBilling::RecordFromJson(const Json& entry) const {
    const std::string productId = TextOr(entry, "productId");
    StoreBillingTransaction transaction{
        .id = TextOr(entry, "id"),
        .product = FindProduct(productId).value_or(StoreBillingProduct{.id = productId, .price = StoreBillingPrice{}}),
        .requestedQuantity = IntOr(entry, "requestedQuantity", 1),
        .purchasedQuantity = IntOr(entry, "purchasedQuantity", 0),
        .tag = TextOr(entry, "tag"),
        .dateUtc = DateTime::FromJson(entry.At("date")),
        .state = IntOr(entry, "state", StoreTransactionUnknown),
        .environment = 3,
    };
    if (transaction.id.empty() || productId.empty()) {
        throw FormatError("A transaction has no id or no product.");
    }
    if (const Json* revoked = entry.Find("revoked")) {
        transaction.revocationInfo = StoreBillingRevocationInfo{.dateUtc = DateTime::FromJson(*revoked)};
    }
    if (const Json* error = entry.Find("error"); error && error->IsObject()) {
        transaction.error =
            StoreBillingError{.code = IntOr(*error, "code", 0), .description = TextOr(*error, "description")};
    }
    const Json* finished = entry.Find("finished");
    return {.transaction = std::move(transaction),
            .finished = finished && finished->AsBool(),
            .settlesAs = IntOr(entry, "settlesAs", StoreTransactionPurchased)};
}

void LocalStoreBilling::RecoverFrom(const std::string& path, const std::string& text, const std::string& reason) const {
    std::vector<Record>& records = *_records;
    for (const std::string_view entry : EntriesIn(text)) {
        try {
            Record record = RecordFromJson(Json::Parse(entry));
            if (!std::ranges::any_of(
                    records, [&](const Record& kept) { return kept.transaction.id == record.transaction.id; })) {
                records.push_back(std::move(record));
            }
        } catch (const Exception&) {
            // A transaction that the damage reached is lost with it.
        }
    }
    _nextNumber = std::max(NumberAfterAll(text), _nextNumber);
    const std::string aside = path + DamagedSuffix;
    std::string kept = "kept as \"" + aside + "\"";
    try {
        Files::Move(path, aside);
    } catch (const Exception& error) {
        kept = "left where it is, since it could not be moved (" + std::string(error.what()) + ")";
    }
    Log::Warning(Format("The local store's transactions in \"{0}\" could not be read ({1}); the file was {2}, and the "
                        "store goes on with the {3} of its transactions that still read, numbering from LOCAL.{4}.",
                        path, reason, kept, records.size(), _nextNumber));
    Prune();
    // Written at once: a store that started again from an empty folder would hand out its ids a second time.
    Save();
}

void LocalStoreBilling::Prune() const {
    // A transaction still open is the game's to finish, and what is owned for good is what a restore gives back.
    const auto isAskedFor = [](const Record& record) {
        return !record.finished || (record.transaction.state == StoreTransactionPurchased &&
                                    record.transaction.product && record.transaction.product->type == 1);
    };
    std::vector<Record>& records = *_records;
    std::size_t spare = std::ranges::count_if(records, [&](const Record& record) { return !isAskedFor(record); });
    // The oldest go first.
    for (auto record = records.begin(); record != records.end() && spare > KeptFinishedCount;) {
        if (isAskedFor(*record)) {
            ++record;
            continue;
        }
        record = records.erase(record);
        --spare;
    }
}

void LocalStoreBilling::Save() const {
    Json list = Json::MakeArray();
    for (const Record& record : Records()) {
        Json entry = TransactionToJson(record.transaction);
        entry.Set("finished", record.finished);
        entry.Set("settlesAs", record.settlesAs);
        list.Add(std::move(entry));
    }
    Json file = Json::MakeObject();
    file.Set("nextNumber", _nextNumber);
    file.Set("transactions", std::move(list));
    Files::WriteText(UserPath(NumberFile), std::to_string(_nextNumber));
    Files::WriteText(TransactionsPath(), file.Dump(true));
}

} // namespace Quill::Platform
