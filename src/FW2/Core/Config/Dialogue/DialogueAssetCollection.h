#pragma once

#include "FW2/Core/Config/Dialogue/DialogueCatalogs.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/LabelledDefinition.h"
#include "Vellum/Framework/DefinitionCatalog.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quill::FW2 {

/// One of the catalogues that stories draw on, under the key by which they look for it.
class DialogueAssetCollectionConfig : public DataConfigBase, public virtual IHasListElementLabel {
public:
    /// The names that an author can choose from.
    virtual std::vector<std::string> GetConfigDropdownStrings() const { return {}; }

    std::string ListElementLabel() const override { return "[" + Key() + "]"; }
};

/// A collection whose "catalog" is a `TCatalog`.
template <class TCatalog>
class DialogueAssetCollectionOf : public DialogueAssetCollectionConfig {
public:
    static void Describe(TypeBuilder<DialogueAssetCollectionOf>& type) {
        type.template Base<DialogueAssetCollectionConfig>().template Field<&DialogueAssetCollectionOf::_config>(
            "catalog");
    }

    const Ref<TCatalog>& Config() const { return _config; }

    std::vector<std::string> GetConfigDropdownStrings() const override {
        return _config ? _config->Names() : std::vector<std::string>();
    }

private:
    Ref<TCatalog> _config;
};

/// The cast.
class DialogueCharactersCollectionConfig final : public DialogueAssetCollectionOf<DialogueCharactersConfig> {
public:
    static constexpr std::string_view CollectionKey = "characters";

    std::vector<std::string> GetCharacters() const { return GetConfigDropdownStrings(); }
    /// Nothing for an unknown character.
    std::optional<std::vector<std::string>> GetAnimations(std::string_view character) const;
};

/// The backgrounds.
class DialogueBackgroundsCollectionConfig final : public DialogueAssetCollectionOf<DialogueBackgroundsConfig> {
public:
    static constexpr std::string_view CollectionKey = "backgrounds";
};

/// The foregrounds.
class DialogueForegroundsCollectionConfig final : public DialogueAssetCollectionOf<DialogueForegroundsConfig> {
public:
    static constexpr std::string_view CollectionKey = "foregrounds";
};

/// The interactables.
class DialogueInteractablesCollectionConfig final : public DialogueAssetCollectionOf<DialogueInteractablesConfig> {
public:
    static constexpr std::string_view CollectionKey = "interactables";
};

/// A collection in the game's catalog.
class DialogueAssetCollectionDefinition final : public LabelledDefinitionOf<DialogueAssetCollectionConfig> {};

using DialogueAssetCollectionDefinitionBase = DialogueAssetCollectionDefinition;

/// The game's collections.
class DialogueAssetCollectionCatalog final : public DefinitionCatalogBase<DialogueAssetCollectionDefinition> {
public:
    const std::vector<Ref<DialogueAssetCollectionDefinition>>& DialogueAssetCollections() const {
        return Definitions();
    }
    bool TryGetAssetCollection(std::string_view key, Ref<DialogueAssetCollectionDefinition>& assetCollection) const {
        return TryGetDefinition(key, assetCollection);
    }
    Ref<DialogueAssetCollectionDefinition> GetCollection(std::string_view key) const { return GetDefinition(key); }

    /// The collection of that kind under its usual key. One of another kind there counts as missing.
    template <class TCollection>
    Ref<TCollection> Find() const {
        const Ref<DialogueAssetCollectionDefinition> entry = GetDefinition(TCollection::CollectionKey);
        return entry ? entry->Config().As<TCollection>() : nullptr;
    }
};

using DialogueAssetCollectionConfigAsset = DataConfigAssetBase<DialogueAssetCollectionConfig>;
using DialogueAssetCollectionCatalogAsset = DefinitionCatalogAssetBase<DialogueAssetCollectionCatalog>;

} // namespace Quill::FW2
