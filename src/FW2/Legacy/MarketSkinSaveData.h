/*
 * Declares three saved records: a market skin entry, a promotion item, and a promotion set that
 * owns a list of such items. Enums and flags are held as plain integers and dates as optional
 * text, with accessors converting at the edge. The default constructors, defined elsewhere, make
 * complete new records. A ZeroedTag record has null lists and dates without a value until
 * OnPostDeserialize has repaired it, so that call belongs before ordinary use.
 */
#pragma once

#include "FW2/Legacy/RecordType.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quill::FW2::Legacy {

// The numbers are spelled out because _st stores them; renumbering would change the meaning of
// entries already saved.
enum class SkinType : std::int32_t { Patron = 0, Worker = 1, ShopItemSkin = 2, FurnishingSkin = 3, Avatar = 4 };
enum class PromoItemType : std::int32_t {
    Seasonal = 0,
    Starter = 1,
    DailyResource = 2,
    Character = 3,
    XPLevel = 4,
    Venue = 5
};

/// One skin entry of the market, refreshed once a day.
class MarketSkinSaveData final : public Record {
public:
    MarketSkinSaveData();
    explicit MarketSkinSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<MarketSkinSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<MarketSkinSaveData>(); }

    void OnPostDeserialize() override;

    // Inside the class the bare name SkinType means this method, so the enum has to be written
    // Legacy::SkinType. The cast is unchecked: a stored 9 comes back as a value with no
    // enumerator.
    Legacy::SkinType SkinType() const { return static_cast<Legacy::SkinType>(_st); }
    void SetSkinType(Legacy::SkinType value) { _st = static_cast<std::int32_t>(value); }
    const std::optional<std::string>& MainKey() const { return _mk; }
    void SetMainKey(std::optional<std::string> value) { _mk = std::move(value); }
    const std::optional<std::string>& SkinKey() const { return _sk; }
    void SetSkinKey(std::optional<std::string> value) { _sk = std::move(value); }
    std::uint16_t VenueIndex() const { return _vi; }
    void SetVenueIndex(std::uint16_t value) { _vi = value; }
    // Only an exact 1 counts as seen; any other stored byte reads as false.
    bool IsSeen() const { return _is == 1; }
    void SetIsSeen(bool value) { _is = value ? 1 : 0; }
    /// The previous version's avatar number.
    std::int32_t AvatarIndex() const { return _ai; }
    void SetAvatarIndex(std::int32_t value) { _ai = value; }
    bool IsUniversal() const { return _iu == 1; }
    void SetIsUniversal(bool value) { _iu = value ? 1 : 0; }
    Engine::DateTime LastUpdateDate() const;
    void SetLastUpdateDate(Engine::DateTime local);
    // Differs from SetLastUpdateDate in that it first moves the time to the daily boundary.
    void RefreshUpdateTime(Engine::DateTime time);

private:
    // Zero is SkinType::Patron, so an entry whose type was not stored reads as a patron skin.
    std::int32_t _st = 0;
    std::optional<std::string> _mk;
    std::optional<std::string> _sk;
    std::uint16_t _vi = 0;
    std::uint8_t _is = 0;
    std::int32_t _ai = 0;
    std::uint8_t _iu = 0;
    // The date as text. Go through the date accessors, which keep it in the form DateText reads.
    std::optional<std::string> _lud;
};

/// One item of a promotion set.
class PromoItemSaveData final : public Record {
public:
    PromoItemSaveData();
    explicit PromoItemSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<PromoItemSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<PromoItemSaveData>(); }

    void OnPostDeserialize() override;

    const std::optional<std::string>& ProductID() const { return _pID; }
    void SetProductID(std::optional<std::string> value) { _pID = std::move(value); }
    Engine::DateTime LastShownDate() const;
    void SetLastShownDate(Engine::DateTime local);
    /// As local times; an empty or absent list is replaced by a new empty one.
    std::vector<Engine::DateTime> PurchaseDates();

private:
    // Gives the set access to the private fields of its items.
    friend class PromoSetSaveData;

    std::optional<std::string> _pID;
    std::optional<std::string> _lsd;
    ListRef<std::optional<std::string>> _pd;
};

/// One promotion set, with when it was shown and bought.
class PromoSetSaveData final : public Record {
public:
    PromoSetSaveData();
    explicit PromoSetSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<PromoSetSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<PromoSetSaveData>(); }

    // Repairs the items as well as the set's own fields.
    void OnPostDeserialize() override;

    const std::optional<std::string>& SetID() const { return _sID; }
    void SetSetID(std::optional<std::string> value) { _sID = std::move(value); }
    bool HasShown() const { return _hS; }
    void SetHasShown(bool value) { _hS = value; }
    // A new set holds 0, which is also the index of a first item, so this number alone does not
    // tell whether an item was shown; HasShown is a separate flag.
    std::int32_t LastShownItemIndex() const { return _lsii; }
    void SetLastShownItemIndex(std::int32_t value) { _lsii = value; }
    /// Replaces an absent or empty list with a new empty one first.
    const ListRef<Engine::Ref<PromoItemSaveData>>& Items();
    // Passing null is allowed for, since Items replaces a null list when it is next asked.
    void SetItems(ListRef<Engine::Ref<PromoItemSaveData>> value) { _itms = std::move(value); }
    Engine::DateTime LastShownDate() const;
    void SetLastShownDate(Engine::DateTime local);
    Engine::DateTime FirstShownDate() const;
    void SetFirstShownDate(Engine::DateTime local);
    // Not const: like Items, it swaps an absent or empty list for a new one before returning.
    std::vector<Engine::DateTime> PurchaseDates();

private:
    std::optional<std::string> _sID;
    bool _hS = false;
    std::optional<std::string> _lsd;
    ListRef<Engine::Ref<PromoItemSaveData>> _itms;
    std::optional<std::string> _fsd;
    std::int32_t _lsii = 0;
    ListRef<std::optional<std::string>> _pd;
};

} // namespace Quill::FW2::Legacy
