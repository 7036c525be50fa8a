/*
 * Holds one player's profile, progress and event state in compact fields and offers them through
 * typed accessors. Numbers may be narrowed or shifted on the way in, and dates are turned into
 * text and back by DateText. Lists and child records sit behind reference handles that the short
 * methods here dereference without a check. The default constructor creates them; a record built
 * with ZeroedTag starts without them and needs OnPostDeserialize before those methods are called.
 */
#pragma once

#include "FW2/Legacy/DateTimeHelper.h"
#include "FW2/Legacy/EncryptedInt.h"
#include "FW2/Legacy/PatronSaveData.h"
#include "FW2/Legacy/WorkersInfoSaveData.h"

#include <set>
#include <vector>

namespace Quill::FW2::Legacy {

using TextList = ListRef<std::optional<std::string>>;

/// The player as a person and an account: name, avatars, experience, purchase weight, country code, reward queues,
/// play time, event and promotion dates and news flags. Avatars are the previous version's numbers: progress
/// avatars from 1, special ones after 200, patrons' after 500, workers' after 800.
class PlayerInfoSaveData final : public Record {
public:
    PlayerInfoSaveData();
    // Leaves the handles empty, the texts absent and the numbers at the initialisers below.
    // HasPatronToReward, for one, would dereference an empty handle in this state.
    explicit PlayerInfoSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<PlayerInfoSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<PlayerInfoSaveData>(); }

    // PlayerSaveData::PostDeserialize calls this after it has made sure that the record exists.
    void OnPostDeserialize() override;

