#pragma once

#include "FW2/Core/Config/Characters/CharacterMixIns.h"
#include "FW2/Core/Config/Workers/WorkerConfig.h"
#include "FW2/Core/Data/LabelledDefinition.h"
#include "Vellum/Framework/DefinitionCatalog.h"

namespace Quill::FW2 {

/// A worker, with the level it joins at.
class WorkerDefinition final : public LabelledDefinitionOf<WorkerConfig>, public StartingLevelMixIn {
public:
    static void Describe(TypeBuilder<WorkerDefinition>& type);
};

/// The workers of the whole game, or of one chapter.
class WorkerCatalog final : public DefinitionCatalogBase<WorkerDefinition> {
public:
    const std::vector<Ref<IWorkerDefinition>>& Workers() const { return Definitions(); }
    bool TryGetWorker(std::string_view workerKey, Ref<IWorkerDefinition>& worker) const {
        return TryGetDefinition(workerKey, worker);
    }
    Ref<IWorkerDefinition> GetWorker(std::string_view workerKey) const { return GetDefinition(workerKey); }
};

using WorkerCatalogAsset = DefinitionCatalogAssetBase<WorkerCatalog>;

} // namespace Quill::FW2
