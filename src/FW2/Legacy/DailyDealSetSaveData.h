/*
 * Declares the stored form of the market's offers: single deals, the day's set of them and the
 * daily bundle. Enumerations, the claimed flag and dates are kept as integers, a byte and texts,
 * and the accessors convert on the way in and out. Each record has a plain constructor with
 * starting values and one taking ZeroedTag that leaves zeros and absent values, after which
 * OnPostDeserialize supplies the list and the dates.
 */
#pragma once

#include "FW2/Legacy/RecordType.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quill::FW2::Legacy {

enum class CostType : std::int32_t { Free = 0, Coins = 1, Gems = 2, RealMoney = 3 };
enum class DailyDealType : std::int32_t { FreeResource = 0, KnownTokens = 1 };
// The numbers 5 to 100 name nothing, so the contents cannot be walked by counting from first to
// last.
enum class DailyDealContentType : std::int32_t {
    FreeCoins = 0,
    FreeGems = 1,
    FreeMana = 2,
    FreeKnownPatronToken = 3,
    FreeWoodenChest = 4,
    KnownTokensRandom = 101,
    KnownTokensNextLevel = 102,
};

/// One deal of the market's daily deals.
class DailyDealSaveData final : public Record {
public:
    DailyDealSaveData() : _pk("") {}
    // Leaves the patron key absent, where the plain constructor sets one, so a reader of PatronKey
    // must be ready for an absent key.
    explicit DailyDealSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<DailyDealSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<DailyDealSaveData>(); }

    // The type is written as Legacy::CostType because the method of the same name hides it inside
    // the class. The cast checks nothing, so a stored number outside the list comes back as a
    // value without a name.
    Legacy::CostType CostType() const { return static_cast<Legacy::CostType>(_ct); }
    void SetCostType(Legacy::CostType value) { _ct = static_cast<std::int32_t>(value); }
    Legacy::DailyDealContentType DailyDealContentType() const {
        return static_cast<Legacy::DailyDealContentType>(_dct);
    }
    void SetDailyDealContentType(Legacy::DailyDealContentType value) { _dct = static_cast<std::int32_t>(value); }
    std::int32_t RollAmount() const { return _ra; }
    void SetRollAmount(std::int32_t value) { _ra = value; }
    std::int32_t CostValue() const { return _cv; }
    void SetCostValue(std::int32_t value) { _cv = value; }
    const std::optional<std::string>& PatronKey() const { return _pk; }
    void SetPatronKey(std::optional<std::string> value) { _pk = std::move(value); }
    // Only a stored 1 counts as claimed; a 2 would read as unclaimed.
    bool IsClaimed() const { return _ic == 1; }
    void SetIsClaimed(bool value) { _ic = value ? 1 : 0; }

private:
    std::int32_t _ct = 0;
    std::int32_t _dct = 0;
    std::int32_t _ra = 0;
    std::int32_t _cv = 0;
    std::optional<std::string> _pk;
    std::uint8_t _ic = 0;
};

/// The day's deals, and when they were last rolled.
class DailyDealSetSaveData final : public Record {
public:
    DailyDealSetSaveData();
    explicit DailyDealSetSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<DailyDealSetSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<DailyDealSetSaveData>(); }

    void OnPostDeserialize() override;

    const ListRef<Engine::Ref<DailyDealSaveData>>& DailyDealList() const { return _ddl; }
    void SetDailyDealList(ListRef<Engine::Ref<DailyDealSaveData>> value) { _ddl = std::move(value); }
    Engine::DateTime LastDailyUpdateDate() const;
    // Takes a local or a UTC time. A text must already be stored, since the writer compares the
    // new time with it first.
    void SetLastDailyUpdateDate(Engine::DateTime local);
    void RefreshDailyUpdateTime(Engine::DateTime time);

private:
    ListRef<Engine::Ref<DailyDealSaveData>> _ddl;
    // UTC text in the save-file format; LastDailyUpdateDate hands it out as local time and throws
    // when it is absent.
    std::optional<std::string> _ldud;
};

/// The daily bundle the market offers.
class DailyBundleSaveData final : public Record {
public:
    DailyBundleSaveData();
    explicit DailyBundleSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<DailyBundleSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<DailyBundleSaveData>(); }

    void OnPostDeserialize() override;

    std::int32_t DailyBundleCounter() const { return _dbc; }
    void SetDailyBundleCounter(std::int32_t value) { _dbc = value; }
    const std::optional<std::string>& DailyBundleProductId() const { return _dbpi; }
    void SetDailyBundleProductId(std::optional<std::string> value) { _dbpi = std::move(value); }
    Engine::DateTime LastClaimDate() const;
    void SetLastClaimDate(Engine::DateTime local);
    void RefreshClaimDate(Engine::DateTime time);

private:
    std::int32_t _dbc = 0;
    std::optional<std::string> _dbpi;
    std::optional<std::string> _lcd;
};

} // namespace Quill::FW2::Legacy
