/*
 * Puts the player's nickname into a localized sentence and shows it in a text object. UpdateString
 * reads the save afresh on each call and does not watch it, so a later change of nickname shows
 * only after another call or, with _localizeStringOnEnable set, another enable.
 */
#include "FW2/Core/Profile/PlayerNameTextLocalizer.h"

#include "Engine/UI/Text/RichText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerSaveData.h"

namespace Quill::FW2 {

QUILL_REGISTER(PlayerNameTextLocalizer, BaseBehaviour);

void PlayerNameTextLocalizer::Describe(TypeBuilder<PlayerNameTextLocalizer>& type) {
    using Self = PlayerNameTextLocalizer;
    type.Field<&Self::_promptTextLocalizedString>("promptTextLocalizedString")
        .Field<&Self::_promptTextObject>("promptTextObject")
        .Field<&Self::_localizeStringOnEnable>("localizeStringOnEnable")
        .Method<&Self::UpdateString>("UpdateString");
}

void PlayerNameTextLocalizer::OnEnable() {
    BaseBehaviour::OnEnable();
    if (_localizeStringOnEnable) {
        UpdateString();
    }
}

void PlayerNameTextLocalizer::UpdateString() {
    if (!_promptTextObject) {
        return;
    }
    const Ref<IPlayerSaveData> save = GameSessionUtility::GetPlayerSaveData();
    // Without a save the placeholder gets an empty name, and the sentence around it is still set.
    const std::string nickname = save ? save->Profile()->Nickname() : std::string();
    NamedArguments arguments;
    // The name is shown as typed, whatever tags the text around it uses.
    arguments[std::string(PlayerNameArgument)] =
        TextArgument(_promptTextObject->RichText() ? EscapeRichText(nickname) : nickname);
    _promptTextObject->SetText(_promptTextLocalizedString.GetLocalizedString(arguments));
}

} // namespace Quill::FW2
