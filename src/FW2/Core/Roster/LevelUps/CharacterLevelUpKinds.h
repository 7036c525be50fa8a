#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Save/Fwd.h"

#include <optional>

namespace Quill::FW2 {

class LevelUpWindow;

/// A patron, as the steps that the patron's and the worker's level-up windows share see it.
struct PatronLevelUpKind {
    using Config = PatronConfig;
    using Record = IPatronSaveData;

    /// The figure of the skin the patron wears, or of its default skin; none when that skin has no figure.
    static std::optional<AssetReference> Figure(const Ref<Config>& config, const Ref<Record>& record);
    static Task<> InstantiateFigure(LevelUpWindow& window, AssetReference figure);
};

/// A worker, as the steps that the patron's and the worker's level-up windows share see it.
struct WorkerLevelUpKind {
    using Config = WorkerConfig;
    using Record = IWorkerSaveData;

    /// The figure of the skin the worker wears, or of its default skin; none when that skin has no figure.
    static std::optional<AssetReference> Figure(const Ref<Config>& config, const Ref<Record>& record);
    static Task<> InstantiateFigure(LevelUpWindow& window, AssetReference figure);
};

} // namespace Quill::FW2
