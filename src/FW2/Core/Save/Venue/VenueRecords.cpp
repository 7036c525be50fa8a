/*
 * Describes and builds the save records of tools, decorations and structures, and of the looks
 * kept for places of the hub. The first three hand their definition to the shared skinnable base
 * and then acquire the free skins of its config. Their default constructors do neither and leave
 * the fields at their defaults.
 */
#include "FW2/Core/Save/Venue/VenueRecords.h"

#include "FW2/Core/Config/Decorations/DecorationCatalog.h"
#include "FW2/Core/Config/Structures/StructureCatalog.h"
#include "FW2/Core/Config/Tools/ToolCatalog.h"
#include "FW2/Core/Save/Format/KeyTable.h"

namespace Quill::FW2 {

QUILL_REGISTER(ToolSkinData, SkinData);
QUILL_REGISTER(ToolLoadoutData, SkinnableLoadoutData);
QUILL_REGISTER(ToolSaveData, KeyedVersionedMessagePackMap);
QUILL_REGISTER(DecorationSkinData, SkinData);
QUILL_REGISTER(DecorationLoadoutData, SkinnableLoadoutData);
QUILL_REGISTER(DecorationSaveData, AcquirableResourceData);
QUILL_REGISTER(StructureSkinData, SkinData);
QUILL_REGISTER(StructureLoadoutData, SkinnableLoadoutData);
QUILL_REGISTER(StructureSaveData, KeyedVersionedMessagePackMap);
QUILL_REGISTER(HubLookData, KeyedVersionedMessagePackMap);

void ToolSaveData::Describe(TypeBuilder<ToolSaveData>& type) {
    KeyTable(type).Row<&ToolSaveData::_level>("level").Row<&ToolSaveData::_skins>("skins").Row<&ToolSaveData::_loadout>(
        "loadout");
}

// A new tool takes its starting level from the definition, where a default-constructed one has
// level 0. The definition is read at once, so it must not be null.
ToolSaveData::ToolSaveData(const Ref<IToolDefinition>& definition)
    : SkinnableSaveData(definition), _level(definition->StartingLevel()) {
    AcquireFreeSkins(definition->Config());
}

void DecorationSaveData::Describe(TypeBuilder<DecorationSaveData>& type) {
    KeyTable(type).Row<&DecorationSaveData::_skins>("skins").Row<&DecorationSaveData::_loadout>("loadout");
}

// The channel goes to the base alone; the free skins are acquired without one.
DecorationSaveData::DecorationSaveData(const Ref<IDecorationDefinition>& definition, const IAcquisitionChannel* channel)
    : SkinnableSaveData(definition, channel) {
    AcquireFreeSkins(definition->Config());
}

void StructureSaveData::Describe(TypeBuilder<StructureSaveData>& type) {
    KeyTable(type).Row<&StructureSaveData::_skins>("skins").Row<&StructureSaveData::_loadout>("loadout");
}

StructureSaveData::StructureSaveData(const Ref<IStructureDefinition>& definition) : SkinnableSaveData(definition) {
    AcquireFreeSkins(definition->Config());
}

void HubLookData::Describe(TypeBuilder<HubLookData>& type) {
    KeyTable(type).Row<&HubLookData::_skinNameKey>("skin");
}

// A place has no definition to take a key from, so the body sets the key from the plain string.
// The skin is initialized directly, without the `Change` that the setter goes through.
HubLookData::HubLookData(std::string place, std::string skinNameKey) : _skinNameKey(std::move(skinNameKey)) {
    SetKey(std::move(place));
}

} // namespace Quill::FW2
