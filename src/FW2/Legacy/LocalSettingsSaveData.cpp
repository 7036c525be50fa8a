/*
 * Gives starting values to, and describes, two saved records: the device settings and the tutorial
 * progress. The constructors make a new record complete at once. When a record is read instead,
 * the settings get their defaults from WillDeserialize before the stored fields arrive, while the
 * tutorial record has its absent lists made afterwards in OnPostDeserialize.
 */
#include "FW2/Legacy/LocalSettingsSaveData.h"

namespace Quill::FW2::Legacy {

// _ora is set here and not in WillDeserialize, so a record being read starts with it at 0. A file
// without _ora therefore gives OfferRewardedAds false, where a new record gives true.
LocalSettingsSaveData::LocalSettingsSaveData() : _ora(1) {
    WillDeserialize();
}

void LocalSettingsSaveData::Describe(RecordBuilder<LocalSettingsSaveData>& type) {
    type.Name("FW2LocalSettings")
        .Field<&LocalSettingsSaveData::_ora>("_ora")
        .Field<&LocalSettingsSaveData::_bs>("_bs")
        .Field<&LocalSettingsSaveData::_un>("_un")
        .Field<&LocalSettingsSaveData::_ha>("_ha")
        .Field<&LocalSettingsSaveData::_bgVol>("_bgVol")
        .Field<&LocalSettingsSaveData::_bgmEnabled>("_bgmEnabled")
        .Field<&LocalSettingsSaveData::_sfxVol>("_sfxVol")
        .Field<&LocalSettingsSaveData::_sfxEnabled>("_sfxEnabled")
        .Field<&LocalSettingsSaveData::_diaVol>("_diaVol")
        .Field<&LocalSettingsSaveData::_dialogEnabled>("_dialogEnabled")
        .Field<&LocalSettingsSaveData::_blm>("_blm")
        .Field<&LocalSettingsSaveData::_ls>("_ls")
        .Field<&LocalSettingsSaveData::_slgp>("_slgp")
        .Field<&LocalSettingsSaveData::_dsn>("_dsn")
        .Field<&LocalSettingsSaveData::_sepc>("_sepc")
        .Field<&LocalSettingsSaveData::_lvp>("_lvp")
        .Field<&LocalSettingsSaveData::_llep>("_llep")
        .Field<&LocalSettingsSaveData::_ta>("_ta")
        .Field<&LocalSettingsSaveData::_ve>("_ve")
        .Field<&LocalSettingsSaveData::_iq>("_iq")
        .BeforeReading<&LocalSettingsSaveData::WillDeserialize>();
}

// Overwrites these ten fields whatever they held, so it has to run before the stored values
// arrive; run later, it would discard them.
void LocalSettingsSaveData::WillDeserialize() {
    _ls = "";
    _diaVol = 100;
    _sfxVol = 100;
    _bgVol = 100;
    _dialogEnabled = true;
    _sfxEnabled = true;
    _bgmEnabled = true;
    _ve = 1;
    _un = 1;
    _ha = 1;
}

TutorialSaveData::TutorialSaveData()
    : _cmptut(NewList<std::optional<std::string>>()),
      _tutstrt(NewList<std::optional<std::string>>()),
      _dia(NewList<std::optional<std::string>>()) {}

void TutorialSaveData::Describe(RecordBuilder<TutorialSaveData>& type) {
    type.Name("FW2Tutorial")
        .Field<&TutorialSaveData::_onBrd>("_onBrd")
        .Field<&TutorialSaveData::_cmptut>("_cmptut")
        .Field<&TutorialSaveData::_tutstrt>("_tutstrt")
        .Field<&TutorialSaveData::_dia>("_dia");
}

// Needed because the ZeroedTag constructor leaves the three lists null, and a stream may not
// supply them.
void TutorialSaveData::OnPostDeserialize() {
    CreateWhenAbsent(_cmptut);
    CreateWhenAbsent(_tutstrt);
    CreateWhenAbsent(_dia);
}

} // namespace Quill::FW2::Legacy
