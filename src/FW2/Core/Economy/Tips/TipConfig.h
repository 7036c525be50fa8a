#pragma once

#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/Economy/Containers/Requirement.h"
#include "Vellum/Framework/DefinitionCatalog.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quill::FW2 {

/// A hint for the loading screen.
class TipConfig final : public DataConfigBase, public AvailabilityMixIn, public virtual IHasListElementLabel {
public:
    static void Describe(TypeBuilder<TipConfig>& type);

    const LocalizedString& TipLocalizedString() const { return _tipLocalizedString; }
    std::string ListElementLabel() const override { return "[" + Key() + "]"; }

private:
    LocalizedString _tipLocalizedString;
};

/// A tip in a catalog.
class TipDefinition final : public LabelledDefinitionOf<TipConfig> {};

/// The tips of the whole game, or of one chapter.
class TipCatalog final : public DefinitionCatalogBase<TipDefinition> {
public:
    const std::vector<Ref<TipDefinition>>& Tips() const { return Definitions(); }
    bool TryGetTip(std::string_view key, Ref<TipDefinition>& tip) const { return TryGetDefinition(key, tip); }
    Ref<TipDefinition> GetTip(std::string_view key) const { return GetDefinition(key); }
};

using TipConfigAsset = DataConfigAssetBase<TipConfig>;
using TipCatalogAsset = DefinitionCatalogAssetBase<TipCatalog>;

/// The options of a scene that has tips to show while it loads.
class IGameTipsProvider : public virtual Object {
public:
    virtual std::vector<Ref<TipDefinition>> GetValidGameTips() const = 0;
};

} // namespace Quill::FW2
