/*
 * Fills the widgets of a save summary from one meta record, pushed in by the caller through
 * SetPlayerSaveMeta. The widgets are bound by name in Describe, and the label and indicator
 * handles may stay unbound, since each is tested before use.
 */
#include "FW2/Core/Scenes/CloudSync/PlayerSaveMetaView.h"

#include "FW2/Core/Save/PlayerSaveMeta.h"
#include "FW2/Core/Widgets/Resources/ResourceIndicator.h"

namespace Quill::FW2 {

QUILL_REGISTER(PlayerSaveMetaView, BaseBehaviour);

void PlayerSaveMetaView::Describe(TypeBuilder<PlayerSaveMetaView>& type) {
    type.Field<&PlayerSaveMetaView::_playerName>("playerName")
        .Field<&PlayerSaveMetaView::_levelIndicator>("levelIndicator")
        .Field<&PlayerSaveMetaView::_xpIndicator>("xpIndicator")
        .Field<&PlayerSaveMetaView::_coinIndicator>("coinIndicator")
        .Field<&PlayerSaveMetaView::_gemIndicator>("gemIndicator")
        .Field<&PlayerSaveMetaView::_timeStamp>("timeStamp")
        .Field<&PlayerSaveMetaView::_onLoadAvatar>("onLoadAvatar");
}

void PlayerSaveMetaView::SetPlayerSaveMeta(const Ref<FW2::PlayerSaveMeta>& meta) {
    _playerSaveMeta = meta;
    // A null meta is still stored, so the getter returns null, but the widgets keep what they last
    // showed.
    if (!meta) {
        return;
    }
    _onLoadAvatar.Raise(meta->Avatar());
    if (_playerName) {
        // The label holds the name alone, so it shows it as typed, tags and all.
        _playerName->SetRichText(false);
        _playerName->SetText(meta->Nickname());
    }
    const auto show = [](const Handle<ResourceIndicator>& indicator, int value) {
        if (indicator) {
            indicator->SetValue(value);
        }
    };
    show(_levelIndicator, meta->Level());
    show(_xpIndicator, meta->XP());
    show(_coinIndicator, meta->Coins());
    show(_gemIndicator, meta->Gems());
    if (_timeStamp) {
        // Day and month carry no leading zero and the clock has 24 hours: 7 March 2024, five past
        // nine at night, reads "7/3/2024 21:05:00".
        _timeStamp->SetText(meta->Timestamp().ToString("d/M/yyyy HH:mm:ss"));
    }
}

} // namespace Quill::FW2
