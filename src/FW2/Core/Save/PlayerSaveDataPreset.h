#pragma once

#include "FW2/Core/Save/Fwd.h"
#include "Trellis/Core/BaseScriptableObject.h"
#include "Trellis/Serialization/StreamSerializer.h"

namespace Quill::FW2 {

/// A ready-made save, from which a game starts or with which one is overwritten.
class IPlayerSaveDataPreset : public virtual Object {
public:
    /// A failure part of the way through is logged, and leaves the save as far as it got.
    virtual void ApplyTo(const Ref<IPlayerSaveData>& playerSaveData) = 0;
    /// A copy that shares nothing with the preset.
    virtual Ref<IPlayerSaveData> Create() = 0;
    virtual Task<Ref<IPlayerSaveData>> CreateAsync() = 0;
};

/// A save that is written out in content, by the keys of the save format.
class PlayerSaveDataPreset final : public IPlayerSaveDataPreset {
public:
    static void Describe(TypeBuilder<PlayerSaveDataPreset>& type);

    void ApplyTo(const Ref<IPlayerSaveData>& playerSaveData) override;
    /// Copies through the serializer. Without one, or if it fails, applies the preset to a new save.
    Ref<IPlayerSaveData> Create() override;
    Task<Ref<IPlayerSaveData>> CreateAsync() override;

private:
    Ref<IPlayerSaveData> CopyThroughSerializer() const;

    Ref<StreamSerializer> _serializer;
    Ref<PlayerSaveData> _data;
};

/// A preset with a file of its own.
class PlayerSaveDataPresetAsset final : public BaseScriptableObject, public IPlayerSaveDataPreset {
public:
    static void Describe(TypeBuilder<PlayerSaveDataPresetAsset>& type);

    const Ref<IPlayerSaveDataPreset>& Preset() const { return _preset; }

    void ApplyTo(const Ref<IPlayerSaveData>& playerSaveData) override { _preset->ApplyTo(playerSaveData); }
    Ref<IPlayerSaveData> Create() override { return _preset->Create(); }
    Task<Ref<IPlayerSaveData>> CreateAsync() override { return _preset->CreateAsync(); }

private:
    // Content that names no "$type" fills this one in.
    Ref<IPlayerSaveDataPreset> _preset = New<PlayerSaveDataPreset>();
};

} // namespace Quill::FW2
