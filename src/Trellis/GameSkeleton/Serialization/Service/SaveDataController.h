#pragma once

#include "Trellis/GameSkeleton/Serialization/Service/SaveDataService.h"

namespace Quill::Trellis {

/// How the rest of the game reaches the save-data service: `SaveDataController::TryGetInstance(saves)`.
class SaveDataController final : public GameServiceController<SaveDataController, SaveDataService>,
                                 public SaveDataOperations {
public:
    using GameServiceController::GameServiceController;

private:
    SaveDataService& Service() const override { return *GetGameService(); }
};

} // namespace Quill::Trellis
