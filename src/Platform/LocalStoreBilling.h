#pragma once

#include "Engine/Core/Function.h"
#include "Engine/Net/IStoreBilling.h"
#include "Platform/LocalStoreFiles.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quill::Engine {
class Json;
} // namespace Quill::Engine

namespace Quill::Platform {

/// How the next purchases end. A test chooses; the game runs with `Success`.
enum class LocalStoreOutcome {
    /// Purchasing, then purchased.
    Success,
    /// The player closes the store's sheet: failed with "user cancelled".
    Cancel,
    /// Waits for approval, which comes at the next start of the store (or `SettleDeferredPurchases`): then paid.
    DeferredThenPaid,
    /// The same, but the approval is refused: then failed, and kept as such until the game finishes it.
    DeferredThenFailed,
    /// Bought, and taken back by the store at once.
    Revoked,
    /// Failed for want of a network, as are starting and restoring.
    NetworkError,
    /// Every product is unknown to the store: starting lists them as invalid, and purchases fail.
    UnknownProduct,
    /// The device may not pay: starting fails, and so does every purchase.
    StoreUnavailable,
};

/// Stands in for the platform's store. Its products are the content file `store/products`; its transactions
/// are a file of its own in the user folder, so that an unfinished purchase is still there after a restart, as a real
/// store keeps it. It answers by its notices in a later task phase.
///
/// A finished transaction that nothing asks for any more (a consumable, or one that failed or was taken back) is kept
/// only among the latest `KeptFinishedCount`, since every change writes the file whole: a purchase costs the same
/// however much the player has bought. What is owned for good stays, for restores. A file that is damaged, or anything
/// but a file at its name, is kept aside as ".damaged", told of to the player, and the store goes on with each of its
/// transactions whose id, product and state still read; so does a folder of the store that the game does not reach.
/// One that the system would not read now is read again at the next call, and nothing is written meanwhile. Its
/// numbering goes on after every id that it or `NumberFile` still shows, so that no id is handed out twice; a kept
/// number that does not read as one counts for nothing, and one that cannot be read now is never written over.
///
/// An id is "LOCAL.", the number, a dot and a mark drawn for this store as it starts ("LOCAL.1.9f3c0a7e5b2d4e61").
/// Every new install numbers from 1, as every device of a player may be one, so the number alone would name one
/// purchase on each device: the mark makes the id the purchase's own across every device of every account, as a real
/// store's order id is. An older file's ids, the number alone, are read and kept as they stand.
///
/// A purchase is over only once the file says so. When the file cannot be written in the middle of one, the purchase is
/// taken back in the file before it is told of as failed; when even that cannot be written and the file still holds it
/// as paid, or to be paid, it is told of as waiting for approval, and settles as paid at the store's next start.
///
/// A test of the program chooses the outcomes of a run by writing one outcome's name, as "DeferredThenPaid", into
/// `OutcomeFile` in the user folder before it starts the game.
///
/// Where it is told to ask before it charges, as the program tells it, a purchase first shows `SheetTemplate` over
/// everything, with the product's name and price: "Buy" goes on with the purchase, and "Cancel", or a sheet that goes
/// away with its scene, ends it as a cancelled one, charging nothing. A product that cannot be bought, or a store that
/// cannot start, is told of at once, with no sheet.
///
/// The products file: `{"products": [{"id": "gems_small", "platformId": "...", "type": 0, "title": "...",
/// "description": "...", "price": 0.99, "currencyCode": "USD", "currencySymbol": "$", "priceText": "$0.99",
/// "localized": {"fr": {"title": "...", "description": "..."}}}]}`, the title and description given in each language
/// that the game speaks, as a store lists them in its buyer's.
class LocalStoreBilling final : public Engine::IStoreBilling {
public:
    static constexpr const char* ProductsFile = "store/products";
    /// Under the user folder.
    static constexpr const char* StoreFolder = "Store";
    static constexpr const char* TransactionsFile = "Store/transactions.json";
    static constexpr const char* OutcomeFile = "Store/outcome.txt";
    static constexpr const char* SheetTemplate = "templates/platform/PurchaseSheet";
    /// The next transaction's number, kept beside the transactions so that it outlives damage to them.
    static constexpr const char* NumberFile = "Store/next_number.txt";
    static constexpr const char* DamagedSuffix = ".damaged";
    static constexpr std::size_t KeptFinishedCount = 16;
    /// The transactions of a player who owns every product, and the latest finished ones, take some kilobytes; a longer
    /// file is damage, kept aside unread. The two small files hold a word or a number.
    static constexpr std::int64_t MaxTransactionsLength = 1 << 20;
    static constexpr std::int64_t MaxWordFileLength = 4096;
    // The store's own error codes, as the game maps them.
    static constexpr int NetworkErrorCode = 1;
    static constexpr int SystemErrorCode = 2;
    static constexpr int BillingNotAvailableCode = 3;
    static constexpr int UserCancelledCode = 6;
    static constexpr int ProductNotAvailableCode = 10;
    static constexpr const char* Declined = "The purchase was declined.";
    static constexpr const char* Unsaved = "The store could not keep its records of the purchase.";
    static constexpr const char* Unreadable = "The store cannot read its files now.";

    void InitializeStore() override;
    void BuyProduct(const std::string& productId, const Engine::StoreBillingPurchaseOptions& options) override;
    std::vector<Engine::StoreBillingTransaction> GetTransactions() const override;
    void FinishTransactions(const std::vector<Engine::StoreBillingTransaction>& transactions) override;
    void RestorePurchases(bool forceRefresh) override;
    bool CanMakePayments() const override { return Outcome() != LocalStoreOutcome::StoreUnavailable; }
    bool IsProductPurchased(const std::string& productId) const override;

