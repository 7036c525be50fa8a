#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Cells/UICell.h"
#include "Vellum/Framework/RuntimeDefinition.h"

namespace Quill::FW2 {

/// The model of one patron or worker card: the character, the inventory's record of it, and the portrait of the skin
/// it wears. The record and the portrait are read when first asked for: a roster of thousands shows a few cards at a
/// time, and sorts by the record only when it sorts by level.
class CharacterCardCell : public UICell {
public:
    static void Describe(TypeBuilder<CharacterCardCell>& type);

    CharacterCardCell() = default;
    explicit CharacterCardCell(const Ref<IRuntimeDefinition>& definition);

    const Ref<IRuntimeDefinition>& Definition() const { return _definition; }
    /// The character's key, read as the card is made; empty without a character. Sorting a roster by name reads the
    /// keys of thousands of cards, and the configs that hold them lie far apart in memory.
    const std::string& Key() const { return _key; }
    /// The record may exist for a character not yet acquired.
    const Ref<IAcquirableResourceData>& Data() const;
    const AssetReference& PortraitReference() const;

    /// Has the record and the worn skin's portrait read again when they are next asked for; may run more than once.
    void Initialize() override;
    bool ReusesContainer() const override { return true; }

    /// The portrait under that parent, made on first use; nothing when the skin has none.
    Task<Handle<SceneObject>> GetPortrait(Handle<Transform> parent);
    /// Releases the portrait and forgets the record.
    void Dispose();

private:
    /// Reads the record and the portrait, and starts loading the portrait, unless that was done since `Initialize`.
    void Read() const;

    Ref<IRuntimeDefinition> _definition;
    std::string _key;
    // What `Read` fills in, on the first look after `Initialize`; before it and after `Dispose` there is nothing.
    mutable bool _isRead = true;
    mutable Ref<IAcquirableResourceData> _data;
    mutable AssetReference _portraitReference;
    Handle<SceneObject> _portraitInstance;
};

} // namespace Quill::FW2
