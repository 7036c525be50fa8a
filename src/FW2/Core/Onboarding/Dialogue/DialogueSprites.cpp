/*
 * Takes the loaders found under the root and awaits them in turn; a root or loader destroyed
 * during a wait ends the whole run.
 */
#include "FW2/Core/Onboarding/Dialogue/DialogueSprites.h"

#include "Engine/Scene/SceneObject.h"
#include "Trellis/AssetManagement/StandardLoaders.h"

namespace Quill::FW2 {

Task<> LoadSpritesBelow(Handle<SceneObject> root) {
    for (const Handle<AssetReferenceAtlasedSpriteVariantLoader>& loader :
         root->GetComponentsInChildren<AssetReferenceAtlasedSpriteVariantLoader>()) {
        if (!root || !loader) {
            co_return;
        }
        co_await loader->LoadAssetAsync();
    }
}

} // namespace Quill::FW2
