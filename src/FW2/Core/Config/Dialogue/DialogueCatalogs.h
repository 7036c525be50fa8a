#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Math.h"
#include "Engine/Text/LocalizedString.h"
#include "FW2/Fwd.h"
#include "Vellum/Framework/DataAsset.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quill::FW2 {

/// Something that a story calls on stage by name.
struct DialogueProp : public virtual Object {
    static void Describe(TypeBuilder<DialogueProp>& type);

    std::string name;
    AssetReference prefab;
};

/// Somebody who can stand in a slot and speak.
struct DialogueCharacter final : DialogueProp {
    static void Describe(TypeBuilder<DialogueCharacter>& type);

    /// For authoring: fills `animations` from the first canvas skeleton of the template.
    void GetAnimations();

    LocalizedString localizedName;
    /// The background of the name tag.
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<std::string> animations;
};

/// Scenery behind the characters.
struct DialogueBackground final : DialogueProp {};

/// Scenery in front of the characters.
struct DialogueForeground final : DialogueProp {};

/// A window that a line opens for the player to answer.
struct DialogueInteractableListItem final : DialogueProp {};

/// The props of one kind, in the designers' order.
template <class TProp>
class DialogueCatalog : public virtual Object {
public:
    static void Describe(TypeBuilder<DialogueCatalog>& type) { type.template Field<&DialogueCatalog::_items>("items"); }

    /// Duplicates and empty names included.
    std::vector<std::string> Names() const {
        return Select(_items, [](const Ref<TProp>& item) { return item->name; });
    }

protected:
    Ref<TProp> FirstNamed(std::string_view name) const {
        return FirstOrDefault(_items, [&](const Ref<TProp>& item) { return item->name == name; });
    }

    std::vector<Ref<TProp>> _items;
};

/// The cast of all stories.
class DialogueCharactersConfig final : public DialogueCatalog<DialogueCharacter> {
public:
    const std::vector<Ref<DialogueCharacter>>& Characters() const { return _items; }
    Ref<DialogueCharacter> GetCharacter(std::string_view name) const { return FirstNamed(name); }
    /// Nothing for an unknown character.
    std::optional<std::vector<std::string>> GetAnimations(std::string_view character) const;
};

/// The backgrounds of all stories.
class DialogueBackgroundsConfig final : public DialogueCatalog<DialogueBackground> {
public:
    const std::vector<Ref<DialogueBackground>>& Backgrounds() const { return _items; }
    Ref<DialogueBackground> GetBackground(std::string_view name) const { return FirstNamed(name); }
};

/// The foregrounds of all stories.
class DialogueForegroundsConfig final : public DialogueCatalog<DialogueForeground> {
public:
    const std::vector<Ref<DialogueForeground>>& Foregrounds() const { return _items; }
    Ref<DialogueForeground> GetForeground(std::string_view name) const { return FirstNamed(name); }
};

/// The interactables of all stories.
class DialogueInteractablesConfig final : public DialogueCatalog<DialogueInteractableListItem> {
public:
    const std::vector<Ref<DialogueInteractableListItem>>& Interactables() const { return _items; }
    Ref<DialogueInteractableListItem> GetInteractable(std::string_view name) const { return FirstNamed(name); }
};

} // namespace Quill::FW2
