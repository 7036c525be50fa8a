/*
 * Gives the patron and the worker the same pair of static functions, so that
 * LevelUpWindow::InstantiateWornFigure can be written once as a template over the kind. Each
 * function only forwards, to CharacterSkins for the lookup or to the window's loader for that
 * kind.
 */
#include "FW2/Core/Roster/LevelUps/CharacterLevelUpKinds.h"

#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/Workers/WorkerConfig.h"
#include "FW2/Core/Data/AssetType.h"
#include "FW2/Core/Roster/CharacterSkins.h"
#include "FW2/Core/Roster/LevelUps/LevelUpWindow.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"

namespace Quill::FW2 {

// InstantiateWornFigure passes a null record when no skin is equipped.
std::optional<AssetReference> PatronLevelUpKind::Figure(const Ref<Config>& config, const Ref<Record>& record) {
    return CharacterSkins::PatronAsset(config, record, Constants::PatronAssetType::View);
}

Task<> PatronLevelUpKind::InstantiateFigure(LevelUpWindow& window, AssetReference figure) {
    return window.InstantiatePatronSpine(std::move(figure));
}

std::optional<AssetReference> WorkerLevelUpKind::Figure(const Ref<Config>& config, const Ref<Record>& record) {
    return CharacterSkins::WorkerAsset(config, record, Constants::WorkerAssetType::View);
}

Task<> WorkerLevelUpKind::InstantiateFigure(LevelUpWindow& window, AssetReference figure) {
    return window.InstantiateWorkerSpine(std::move(figure));
}

} // namespace Quill::FW2
