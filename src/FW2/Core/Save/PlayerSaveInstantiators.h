#pragma once

#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/PlayerSaveMeta.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/ManagedTypeInstantiator.h"

namespace Quill::FW2 {

/// Tells a save-data processor that its data files hold a player's save.
class PlayerSaveDataInstantiator final : public ManagedDataInstantiator {
public:
    RecordType GetManagedType() const override { return RecordType::Of<PlayerSaveData>(); }
    Ref<IManagedData> InstantiateManagedType() const override { return New<PlayerSaveData>(); }
};

/// The same for the summaries beside them.
class PlayerSaveMetaInstantiator final : public ManagedMetaInstantiator {
public:
    RecordType GetManagedType() const override { return RecordType::Of<PlayerSaveMeta>(); }
    Ref<IManagedMeta> InstantiateManagedType() const override { return New<PlayerSaveMeta>(); }
};

} // namespace Quill::FW2
