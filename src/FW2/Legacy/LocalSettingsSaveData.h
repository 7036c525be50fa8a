/*
 * Declares the records that keep device settings and tutorial progress as plain fields behind
 * inline accessors. Each has two constructors: the default one makes a usable new record, while
 * the ZeroedTag one leaves the zero, false or null member values for a reader to fill. Describe
 * names the fields for the record system. Defaults for stored settings are put in before reading,
 * whereas the tutorial lists are completed after it.
 */
#pragma once

#include "FW2/Legacy/Constants.h"
#include "FW2/Legacy/RecordType.h"

#include <optional>
#include <string>

namespace Quill::FW2::Legacy {

/// The device settings of the previous version. The stream's reader starts a record from zeros and then the
/// before-reading hook's values, so a field missing from an old file need not read as a new record's.
class LocalSettingsSaveData final : public Record {
public:
    LocalSettingsSaveData();
    explicit LocalSettingsSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<LocalSettingsSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<LocalSettingsSaveData>(); }

    // Reached in two ways, from the default constructor and from the before-reading hook that
    // Describe registers, so a change here alters both new records and stored ones with missing
    // fields.
    void WillDeserialize();

    // A byte flag is on only when it is exactly 1, so a stored 2 would read as false. The setter
    // writes just 0 or 1, and the other byte flags of this class follow the same pattern.
    bool OfferRewardedAds() const { return _ora == 1; }
    void SetOfferRewardedAds(bool value) { _ora = value ? 1 : 0; }
    bool BatterySaver() const { return _bs == 1; }
    void SetBatterySaver(bool value) { _bs = value ? 1 : 0; }
    bool UseNotifications() const { return _un == 1; }
    void SetUseNotifications(bool value) { _un = value ? 1 : 0; }
    bool HapticFeedback() const { return _ha == 1; }
    void SetHapticFeedback(bool value) { _ha = value ? 1 : 0; }
    // Levels are kept as given, without a range check; a new record has 100. The level and its
    // enabled switch are separate fields, so switching the music off at 60 leaves 60 in place for
    // when it is switched on again.
    std::uint16_t BGLevel() const { return _bgVol; }
    void SetBGLevel(std::uint16_t value) { _bgVol = value; }
    bool BGMEnabled() const { return _bgmEnabled; }
    void SetBGMEnabled(bool value) { _bgmEnabled = value; }
    std::uint16_t SFXLevel() const { return _sfxVol; }
    void SetSFXLevel(std::uint16_t value) { _sfxVol = value; }
    bool SFXEnabled() const { return _sfxEnabled; }
    void SetSFXEnabled(bool value) { _sfxEnabled = value; }
    std::uint16_t DialogLevel() const { return _diaVol; }
    void SetDialogLevel(std::uint16_t value) { _diaVol = value; }
    bool DialogEnabled() const { return _dialogEnabled; }
    void SetDialogEnabled(bool value) { _dialogEnabled = value; }
    bool ColorBlindEnabled() const { return _blm; }
    void SetColorBlindEnabled(bool value) { _blm = value; }
    // Can be without a value, for instance after SetLanguageSelected(std::nullopt), so test it
    // before dereferencing.
    const std::optional<std::string>& LanguageSelected() const { return _ls; }
    void SetLanguageSelected(std::optional<std::string> value) { _ls = std::move(value); }
    bool ShouldLoginGooglePlay() const { return _slgp; }
    void SetShouldLoginGooglePlay(bool value) { _slgp = value; }
    bool DidSubmitName() const { return _dsn; }
    void SetDidSubmitName(bool value) { _dsn = value; }
    std::uint16_t SeasonalEventPopupCounter() const { return _sepc; }
    void SetSeasonalEventPopupCounter(std::uint16_t value) { _sepc = value; }
    std::uint16_t LastVenuePlayed() const { return _lvp; }
    void SetLastVenuePlayed(std::uint16_t value) { _lvp = value; }
    // The stored number is cast without a check, so one that matches no enumerator is passed on as
    // it is. The setter narrows to 16 bits, which limits usable enumerator values to 0 through
    // 65535.
    SeasonalEventType LastLevelEventPlayed() const { return static_cast<SeasonalEventType>(_llep); }
    void SetLastLevelEventPlayed(SeasonalEventType value) { _llep = static_cast<std::uint16_t>(value); }
    bool TapAssist() const { return _ta == 1; }
    void SetTapAssist(bool value) { _ta = value ? 1 : 0; }
    bool VFXEnabled() const { return _ve == 1; }
    void SetVFXEnabled(bool value) { _ve = value ? 1 : 0; }
    // Starts false even in a new record, unlike VFXEnabled, because WillDeserialize sets _ve but
    // not _iq.
    bool ImageQuality() const { return _iq == 1; }
    void SetImageQuality(bool value) { _iq = value ? 1 : 0; }

private:
    // These initialisers are what a ZeroedTag record starts from. For a field that WillDeserialize
    // does not set, they also decide what a missing stored value reads as.
    std::uint8_t _ora = 0;
    std::uint8_t _bs = 0;
    std::uint8_t _un = 0;
    std::uint8_t _ha = 0;
    std::uint16_t _bgVol = 0;
    bool _bgmEnabled = false;
    std::uint16_t _sfxVol = 0;
    bool _sfxEnabled = false;
    std::uint16_t _diaVol = 0;
    bool _dialogEnabled = false;
    bool _blm = false;
    std::optional<std::string> _ls;
    bool _slgp = false;
    bool _dsn = false;
    std::uint16_t _sepc = 0;
    std::uint16_t _lvp = 0;
    std::uint16_t _llep = 0;
    std::uint8_t _ta = 0;
    std::uint8_t _ve = 0;
    std::uint8_t _iq = 0;
};

/// The tutorials and dialogues the player has seen.
class TutorialSaveData final : public Record {
public:
    TutorialSaveData();
    explicit TutorialSaveData(ZeroedTag) {}

    static void Describe(RecordBuilder<TutorialSaveData>& type);
    const RecordType& GetRecordType() const override { return RecordTypeOf<TutorialSaveData>(); }

    void OnPostDeserialize() override;

    std::int32_t OnBoardingStep() const { return _onBrd; }
    void SetOnBoardingStep(std::int32_t value) { _onBrd = value; }
    // Null in a ZeroedTag record until OnPostDeserialize has run; the same goes for the other two
    // lists.
    const ListRef<std::optional<std::string>>& CompletedTutorials() const { return _cmptut; }
    // Takes over the handle it is given. A null one is stored as null, and no getter replaces it.
    void SetCompletedTutorials(ListRef<std::optional<std::string>> value) { _cmptut = std::move(value); }
    const ListRef<std::optional<std::string>>& TutorialsStarted() const { return _tutstrt; }
    void SetTutorialsStarted(ListRef<std::optional<std::string>> value) { _tutstrt = std::move(value); }
    const ListRef<std::optional<std::string>>& DialoguePlayed() const { return _dia; }
    void SetDialoguePlayed(ListRef<std::optional<std::string>> value) { _dia = std::move(value); }

private:
    std::int32_t _onBrd = 0;
    ListRef<std::optional<std::string>> _cmptut;
    ListRef<std::optional<std::string>> _tutstrt;
    ListRef<std::optional<std::string>> _dia;
};

} // namespace Quill::FW2::Legacy
