#include "FW2/Ads/AdModules.h"

#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Data/GameSessionUtility.h"
#include "FW2/Core/Save/Player/PlayerAdModuleSaveData.h"
#include "FW2/Core/Save/PlayerSaveData.h"

namespace Quill::FW2 {

bool AdModules::TryGetRunning(Ref<IGameConfig>& gameConfig, Ref<IPlayerAdModuleData>& adModule) {
    adModule = nullptr;
    Ref<IPlayerSaveData> save;
    if (!GameSessionUtility::GetAndInitialize(gameConfig, save)) {
        return false;
    }
    adModule = save->AdModule();
    return static_cast<bool>(adModule);
}

} // namespace Quill::FW2