    void SetOutcome(LocalStoreOutcome outcome) { _outcome = outcome; }
    void SetAsksBeforeCharging(bool asks) { _asksBeforeCharging = asks; }
    LocalStoreOutcome Outcome() const;
    /// Answers every purchase that waits for approval, or that a game ended in the middle of, as it was told to when
    /// it began. Paid or refused, it stays among the transactions until the game finishes it.
    void SettleDeferredPurchases();
    /// Takes a purchased transaction back, finished or not, while the store keeps it, and tells of it.
    bool Revoke(const std::string& transactionId);

    /// Every transaction that was finished and is kept, the oldest first.
    std::vector<Engine::StoreBillingTransaction> FinishedTransactions() const;
    /// How many times each was asked of the store.
    int BuyCount() const { return _buyCount; }
    int FinishCount() const { return _finishCount; }

private:
    struct Record {
        Engine::StoreBillingTransaction transaction;
        bool finished = false;
        /// What a purchase becomes once it is settled: one that waits for approval, or one that the game ended in the
        /// middle of, before the store had answered.
        int settlesAs = Engine::StoreTransactionPurchased;
    };

    /// Shows the sheet that asks before the purchase is charged; `Charge` follows its answer.
    void AskBeforeCharging(const std::string& productId, const Engine::StoreBillingProduct& product,
                           const Engine::StoreBillingPurchaseOptions& options);
    /// The purchase itself, from its first record to its end; a cancelled one is told of as failed, charging nothing.
    void Charge(const std::string& productId, const Engine::StoreBillingPurchaseOptions& options, bool cancelled);
    /// Runs `notify` in the next task phase, as a store that answers from another thread would.
    void Post(Engine::Action<> notify);
    void Notify(const Engine::StoreBillingTransaction& transaction);
    std::optional<Engine::StoreBillingError> StartError() const;
    std::optional<Engine::StoreBillingProduct> FindProduct(const std::string& productId) const;
    const std::vector<Engine::StoreBillingProduct>& Products() const;
    static std::string DrawIdMark();
    /// Adds the purchase's transaction, unsaved, under a number of its own.
    Record Begin(const std::string& productId, const Engine::StoreBillingProduct& product,
                 const Engine::StoreBillingPurchaseOptions& options);
    /// The transaction itself, and never another that shares its id, as one of an older file may.
    Record* Find(const Engine::StoreBillingTransaction& transaction);
    void Fail(const Record& begun, const Engine::StoreBillingError& error);
    /// Saves in the middle of the purchase `begun`; when that fails, takes the purchase back and tells of it.
    bool TrySave(const Record& begun, const Engine::StoreBillingError& toldOnTakingBack);
    void TakeBack(const Record& begun, const std::string& reason, const Engine::StoreBillingError& told);
    /// What the file holds of the purchase, read back; as it began when the file cannot be read.
    std::optional<Record> KeptInFile(const Record& begun) const;

    /// Where the store's files are in the user folder.
    struct FilePaths {
        std::string outcome;
        std::string folder;
        std::string number;
        std::string transactions;

        std::vector<std::string> All() const;
    };
    /// What the disk holds of the store's files, read in one go, on any thread. The number and the transactions are
    /// not read where the folder is none that the game reaches.
    struct FilesOnDisk {
        LocalStoreFiles::FileOnDisk outcome;
        LocalStoreFiles::FolderOnDisk folder;
        LocalStoreFiles::FileOnDisk number;
        LocalStoreFiles::FileOnDisk transactions;
    };

    /// Answers `InitializeStore`, once the store's files are read: `read` is what the disk held, or none when the
    /// transactions are in hand already.
    void Start(const FilesOnDisk* read);
    static FilePaths StorePaths();
    static FilesOnDisk ReadFilesOnDisk(const FilePaths& paths);
    // The transactions are read at their first use, since the user folder is set after the stand-in is made: at the
    // start, in a file job of `InitializeStore`, and for a call that comes before it, or after a read that the system
    // refused, by the call itself.
    std::vector<Record>& Records() const;
    /// Makes out the transactions, the numbering and the outcome from what was read.
    void Load(const FilesOnDisk& read) const;
    /// The number that `NumberFile` keeps; 1 when it is missing or does not read as a number.
    std::int64_t KeptNumber(const LocalStoreFiles::FileOnDisk& file) const;
    /// Throws when the entry's id, product or state does not read; its other fields fall back to safe values.
    Record RecordFromJson(const Engine::Json& entry) const;
    /// Keeps the unreadable file aside and takes what of its text still reads.
    void RecoverFrom(const std::string& path, const std::string& text, const std::string& reason) const;
    /// Drops the finished transactions that nothing asks for, beyond the latest few.
    void Prune() const;
    void Save() const;
    /// Saves after a change that the next start makes again when the file does not show it: a failure is told of.
    void SaveOrWarn(std::string_view what, std::string_view consequence) const;

    /// Absent until it is first needed, when the outcome file may set it.
    mutable std::optional<LocalStoreOutcome> _outcome;
    mutable std::optional<std::vector<Engine::StoreBillingProduct>> _products;
    /// The language that the products were listed in: they are listed again in another.
    mutable std::string _productsLocale;
    mutable std::optional<std::vector<Record>> _records;
    mutable std::int64_t _nextNumber = 1;
    /// Drawn from the machine, never from the run's seed, which two devices of a test share.
    const std::string _idMark = DrawIdMark();
    /// `NumberFile` could not be read now, and is left as it is.
    mutable bool _isNumberFileUnread = false;
    int _buyCount = 0;
    int _finishCount = 0;
    bool _asksBeforeCharging = false;
};

} // namespace Quill::Platform
