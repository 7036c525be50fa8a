/*
 * Registers the assets that describe the hub's places and their skins, exposes their fields by
 * name, and finds a place by its name key. Content fills the fields; the code here only reads
 * them.
 */
#include "FW2/Core/Hub/VenueHubDecorationCatalog.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(VenueHubDecorationConfig, Asset);
QUILL_REGISTER(VenueHubDecorationCatalog, Asset);

void VenueHubDecorationSkin::Describe(TypeBuilder<VenueHubDecorationSkin>& type) {
    type.Field<&VenueHubDecorationSkin::_skinNameKey>("skinNameKey")
        .Field<&VenueHubDecorationSkin::_price>("price")
        .Field<&VenueHubDecorationSkin::_levelUnlockRequirement>("levelUnlockRequirement")
        .Field<&VenueHubDecorationSkin::_backgroundTemplate>("backgroundTemplate");
}

void VenueHubDecorationConfig::Describe(TypeBuilder<VenueHubDecorationConfig>& type) {
    type.Field<&VenueHubDecorationConfig::_decorNameKey>("decorNameKey")
        .Field<&VenueHubDecorationConfig::_decorType>("decorType")
        .Field<&VenueHubDecorationConfig::_decorationSkins>("decorationSkins");
}

void VenueHubDecorationCatalog::Describe(TypeBuilder<VenueHubDecorationCatalog>& type) {
    type.Field<&VenueHubDecorationCatalog::_decorations>("decorations");
}

Handle<VenueHubDecorationConfig> VenueHubDecorationCatalog::GetDecorationByNameKey(std::string_view key) const {
    for (const Handle<VenueHubDecorationConfig>& decoration : _decorations) {
        // Empty slots are skipped and keys must match exactly. The scan stops at the first match,
        // so of two places with one key the later is never returned from here.
        if (decoration && decoration->DecorNameKey() == key) {
            return decoration;
        }
    }
    return nullptr;
}

} // namespace Quill::FW2
