#pragma once

#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/Data/Constants.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

class ShieldIconImage;

/// The name bar of the party's lobby: the patron's name and class, the level shield, and a banner for a patron rarer
/// than common.
class PartyHostPatronBar final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PartyHostPatronBar>& type);

    void UpdatePatronDetails(const LocalizedString& patronName, const LocalizedString& patronClass, int patronLevel,
                             Constants::PatronRarity patronRarity);
    void UpdateRarityBanner(Constants::PatronRarity rarity);

private:
    Event<LocalizedString> _onPatronNameChanged;
    Event<LocalizedString> _onPatronClassName;
    Handle<ShieldIconImage> _shieldIcon;
    Handle<SceneObject> _rareBanner;
    Handle<SceneObject> _epicBanner;
    Handle<SceneObject> _legendaryBanner;
    Handle<SceneObject> _activeBanner;
};

} // namespace Quill::FW2
