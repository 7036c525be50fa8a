#include "FW2/Core/Profile/ProfileWindows.h"

#include "Engine/Core/Errors.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Widgets/AsyncObjectLoaders.h"

namespace Quill::FW2 {

void ProfileWindows::StartHidden(const Handle<CanvasGroup>& frame, const Handle<AsyncObjectLoaders>& loader) {
    if (frame) {
        frame->SetAlpha(0.0f);
    }
    if (loader) {
        loader->LoadAssets();
    }
}

void ProfileWindows::SetFrameScaleTo0(const Handle<CanvasGroup>& frame) {
    if (frame) {
        frame->GetTransform()->SetLocalScale(Vec3(0.0f));
    }
}

Routine ProfileWindows::ResolveAfterFrame(Handle<IUIResolver> resolver, Handle<IUIResolver> window,
                                          Ref<UIButtonClickEvent> click, Handle<SceneObject> closing) {
    if (!click || !click->IsResolvable()) {
        co_return;
    }
    co_await NextFrame();
    if (resolver) {
        resolver->Resolve(click);
    }
    if (window) {
        window->Resolve(click);
    }
    if (closing) {
        Destroy(closing);
    }
}

Ref<IPlayerSaveData> ProfileWindows::RunningPlayerSaveData() {
    try {
        return GameSessionUtility::GetPlayerSaveData();
    } catch (const InvalidOperationError&) {
        return nullptr;
    }
}

Ref<IGameConfig> ProfileWindows::RunningGameConfig() {
    Ref<IGameConfig> config;
    try {
        GameSessionUtility::GetAndInitialize(config);
    } catch (const InvalidOperationError&) {
        return nullptr;
    }
    return config;
}

int ProfileWindows::CatchUpLevels(IPlayerSaveData& save, const Ref<GameProgressionConfig>& progression) {
    // A level that cannot be paid for, such as one that costs nothing, ends it: affordable or not, it stays unpaid.
    // Each level is paid once, so the loop ends at the table's last level at the latest.
    while (save.LevelUp(progression)) {
    }
    int required = 0;
    save.CanLevelUp(progression, required);
    return required;
}

} // namespace Quill::FW2
