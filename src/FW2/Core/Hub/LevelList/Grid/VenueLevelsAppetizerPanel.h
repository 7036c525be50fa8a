#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelsPanel.h"
#include "Trellis/GameSkeleton/UI/Fwd.h"

namespace Quill::Engine {
class LocalizedText;
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

class TooltipSource;

/// The appetizers of the selected chapter: how many the player holds, their icon, and the way to the shop once they
/// are unlocked.
class VenueLevelsAppetizerPanel final : public VenueLevelsPanel {
public:
    static void Describe(TypeBuilder<VenueLevelsAppetizerPanel>& type);

    void SetObservables(const Observable<int>& appetizerAmountChanged,
                        const Observable<AssetReference>& appetizerIconChanged);
    void UpdateAppetizerAmount(int amount);
    Task<> UpdateChapterAppetizerIcon(AssetReference reference);
    void UnlockAppetizers();
    void LockAppetizers();
    void OnClick(const Ref<UIButtonClickEvent>& click);

    bool IsLocked() const { return _locked; }

private:
    void DisposeListeners() override;
    /// Puts a copy of the icon under the root, in place of the one there, releasing its asset with it.
    static Task<Handle<SceneObject>> SpawnIcon(AssetReference reference, Handle<SceneObject> root);

    Handle<Text> _appetizerAmountText;
    Handle<SceneObject> _appetizerIconRoot;
    Handle<SceneObject> _appetizerIndicatorIconRoot;
    Handle<SceneObject> _spawnedIcon;
    Handle<SceneObject> _appetizerIndicatorIcon;
    Handle<SceneObject> _plusIcon;
    Handle<SceneObject> _appetizerLockedIcon;
    Handle<SceneObject> _lockIcon;
    Handle<TooltipSource> _tooltipSource;
    Handle<LocalizedText> _tooltipText;
    Subscription _onAppetizerAmountChanged;
    Subscription _onChapterAppetizerIconChanged;
    bool _locked = true;
};

} // namespace Quill::FW2
