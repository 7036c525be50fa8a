#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Cells/UICell.h"
#include "Vellum/Framework/RuntimeDefinition.h"

namespace Quill::FW2 {

/// The model of one patron or worker card: the character, the inventory's record of it, and the portrait of the skin
/// it wears.
class CharacterCardCell : public UICell {
public:
    static void Describe(TypeBuilder<CharacterCardCell>& type);

    CharacterCardCell() = default;
    explicit CharacterCardCell(const Ref<IRuntimeDefinition>& definition) : _definition(definition) {}

    const Ref<IRuntimeDefinition>& Definition() const { return _definition; }
    /// The record may exist for a character not yet acquired.
    const Ref<IAcquirableResourceData>& Data() const { return _data; }
    const AssetReference& PortraitReference() const { return _portraitReference; }

    /// Reads the record and the worn skin's portrait again; may run more than once.
    void Initialize() override;
    bool ReusesContainer() const override { return true; }

    /// The portrait under that parent, made on first use; nothing when the skin has none.
    Task<Handle<SceneObject>> GetPortrait(Handle<Transform> parent);
    /// Releases the portrait and forgets the record.
    void Dispose();

private:
    Ref<IRuntimeDefinition> _definition;
    Ref<IAcquirableResourceData> _data;
    AssetReference _portraitReference;
    Handle<SceneObject> _portraitInstance;
};

} // namespace Quill::FW2
