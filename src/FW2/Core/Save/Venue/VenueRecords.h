#pragma once

#include "FW2/Core/Save/Bases/Levelled.h"
#include "FW2/Core/Save/Skins/SkinnableSaveData.h"

#include <string>

namespace Quill::FW2 {

/// A skin acquired for a tool.
class ToolSkinData final : public SkinData {
public:
    using SkinData::SkinData;
};

/// What a tool wears.
class ToolLoadoutData final : public SkinnableLoadoutData {};

/// A tool of a chapter, and how far it is upgraded.
class ToolSaveData final : public SkinnableSaveData<KeyedVersionedMessagePackMap, ToolSkinData, ToolLoadoutData>,
                           public virtual IHasLevel {
public:
    static void Describe(TypeBuilder<ToolSaveData>& type);

    ToolSaveData() = default;
    explicit ToolSaveData(const Ref<IToolDefinition>& definition);

    int Level() const override { return _level; }
    void SetLevel(int level) override { Change(_level, level); }

private:
    int _level = 0;
};

/// A skin acquired for a decoration.
class DecorationSkinData final : public SkinData {
public:
    using SkinData::SkinData;
};

/// What a decoration wears.
class DecorationLoadoutData final : public SkinnableLoadoutData {};

/// A decoration that the player has built.
class DecorationSaveData final
    : public SkinnableSaveData<AcquirableResourceData, DecorationSkinData, DecorationLoadoutData> {
public:
    static void Describe(TypeBuilder<DecorationSaveData>& type);

    DecorationSaveData() = default;
    DecorationSaveData(const Ref<IDecorationDefinition>& definition, const IAcquisitionChannel* channel);
};

/// A skin acquired for a structure.
class StructureSkinData final : public SkinData {
public:
    using SkinData::SkinData;
};

/// What a structure wears.
class StructureLoadoutData final : public SkinnableLoadoutData {};

/// A building of a chapter.
class StructureSaveData final
    : public SkinnableSaveData<KeyedVersionedMessagePackMap, StructureSkinData, StructureLoadoutData> {
public:
    static void Describe(TypeBuilder<StructureSaveData>& type);

    StructureSaveData() = default;
    explicit StructureSaveData(const Ref<IStructureDefinition>& definition);
};

/// The look that the player kept for a place of the venue's hub, keyed by the place's name key. The hub's picker
/// gives a place a look of its own list, apart from the decorations that are built.
class HubLookData final : public KeyedVersionedMessagePackMap {
public:
    static void Describe(TypeBuilder<HubLookData>& type);

    HubLookData() = default;
    HubLookData(std::string place, std::string skinNameKey);

    const SavedText& SkinNameKey() const { return _skinNameKey; }
    void SetSkinNameKey(std::string skinNameKey) { Change(_skinNameKey, SavedText(std::move(skinNameKey))); }

private:
    SavedText _skinNameKey;
};

} // namespace Quill::FW2