    // Returns the handle held by the record, so it is empty on a ZeroedTag record until the repair
    // has run.
    const Engine::Ref<WorkersInfoSaveData>& WorkersInfo() const { return _wif; }
    std::uint16_t InAppWeight() const { return _iaw; }
    /// Clamped to 0 ... 65535.
    void SetInAppWeight(std::int32_t value);
    const ListRef<std::uint16_t>& PlayerEarnedGifts() const { return _peg; }
    const TextList& PatronRewardQueue() const { return _prq; }
    const ListRef<Engine::Ref<ChestRewardQueueItemSaveData>>& ChestRewardQueue() const { return _crq; }
    const ListRef<std::uint16_t>& AwardedFreeOfferRewards() const { return _afor; }
    // Exactly 1 means accepted. Another stored number, such as 2, reads as not accepted.
    bool HasAcceptedTerms() const { return _atc == 1; }
    void SetHasAcceptedTerms(bool value) { _atc = value ? 1 : 0; }
    std::uint64_t TotalExperience() const { return _exp; }
    /// At most the previous version's highest player experience.
    void SetTotalExperience(std::uint64_t value);
    std::int32_t ProgressUnlockedAvatarIndex() const { return _pua; }
    // The value is cast without a clamp, unlike SetInAppWeight, so callers must stay within 0 to
    // 65535.
    void SetProgressUnlockedAvatarIndex(std::int32_t avatar) { _pua = static_cast<std::uint16_t>(avatar); }
    // Built anew from the stored list on each call, so changing the returned set does not change
    // the record. Use EarnSpecialAvatar for that.
    std::set<std::int32_t> SpecialAvatarSet() const;
    std::set<std::int32_t> PatronAvatarSet() const;
    const std::optional<std::string>& PlayerName() const { return _pName; }
    // An absent name and an empty one are distinct values, and both can be stored.
    void SetPlayerName(std::optional<std::string> value) { _pName = std::move(value); }
    std::uint16_t PlayerAge() const { return _pAge; }
    void SetPlayerAge(std::uint16_t value) { _pAge = value; }
    const Engine::Ref<PatronAbilityInfoSaveData>& PatronAbilityInfo() const { return _pai; }
    std::int32_t CurrentIcon() const { return _icon; }
    // Takes the full avatar number, with no marker removed, and it must fit in 16 bits.
    void SetCurrentIcon(std::int32_t avatar) { _icon = static_cast<std::uint16_t>(avatar); }
    const ListRef<Engine::Ref<BoostVisualSaveData>>& QueuedBoostVisuals() const { return _qbv; }
    // Measured in seconds, as AddTimePlayed adds a duration's total seconds.
    float TimePlayed() const { return _tPl; }
    void SetTimePlayed(float value) { _tPl = value; }
    // A separate counter in seconds. ResetInterstitialTimePlayed clears it without touching
    // TimePlayed, and AddTimePlayed does not advance it.
    float InterstitialTimePlayed() const { return _iTP; }
    void SetInterstitialTimePlayed(float value) { _iTP = value; }
    std::int32_t LevelPlayCount() const { return _lPc; }
    // Replaces the count outright, whereas AddLevelPlayCount adds to the current one.
    void SetLevelPlayCount(std::int32_t value) { _lPc = value; }
    std::int32_t PromoToShow() const { return _promoToShow; }
    void SetPromoToShow(std::int32_t value) { _promoToShow = value; }
    std::int32_t LastOnlineMana() const { return _lom; }
    void SetLastOnlineMana(std::int32_t value) { _lom = value; }
    std::int32_t OfflineManaEarned() const { return _ome; }
    void SetOfflineManaEarned(std::int32_t value) { _ome = value; }
    // A record from the default constructor starts with a present but empty text, while a
    // ZeroedTag record starts with none.
    const std::optional<std::string>& LastVersionRated() const { return _lvr; }
    void SetLastVersionRated(std::optional<std::string> value) { _lvr = std::move(value); }
    std::int32_t LastRatingCounter() const { return _lrc; }
    void SetLastRatingCounter(std::int32_t value) { _lrc = value; }
    std::int32_t LastUnlockerChecked() const { return _luc; }
    void SetLastUnlockerChecked(std::int32_t value) { _luc = value; }
    const ListRef<std::int32_t>& CurrentMonthlySeasonVersionPerVenue() const { return _csvv; }
    // The handle must not be empty, because the methods for a single venue dereference it
    // unchecked. The list itself may be short, since missing venues read as -1.
    void SetCurrentMonthlySeasonVersionPerVenue(ListRef<std::int32_t> value) { _csvv = std::move(value); }
    const ListRef<std::int32_t>& CurrentMysteryVersionPerVenue() const { return _cmvv; }
    void SetCurrentMysteryVersionPerVenue(ListRef<std::int32_t> value) { _cmvv = std::move(value); }
    const ListRef<std::uint16_t>& AwardedAchievements() const { return _aa; }
    bool IsScaleNetwork() const { return _isn; }
    void SetIsScaleNetwork(bool value) { _isn = value; }
    bool isPlaystyleSet() const { return _pss; }
    void SetisPlaystyleSet(bool value) { _pss = value; }
    const Engine::Ref<WorkerAbilityInfoSaveData>& WorkerAbilityInfo() const { return _wai; }
    /// Both first take over a country code that the device's settings still hold.
    std::int32_t PlayerCountryCode();
    // Not const, because asking may move a code out of the settings and into the record.
    bool PlayerHasCountryCode();
    std::int32_t OfflineDiceEarned() const { return _ode; }
    void SetOfflineDiceEarned(std::int32_t value) { _ode = value; }
    const TextList& RedeemedCodes() const { return _rcd; }
    bool isUniversalFixed() const { return _iuf; }
    const std::optional<std::string>& EventTargetVersion() const { return _etv; }
    void SetEventTargetVersion(std::optional<std::string> value) { _etv = std::move(value); }
    // Can be shorter than the number of news items. An index past the end means unread, and
    // GetNewsStatus adds the entry when it is asked for.
    const ListRef<bool>& NewsReadStatus() const { return _nrs; }
    const std::optional<std::string>& EventLoginTargetVersion() const { return _eltv; }
    void SetEventLoginTargetVersion(std::optional<std::string> value) { _eltv = std::move(value); }

