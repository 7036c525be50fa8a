/*
 * Registers the settings asset and maps its reference to the scene settings to content.
 */
#include "Trellis/GameSkeleton/Scenes/GameSettings.h"

namespace Quill::Trellis {

QUILL_REGISTER(GameSettings, BaseScriptableObject);

void GameSettings::Describe(TypeBuilder<GameSettings>& type) {
    type.Field<&GameSettings::_gameSceneSettings>("gameSceneSettings");
}

} // namespace Quill::Trellis
