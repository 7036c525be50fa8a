#include "Platform/LocalStoreBilling.h"

#include "Engine/Assets/AssetOperation.h"
#include "Engine/Assets/AssetReference.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Async/Scheduler.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/IO/FileJobs.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"
#include "Engine/IO/ReadFailure.h"
#include "Engine/IO/UnavailableFiles.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Localization.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Text/Text.h"
#include "Platform/LocalStoreFiles.h"
#include "Platform/LocalStoreJson.h"

#include <algorithm>
#include <memory>
#include <random>
#include <ranges>
#include <set>
#include <tuple>
#include <utility>

namespace Quill::Platform {

using namespace Engine;
using LocalStoreFiles::LastNumber;
using namespace LocalStoreJson;

namespace {

/// Whether `state` is one that the store writes.
bool IsKnownState(int state) {
    return state >= StoreTransactionUnknown && state <= StoreTransactionRevoked;
}

std::string ProductIdOf(const StoreBillingTransaction& transaction) {
    return transaction.product ? transaction.product->id : std::string();
}

/// The same transaction, and not another that shares its id: a file of an older store may hand one id out twice.
bool IsSameTransaction(const StoreBillingTransaction& one, const StoreBillingTransaction& other) {
    return one.id == other.id && one.tag == other.tag && ProductIdOf(one) == ProductIdOf(other);
}

std::string UserPath(const char* name) {
    return Paths::Join(Global<ApplicationPaths>().PersistentData(), name);
}

std::string TransactionsPath() {
    return UserPath(LocalStoreBilling::TransactionsFile);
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

/// What the outcome file of the user folder asks for; `Success` without one, and for one that does not read.
LocalStoreOutcome OutcomeOf(const LocalStoreFiles::FileOnDisk& file) {
    bool isUnread = false;
    const std::optional<std::string> name =
        LocalStoreFiles::WordOf(file, "its purchases end as they do by default", isUnread);
    if (!name) {
        return LocalStoreOutcome::Success;
    }
    for (const auto& [known, outcome] : OutcomeNames) {
        if (*name == known) {
            return outcome;
        }
    }
    Log::Error("The local store knows no outcome \"" + *name + "\".");
    return LocalStoreOutcome::Success;
}

} // namespace

LocalStoreOutcome LocalStoreBilling::Outcome() const {
    if (!_outcome) {
        _outcome = OutcomeOf(LocalStoreFiles::ReadFile(UserPath(OutcomeFile), LocalStoreBilling::MaxWordFileLength));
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
    const std::string& locale = Global<Localization>().SelectedLocale();
    if (!_products || _productsLocale != locale) {
        auto& products = _products.emplace();
        _productsLocale = locale;
        if (const Json* file = Global<AssetStore>().ReadJsonOrLog(ProductsFile)) {
            if (const Json* list = file->Find("products"); list && list->IsArray()) {
                for (const Json& entry : list->Items()) {
                    products.push_back(ProductFromJson(entry, locale));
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
    if (_records) {
        Start(nullptr);
        return;
    }
    // The store's files are read on the worker thread, so that the start's frames go on while a disk holds them.
    const Task<FilesOnDisk> read =
        RunFileJob<FilesOnDisk>(StorePaths().All(), [paths = StorePaths()] { return ReadFilesOnDisk(paths); });
    read.OnCompleted(WhileAlive(this, [this, read] {
        const FilesOnDisk files = read.Result();
        Start(&files);
    }));
}

void LocalStoreBilling::Start(const FilesOnDisk* read) {
    try {
        // Unless a call of the game's, between, has read them already.
        if (read && !_records) {
            Load(*read);
        }
        SettleDeferredPurchases();
    } catch (const IOError&) {
        // The disk did not answer for the store's files, which may be whole: nothing is written over them, and the
        // store sells nothing until it reads them, which it tries again as it is next asked, in this sitting too.
        const ReadFailure failure = ReadFailure::Of(std::current_exception(), TransactionsPath());
        Global<UnavailableFiles>().LeaveAlone(
            failure.IsDamage() ? TransactionsPath() : failure.UnavailablePath(),
            Format("the local store sells nothing until it reads them, and reads them again as it is next asked ({0})",
                   failure.Reason()));
        Post([this] {
            _initializeStoreComplete.Raise(StoreBillingInitializeResult{},
                                           StoreBillingError{.code = SystemErrorCode, .description = Unreadable});
        });
        return;
    }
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
    // What cannot be bought is told of at once, as a platform's store does, without asking first.
    if (_asksBeforeCharging && product && !StartError()) {
        AskBeforeCharging(productId, *product, options);
        return;
    }
    Charge(productId, options, false);
}

void LocalStoreBilling::AskBeforeCharging(const std::string& productId, const StoreBillingProduct& product,
                                          const StoreBillingPurchaseOptions& options) {
    const AssetOperationOf<SceneObject> operation = AssetReference(SheetTemplate).InstantiateAsync();
    operation.OnCompleted(WhileAlive(this, [this, operation, productId, product, options] {
        const Handle<SceneObject> sheet = operation.Result();
        if (!sheet) {
            Charge(productId, options, true);
            return;
        }
        const auto show = [&sheet](const char* path, const std::string& text) {
            const Handle<SceneObject> child = sheet->FindChild(path);
            if (const Handle<Text> label = child ? child->GetComponent<Text>() : nullptr) {
                label->SetText(text);
            }
        };
        show("Panel/Product", product.localizedTitle);
        show("Panel/Description", product.localizedDescription);
        show("Panel/Price", product.price && !product.price->currencySymbol.empty()
                                ? Global<Localization>().FormatPrice(Decimal::FromDouble(product.price->value),
                                                                     product.price->currencySymbol)
                                : (product.price ? product.price->localizedText : std::string()));
        // One answer for each sheet: a tap, or the sheet going away with its scene, which cancels.
        const auto answered = std::make_shared<bool>(false);
        const auto answer = [this, answered, productId, options](bool cancelled) {
            if (!std::exchange(*answered, true)) {
                Charge(productId, options, cancelled);
            }
        };
        sheet->Destroyed().Subscribe(this, [answer] { answer(true); });
        const auto wire = [this, &sheet, answer](const char* path, bool cancelled) {
            const Handle<SceneObject> child = sheet->FindChild(path);
            if (const Handle<Button> button = child ? child->GetComponent<Button>() : nullptr) {
                const Handle<SceneObject> shown = sheet;
                button->OnClick().Subscribe(this, [answer, shown, cancelled] {
                    answer(cancelled);
                    Destroy(shown);
                });
            }
        };
        wire("Panel/Buy", false);
        wire("Panel/Cancel", true);
    }));
}

void LocalStoreBilling::Charge(const std::string& productId, const StoreBillingPurchaseOptions& options,
                               bool cancelled) {
    const std::optional<StoreBillingProduct> product = FindProduct(productId);
    const Record begun =
        Begin(productId, product.value_or(StoreBillingProduct{.id = productId, .price = StoreBillingPrice{}}), options);
    const StoreBillingError unsaved{.code = SystemErrorCode, .description = Unsaved};
    if (!TrySave(begun, unsaved)) {
        return;
    }
    if (!product) {
        Fail(begun, {.code = ProductNotAvailableCode, .description = "The product is not available."});
        return;
    }
    Notify(begun.transaction);
    if (cancelled || Outcome() == LocalStoreOutcome::Cancel) {
        Fail(begun, {.code = UserCancelledCode, .description = "The user cancelled the purchase."});
        return;
    }
    if (const std::optional<StoreBillingError> error = StartError()) {
        Fail(begun, *error);
        return;
    }
    Record& record = *Find(begun.transaction);
    switch (Outcome()) {
    case LocalStoreOutcome::DeferredThenPaid:
    case LocalStoreOutcome::DeferredThenFailed:
        record.transaction.state = StoreTransactionDeferred;
        break;
    case LocalStoreOutcome::Revoked:
        record.transaction.state = StoreTransactionRevoked;
        record.transaction.purchasedQuantity = record.transaction.requestedQuantity;
        record.transaction.revocationInfo = StoreBillingRevocationInfo{.dateUtc = DateTime::UtcNow(), .reason = 1};
        break;
    default:
        record.transaction.state = StoreTransactionPurchased;
        record.transaction.purchasedQuantity = record.transaction.requestedQuantity;
        break;
    }
    const StoreBillingTransaction ended = record.transaction;
    if (TrySave(begun, unsaved)) {
        Notify(ended);
    }
}

std::string LocalStoreBilling::DrawIdMark() {
    std::random_device machine;
    std::uint64_t bits = static_cast<std::uint64_t>(machine()) << 32 | machine();
    std::string mark(16, '0');
    for (char& digit : mark | std::views::reverse) {
        digit = "0123456789abcdef"[bits & 0xf];
        bits >>= 4;
    }
    return mark;
}

LocalStoreBilling::Record LocalStoreBilling::Begin(const std::string& productId, const StoreBillingProduct& product,
                                                   const StoreBillingPurchaseOptions& options) {
    std::vector<Record>& records = Records();
    if (_nextNumber >= LastNumber) {
        throw InvalidOperationError("The local store has handed out every transaction id that it has.");
    }
    StoreBillingTransaction transaction{
        .id = "LOCAL." + std::to_string(_nextNumber++) + "." + _idMark,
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
    return records.back();
}

void LocalStoreBilling::Fail(const Record& begun, const StoreBillingError& error) {
    // A store forgets a purchase that failed.
    std::erase_if(Records(),
                  [&](const Record& record) { return IsSameTransaction(record.transaction, begun.transaction); });
    if (!TrySave(begun, error)) {
        return;
    }
    StoreBillingTransaction failed = begun.transaction;
    failed.state = StoreTransactionFailed;
    failed.error = error;
    Notify(failed);
}

bool LocalStoreBilling::TrySave(const Record& begun, const StoreBillingError& toldOnTakingBack) {
    try {
        Save();
        return true;
    } catch (const IOError& error) {
        TakeBack(begun, error.what(), toldOnTakingBack);
        return false;
    }
}

void LocalStoreBilling::TakeBack(const Record& begun, const std::string& reason, const StoreBillingError& told) {
    const std::string& id = begun.transaction.id;
    std::erase_if(Records(),
                  [&](const Record& record) { return IsSameTransaction(record.transaction, begun.transaction); });
    std::optional<Record> kept;
    try {
        Save();
    } catch (const IOError&) {
        kept = KeptInFile(begun);
    }
    const bool isPaid = kept && (kept->transaction.state == StoreTransactionPurchased ||
                                 ((kept->transaction.state == StoreTransactionPurchasing ||
                                   kept->transaction.state == StoreTransactionDeferred) &&
                                  kept->settlesAs == StoreTransactionPurchased));
    if (!isPaid) {
        // Nowhere paid, nor to be: the game may say that nothing was charged.
        Log::Warning(Format("The local store could not write its transactions ({0}), and took the purchase {1} back.",
                            reason, id));
        StoreBillingTransaction failed = begun.transaction;
        failed.state = StoreTransactionFailed;
        failed.error = told;
        Notify(failed);
        return;
    }
    // The file holds it as paid, or to be paid as the store next starts: so it is, and the game hears it as such.
    Record paid = *kept;
    paid.finished = false;
    paid.settlesAs = StoreTransactionPurchased;
    if (paid.transaction.state != StoreTransactionPurchased) {
        paid.transaction.state = StoreTransactionDeferred;
    }
    Records().push_back(paid);
    Log::Warning(Format("The local store could not write its transactions ({0}), nor take the purchase {1} back, which "
                        "its file holds: it is paid as the store next starts.",
                        reason, id));
    Notify(paid.transaction);
}

std::optional<LocalStoreBilling::Record> LocalStoreBilling::KeptInFile(const Record& begun) const {
    const std::string path = TransactionsPath();
    try {
        if (!Files::Exists(path)) {
            return std::nullopt;
        }
        const Json file = Json::Parse(Files::ReadText(path, MaxTransactionsLength));
        for (const Json& entry : file.At("transactions").Items()) {
            try {
                Record record = RecordFromJson(entry);
                if (IsSameTransaction(record.transaction, begun.transaction)) {
                    return record;
                }
            } catch (const Exception&) {
                // Another transaction, or this one's text spoiled: either way not one that reads as this one.
            }
        }
        return std::nullopt;
    } catch (const Exception&) {
        // What the file holds cannot be told, so it may hold the purchase as it began.
        return begun;
    }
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
    bool hasFinished = false;
    for (const StoreBillingTransaction& transaction : transactions) {
        Record* record = Find(transaction);
        if (record && !record->finished && record->transaction.state != StoreTransactionPurchasing &&
            record->transaction.state != StoreTransactionDeferred) {
            record->finished = true;
            ++_finishCount;
            hasFinished = true;
        }
    }
    // The game finishes what it is given at every start, mostly nothing: that writes nothing.
    if (!hasFinished) {
        return;
    }
    Prune();
    // The goods were granted before the finish, and a store asks the game to finish an open transaction again.
    SaveOrWarn("its finished transactions", "They are open again as it next starts, for the game to finish.");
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
    bool hasSettled = false;
    for (Record& record : records) {
        if (record.transaction.state != StoreTransactionDeferred &&
            record.transaction.state != StoreTransactionPurchasing) {
            continue;
        }
        hasSettled = true;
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
    if (hasSettled) {
        SaveOrWarn("the purchases that it settled", "They settle again as it next starts.");
    }
}

bool LocalStoreBilling::Revoke(const std::string& transactionId) {
    auto& records = Records();
    const auto found = std::ranges::find_if(records, [&](const Record& record) {
        return record.transaction.id == transactionId && record.transaction.state == StoreTransactionPurchased;
    });
    if (found == records.end()) {
        return false;
    }
    Record* record = &*found;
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

LocalStoreBilling::Record* LocalStoreBilling::Find(const StoreBillingTransaction& transaction) {
    auto& records = Records();
    const auto found = std::ranges::find_if(
        records, [&](const Record& record) { return IsSameTransaction(record.transaction, transaction); });
    return found == records.end() ? nullptr : &*found;
}

std::vector<LocalStoreBilling::Record>& LocalStoreBilling::Records() const {
    if (!_records) {
        Load(ReadFilesOnDisk(StorePaths()));
    }
    return *_records;
}

LocalStoreBilling::FilePaths LocalStoreBilling::StorePaths() {
    return {.outcome = UserPath(OutcomeFile),
            .folder = UserPath(StoreFolder),
            .number = UserPath(NumberFile),
            .transactions = TransactionsPath()};
}

std::vector<std::string> LocalStoreBilling::FilePaths::All() const {
    return {outcome, folder, number, transactions};
}

LocalStoreBilling::FilesOnDisk LocalStoreBilling::ReadFilesOnDisk(const FilePaths& paths) {
    // In the order in which they are made out: the outcome, the folder, then what is in it.
    FilesOnDisk read{.outcome = LocalStoreFiles::ReadFile(paths.outcome, MaxWordFileLength),
                     .folder = LocalStoreFiles::LookAtFolder(paths.folder)};
    if (read.folder.isReached && !read.folder.failure) {
        read.number = LocalStoreFiles::ReadFile(paths.number, MaxWordFileLength);
        read.transactions = LocalStoreFiles::ReadFile(paths.transactions, MaxTransactionsLength);
    }
    return read;
}

std::int64_t LocalStoreBilling::KeptNumber(const LocalStoreFiles::FileOnDisk& file) const {
    const std::optional<std::string> kept = LocalStoreFiles::WordOf(
        file, "the numbering goes on past every id that the transactions show", _isNumberFileUnread);
    return kept ? LocalStoreFiles::WholeNumber(*kept).value_or(1) : 1;
}

void LocalStoreBilling::Load(const FilesOnDisk& read) const {
    // The outcome is a file of its own, and its trouble its own: made out first, never as a part of this file.
    if (!_outcome) {
        _outcome = OutcomeOf(read.outcome);
    }
    auto& records = _records.emplace();
    const std::string path = TransactionsPath();
    std::string text;
    bool isFolderLost = false;
    try {
        isFolderLost = LocalStoreFiles::ClearTheFolder(read.folder);
        if (!isFolderLost) {
            _nextNumber = KeptNumber(read.number);
            if (read.transactions.failure) {
                std::rethrow_exception(read.transactions.failure);
            }
            if (!read.transactions.text) {
                return;
            }
            text = *read.transactions.text;
        }
    } catch (...) {
        const ReadFailure failure = ReadFailure::Of(std::current_exception(), path);
        if (!failure.IsDamage()) {
            // The disk did not answer, which says nothing of the file: it is read again at the next call.
            _records.reset();
            throw;
        }
        // No transaction is told from it, but it is kept for a person to look at.
        RecoverFrom(path, text, failure.Reason());
        return;
    }
    if (isFolderLost) {
        // Whatever the folder held went with it, the kept numbers too: the numbering goes on past any it handed out,
        // and is written at once.
        _nextNumber = LocalStoreFiles::NumberPastTheClock();
        Save();
        return;
    }
    try {
        const Json file = Json::Parse(text);
        if (const Json* next = file.Find("nextNumber"); next && next->IsInteger() && next->AsInt64() >= 1) {
            _nextNumber = std::max(next->AsInt64(), _nextNumber);
        }
        for (const Json& entry : file.At("transactions").Items()) {
            records.push_back(RecordFromJson(entry));
        }
    } catch (const Exception& error) {
        records.clear();
        RecoverFrom(path, text, error.what());
        return;
    }
    // Past every id that the file shows, whatever the kept numbers say.
    _nextNumber = std::max(LocalStoreFiles::NumberAfterAll(text), _nextNumber);
    Prune();
}

LocalStoreBilling::Record LocalStoreBilling::RecordFromJson(const Json& entry) const {
    // Whose money and whether it was taken: without these the transaction is no one's.
    const std::string id = TextOr(entry, "id");
    const std::string productId = TextOr(entry, "productId");
    const int state = IntOr(entry, "state", -1);
    if (IsBlank(id) || IsBlank(productId) || !IsKnownState(state)) {
        throw FormatError("A transaction has no id, product or state that reads.");
    }
    // The rest says nothing of the money, so what does not read takes the value that a purchase of the game has.
    const int requested = QuantityOr(entry, "requestedQuantity", 1, 1);
    const bool isPaid = state == StoreTransactionPurchased || state == StoreTransactionRevoked;
    StoreBillingTransaction transaction{
        .id = id,
        .product = FindProduct(productId).value_or(StoreBillingProduct{.id = productId, .price = StoreBillingPrice{}}),
        .requestedQuantity = requested,
        .purchasedQuantity = QuantityOr(entry, "purchasedQuantity", 0, isPaid ? requested : 0),
        .tag = TextOr(entry, "tag"),
        .dateUtc = DateOr(entry, "date", DateTime::UtcNow()),
        .state = state,
        .environment = 3,
    };
    if (entry.Find("revoked")) {
        transaction.revocationInfo =
            StoreBillingRevocationInfo{.dateUtc = DateOr(entry, "revoked", DateTime::UtcNow())};
    }
    if (const Json* error = entry.Find("error"); error && error->IsObject()) {
        transaction.error =
            StoreBillingError{.code = IntOr(*error, "code", 0), .description = TextOr(*error, "description")};
    }
    return {.transaction = std::move(transaction),
            .finished = BoolOr(entry, "finished", false),
            .settlesAs = IntOr(entry, "settlesAs", StoreTransactionPurchased)};
}

void LocalStoreBilling::RecoverFrom(const std::string& path, const std::string& text, const std::string& reason) const {
    std::vector<Record>& records = *_records;
    // What tells one transaction from another, as `IsSameTransaction` does, for each one already taken.
    std::set<std::tuple<std::string, std::string, std::string>> taken;
    for (const std::string_view entry : LocalStoreFiles::EntriesIn(text)) {
        try {
            Record record = RecordFromJson(Json::Parse(entry));
            if (taken.emplace(record.transaction.id, record.transaction.tag, ProductIdOf(record.transaction)).second) {
                records.push_back(std::move(record));
            }
        } catch (const Exception&) {
            // A transaction that the damage reached is lost with it.
        }
    }
    _nextNumber = std::max(LocalStoreFiles::NumberAfterAll(text), _nextNumber);
    const std::string kept = LocalStoreFiles::KeepAside(path, LocalStoreFiles::Telling::Player);
    Log::Warning(Format("The local store's transactions in \"{0}\" could not be read ({1}); the file was {2}, and the "
                        "store goes on with the {3} of its transactions that still read, numbering from LOCAL.{4}.",
                        path, reason, kept, records.size(), _nextNumber));
    Prune();
    // Written at once: a store that started again from an empty folder would hand out its ids a second time.
    Save();
}

void LocalStoreBilling::SaveOrWarn(std::string_view what, std::string_view consequence) const {
    try {
        Save();
    } catch (const IOError& error) {
        Log::Warning(Format("The local store could not write {0}: {1}. {2}", what, error.what(), consequence));
    }
}

void LocalStoreBilling::Prune() const {
    // A transaction still open is the game's to finish, and what is owned for good is what a restore gives back.
    const auto isAskedFor = [](const Record& record) {
        return !record.finished || (record.transaction.state == StoreTransactionPurchased &&
                                    record.transaction.product && record.transaction.product->type == 1);
    };
    std::vector<Record>& records = *_records;
    const std::size_t spare = std::ranges::count_if(records, [&](const Record& record) { return !isAskedFor(record); });
    if (spare <= KeptFinishedCount) {
        return;
    }
    // The oldest go first, in one pass: a list near its bound holds thousands of them.
    std::size_t dropped = spare - KeptFinishedCount;
    std::erase_if(records, [&](const Record& record) {
        if (dropped == 0 || isAskedFor(record)) {
            return false;
        }
        --dropped;
        return true;
    });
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
    // A kept number that could not be read now may be past this one, and is never written over.
    if (!_isNumberFileUnread) {
        Files::WriteText(UserPath(NumberFile), std::to_string(_nextNumber));
    }
    Files::WriteText(TransactionsPath(), file.Dump(true));
}

} // namespace Quill::Platform