    // Date properties: local time in, UTC text stored.
    Engine::DateTime LastIAPOfferShown() const { return DateText::Read(_los); }
    void SetLastIAPOfferShown(Engine::DateTime local) { DateText::Write(_los, local); }
    // A new record starts this date and LastPlayedDate at the moment of creation, so the time
    // elapsed since them begins near zero.
    Engine::DateTime LastOnlineTime() const { return DateText::Read(_lot); }
    void SetLastOnlineTime(Engine::DateTime local) { DateText::Write(_lot, local); }
    Engine::DateTime LastPlayedDate() const { return DateText::Read(_lpd); }
    void SetLastPlayedDate(Engine::DateTime local) { DateText::Write(_lpd, local); }
    Engine::DateTime EventStartDate() const { return DateText::Read(_esd); }
    void SetEventStartDate(Engine::DateTime local) { DateText::Write(_esd, local); }
    Engine::DateTime EventEndDate() const { return DateText::Read(_eed); }
    void SetEventEndDate(Engine::DateTime local) { DateText::Write(_eed, local); }
    Engine::DateTime PromotionalStartDate() const { return DateText::Read(_psd); }
    void SetPromotionalStartDate(Engine::DateTime local) { DateText::Write(_psd, local); }
    Engine::DateTime PromotionalMidDate() const { return DateText::Read(_pmd); }
    void SetPromotionalMidDate(Engine::DateTime local) { DateText::Write(_pmd, local); }
    Engine::DateTime PromotionalEndDate() const { return DateText::Read(_ped); }
    void SetPromotionalEndDate(Engine::DateTime local) { DateText::Write(_ped, local); }
    Engine::DateTime PromotionalLastDisplayDate() const { return DateText::Read(_pld); }
    void SetPromotionalLastDisplayDate(Engine::DateTime local) { DateText::Write(_pld, local); }
    Engine::DateTime EventLoginStartDate() const { return DateText::Read(_elsd); }
    void SetEventLoginStartDate(Engine::DateTime local) { DateText::Write(_elsd, local); }
    Engine::DateTime EventLoginEndDate() const { return DateText::Read(_eled); }
    void SetEventLoginEndDate(Engine::DateTime local) { DateText::Write(_eled, local); }

    void AddPatronReward(const std::string& patronSaveKey);
    // Needs the list to exist, so call it after construction or repair. The queue is emptied by
    // ClearPatronQueue, not by reading it.
    bool HasPatronToReward() const { return _prq->Count() > 0; }
    void ClearPatronQueue() { _prq->Items().clear(); }
    // Adds without looking for duplicates, so two equal chests both wait in the queue, in the
    // order they came.
    void AddChestReward(Engine::Ref<ChestRewardQueueItemSaveData> item) { _crq->Items().push_back(std::move(item)); }
    bool HasChestToReward() const { return _crq->Count() > 0; }
    // Empties the list in place. A handle taken earlier from ChestRewardQueue refers to the same
    // list and sees it empty too.
    void ClearChestQueue() { _crq->Items().clear(); }
    // Pass the full avatar number. With a marker of 200, avatar 203 is stored as 3, and
    // SpecialAvatarSet turns it back into 203.
    void EarnSpecialAvatar(std::int32_t avatar) { Earn(*_sal, avatar - Constants::AVATAR_SPECIAL_MARKER); }
    // Subtracts the patrons' marker, so the two kinds of avatar must not be mixed up: the stored
    // number alone does not tell them apart.
    void EarnPatronAvatar(std::int32_t avatar) { Earn(*_pal, avatar - Constants::AVATAR_PATRON_MARKER); }
    void AddQueuedBoostVisual(std::uint16_t id, CollectorType type);
    void ClearQueuedBoostVisuals() { _qbv->Items().clear(); }
    void AddTimePlayed(Engine::TimeSpan duration);
    void AddInterstitialTimePlayed(Engine::TimeSpan duration);
    void ResetInterstitialTimePlayed() { _iTP = 0.0f; }
    void AddLevelPlayCount(std::int32_t count);
    // Goes to 0, not to the 5 that a new record starts with.
    void ResetLevelPlayCount() { _lPc = 0; }
    // Has the same effect as SetisPlaystyleSet(true).
    void InitializePlaystyle() { _pss = true; }
    // This class offers no method that clears the flag again.
    void SetUniversalFixed() { _iuf = true; }

