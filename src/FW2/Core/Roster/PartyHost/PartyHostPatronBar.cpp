/*
 * Fills the lobby's name bar for one patron and swaps the rarity banner from one patron to the
 * next. UpdatePatronDetails raises the name and class as events, so the text is drawn by whatever
 * listens to them, then settles the banner and passes the level to the shield. `_activeBanner`
 * carries the banner shown last between calls.
 */
#include "FW2/Core/Roster/PartyHost/PartyHostPatronBar.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Roster/ShieldIconImage.h"

namespace Quill::FW2 {

QUILL_REGISTER(PartyHostPatronBar, BaseBehaviour);

using Constants::PatronRarity;

void PartyHostPatronBar::Describe(TypeBuilder<PartyHostPatronBar>& type) {
    type.Field<&PartyHostPatronBar::_onPatronNameChanged>("onPatronNameChanged")
        .Field<&PartyHostPatronBar::_onPatronClassName>("onPatronClassName")
        .Field<&PartyHostPatronBar::_shieldIcon>("shieldIcon")
        .Field<&PartyHostPatronBar::_rareBanner>("rareBanner")
        .Field<&PartyHostPatronBar::_epicBanner>("epicBanner")
        .Field<&PartyHostPatronBar::_legendaryBanner>("legendaryBanner");
}

void PartyHostPatronBar::UpdatePatronDetails(const LocalizedString& patronName, const LocalizedString& patronClass,
                                             int patronLevel, PatronRarity patronRarity) {
    _onPatronNameChanged.Raise(patronName);
    _onPatronClassName.Raise(patronClass);
    UpdateRarityBanner(patronRarity);
    if (_shieldIcon) {
        _shieldIcon->SetLevel(patronLevel);
    }
}

void PartyHostPatronBar::UpdateRarityBanner(PatronRarity rarity) {
    Handle<SceneObject> banner;
    switch (rarity) {
    case PatronRarity::Legendary:
        banner = _legendaryBanner;
        break;
    case PatronRarity::Epic:
        banner = _epicBanner;
        break;
    case PatronRarity::Rare:
        banner = _rareBanner;
        break;
    case PatronRarity::Common:
        break;
    }
    // A common patron leaves `banner` empty, so going from Epic to Common hides the epic banner
    // and shows nothing. Epic after Epic skips the swap and merely activates the same banner
    // again.
    if (banner != _activeBanner) {
        if (_activeBanner) {
            _activeBanner->SetActive(false);
        }
        _activeBanner = banner;
    }
    if (banner) {
        banner->SetActive(true);
    }
}

} // namespace Quill::FW2
