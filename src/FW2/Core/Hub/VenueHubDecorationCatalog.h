#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/AssetReference.h"
#include "FW2/Core/Events/HubDecorationSignals.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quill::FW2 {

/// One look that a place of the hub can take, and its background.
struct VenueHubDecorationSkin {
    static void Describe(TypeBuilder<VenueHubDecorationSkin>& type);

    const std::string& SkinNameKey() const { return _skinNameKey; }
    int Price() const { return _price; }
    int LevelUnlockRequirement() const { return _levelUnlockRequirement; }
    const AssetReference& BackgroundTemplate() const { return _backgroundTemplate; }

    std::string _skinNameKey;
    int _price = 0;
    int _levelUnlockRequirement = 0;
    AssetReference _backgroundTemplate;
};

/// A place of the hub that can be given another look, with the looks it can take.
class VenueHubDecorationConfig final : public Asset {
public:
    using DecorationType = FW2::DecorationType;

    static void Describe(TypeBuilder<VenueHubDecorationConfig>& type);

    const std::string& DecorNameKey() const { return _decorNameKey; }
    DecorationType DecorType() const { return _decorType; }
    const std::vector<VenueHubDecorationSkin>& DecorationSkins() const { return _decorationSkins; }

private:
    std::string _decorNameKey;
    DecorationType _decorType = DecorationType::Carpet;
    std::vector<VenueHubDecorationSkin> _decorationSkins;
};

/// The places of the hub that the decoration picker offers.
class VenueHubDecorationCatalog final : public Asset {
public:
    static void Describe(TypeBuilder<VenueHubDecorationCatalog>& type);

    const std::vector<Handle<VenueHubDecorationConfig>>& Decorations() const { return _decorations; }

    /// The first with that name key, or nothing.
    Handle<VenueHubDecorationConfig> GetDecorationByNameKey(std::string_view key) const;

private:
    std::vector<Handle<VenueHubDecorationConfig>> _decorations;
};

} // namespace Quill::FW2
