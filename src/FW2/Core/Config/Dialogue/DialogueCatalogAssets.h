/*
 * Lets static calls reach a catalogue that lives in its own asset file, so that callers need no
 * object to start from. Each concrete asset passes itself to the shared template, which reads the
 * address from it, asks the global AssetStore for the file and hands back the data inside. The
 * name lists and the animation lookup all go through that one step, so a missing file ends as an
 * empty result.
 */
#pragma once

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Global.h"
#include "FW2/Core/Config/Dialogue/DialogueCatalogs.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quill::FW2 {

/// A catalogue in a file of its own, which authoring tools find at `TAsset::InstanceAddress`.
template <class TAsset, class TCatalog>
class DialogueCatalogAsset : public DataAsset<TCatalog> {
public:
    static void Describe(TypeBuilder<DialogueCatalogAsset>& type) { type.template Base<DataAsset<TCatalog>>(); }

    /// Empty when there is no such file.
    static Ref<TCatalog> Instance() {
        AssetStore& store = Global<AssetStore>();
        // Contains comes first, so that Load runs only for an address the store knows.
        return store.Contains(TAsset::InstanceAddress) ? store.Load<TAsset>(TAsset::InstanceAddress)->Data() : nullptr;
    }

protected:
    // Protected, so that each asset offers it under a name for its own kind. A missing file and a
    // catalogue without items both give an empty list; only Instance tells them apart.
    static std::vector<std::string> Names() {
        const Ref<TCatalog> catalog = Instance();
        return catalog ? catalog->Names() : std::vector<std::string>();
    }
};

/// The file of the cast.
class DialogueCharactersConfigAsset final
    : public DialogueCatalogAsset<DialogueCharactersConfigAsset, DialogueCharactersConfig> {
public:
    // The base reads this as TAsset::InstanceAddress, so it must stay public and keep its name.
    static constexpr std::string_view InstanceAddress = "DialogCharactersConfigAsset";

    static std::vector<std::string> GetCharacters() { return Names(); }
    // Nothing when the file is missing or the character is unknown. A known character without
    // animations gives an empty list instead.
    static std::optional<std::vector<std::string>> GetAnimations(std::string_view character);
};

/// The file of the backgrounds.
class DialogueBackgroundsConfigAsset final
    : public DialogueCatalogAsset<DialogueBackgroundsConfigAsset, DialogueBackgroundsConfig> {
public:
    static constexpr std::string_view InstanceAddress = "DialogueBackgroundsConfigAsset";

    static std::vector<std::string> GetBackgrounds() { return Names(); }
};

/// The file of the foregrounds.
class DialogueForegroundsConfigAsset final
    : public DialogueCatalogAsset<DialogueForegroundsConfigAsset, DialogueForegroundsConfig> {
public:
    static constexpr std::string_view InstanceAddress = "DialogueForegroundsConfigAsset";

    static std::vector<std::string> GetForegrounds() { return Names(); }
};

/// The file of the interactables.
class DialogueInteractablesConfigAsset final
    : public DialogueCatalogAsset<DialogueInteractablesConfigAsset, DialogueInteractablesConfig> {
public:
    static constexpr std::string_view InstanceAddress = "DialogueInteractablesConfigAsset";

    static std::vector<std::string> GetInteractables() { return Names(); }
};

} // namespace Quill::FW2