    /// -1 for a venue beyond the list; setting grows it.
    std::int32_t GetCurrentMonthlySeasonVersionForVenue(std::int32_t venue) const;
    // Changes the list for one venue and leaves _cmsv as it was. A negative venue throws.
    void SetCurrentMonthlySeasonalVersionForVenue(std::int32_t venue, std::int32_t version);
    std::int32_t GetCurrentMysteryVersionForVenue(std::int32_t venue) const;
    void SetCurrentMysteryVersionForVenue(std::int32_t venue, std::int32_t version);

    /// Each grows the list with unread flags up to the index; a negative one fails an assertion.
    bool GetNewsStatus(std::int32_t index);
    void SetNewsStatus(std::int32_t index, bool status);
    // The argument is the wanted length, one more than the highest index to be used.
    void ValidateNewsStatus(std::int32_t length);

    /// Takes the country code that the previous version left in the device's settings, and removes it there.
    void CheckPlayerCountryCode();

private:
    // Takes the list by reference so that special and patron avatars share one rule against
    // duplicates.
    static void Earn(ListOf<std::uint16_t>& avatars, std::int32_t stored);
    static std::int32_t VersionFor(const ListRef<std::int32_t>& versions, std::int32_t venue);
    static void SetVersionFor(ListOf<std::int32_t>& versions, std::int32_t venue, std::int32_t version);
    static ListRef<std::int32_t> VersionsFromSingle(std::int32_t version);

    Engine::Ref<WorkersInfoSaveData> _wif;
    std::uint16_t _iaw = 0;
    ListRef<std::uint16_t> _peg;
    TextList _prq;
    ListRef<Engine::Ref<ChestRewardQueueItemSaveData>> _crq;
    ListRef<std::uint16_t> _afor;
    // A byte used as a flag, written as 0 or 1 by SetHasAcceptedTerms.
    std::uint8_t _atc = 0;
    std::uint64_t _exp = 0;
    std::uint16_t _pua = 0;
    // Holds special avatars without their marker, as _pal does for patrons. Changing either marker
    // would change what the stored numbers mean.
    ListRef<std::uint16_t> _sal;
    ListRef<std::uint16_t> _pal;
    std::optional<std::string> _pName;
    std::uint16_t _pAge = 0;
    Engine::Ref<PatronAbilityInfoSaveData> _pai;
    std::uint16_t _icon = 0;
    ListRef<Engine::Ref<BoostVisualSaveData>> _qbv;
    float _tPl = 0.0f;
    float _iTP = 0.0f;
    std::int32_t _lPc = 0;
    std::int32_t _promoToShow = 0;
    // Dates are optional texts, so a missing one can be told from a stored one and replaced by the
    // repair.
    std::optional<std::string> _los;
    std::optional<std::string> _lot;
    std::optional<std::string> _lpd;
    std::int32_t _lom = 0;
    std::int32_t _ome = 0;
    std::optional<std::string> _lvr;
    std::int32_t _lrc = 0;
    std::int32_t _luc = 0;
    // Read when _csvv is missing from a loaded record, to build that list. _cmv does the same for
    // _cmvv.
    std::int32_t _cmsv = 0;
    std::int32_t _cmv = 0;
    // The position in the list is the venue number, so entries must not be removed or reordered.
    ListRef<std::int32_t> _csvv;
    ListRef<std::int32_t> _cmvv;
    ListRef<std::uint16_t> _aa;
    bool _isn = false;
    std::optional<std::string> _esd;
    std::optional<std::string> _eed;
    bool _pss = false;
    Engine::Ref<WorkerAbilityInfoSaveData> _wai;
    // A negative code means none. The default constructor sets -1, and this zero applies to a
    // ZeroedTag record.
    std::int32_t _pcc = 0;
    std::int32_t _ode = 0;
    TextList _rcd;
    bool _iuf = false;
    std::optional<std::string> _psd;
    std::optional<std::string> _pmd;
    std::optional<std::string> _ped;
    std::optional<std::string> _pld;
    std::optional<std::string> _etv;
    // The position is the news index and true means read.
    ListRef<bool> _nrs;
    std::optional<std::string> _elsd;
    std::optional<std::string> _eled;
    std::optional<std::string> _eltv;
};

} // namespace Quill::FW2::Legacy
