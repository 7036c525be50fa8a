#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Component.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Fwd.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::Engine {
class ProgressBar;
class Text;
} // namespace Quill::Engine

namespace Quill::Trellis {
class AsyncRuntimeAssetLoader;
class GameSceneController;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class StretchBar;

/// The compact fame bar of the last visited venue: the rank's numeral and emblem, the fame, a bar toward the next
/// rank, and the icon of the first rank reward still to be claimed. It follows the venue's save data by itself, and
/// never writes it.
class VenueProgressBarSmall final : public Component {
public:
    static void Describe(TypeBuilder<VenueProgressBarSmall>& type);

    void OnInitialized();
    void OnChapterDataPropertyChanged(const std::string& propertyName);
    /// Without a property name, as on start, it refreshes whatever changed.
    void OnRankSaveDataAdded(const std::optional<std::string>& propertyName);
    void OnFameDataAdded(const std::optional<std::string>& propertyName);
    void OnFameDataPropertyChanged(const std::optional<std::string>& propertyName);
    void OnFameDataPropertyChanged() { OnFameDataPropertyChanged(std::nullopt); }
    void UpdateRewardIcon();
    void CleanupRewardIcon();
    Task<> AddIcon(Ref<IRankConfig> rank);
    /// Shows a fame gain on top of the fame shown.
    void AnimateFameReward(float fameReward);

    float PreviousFame() const { return _previousFame; }
    const std::string& FirstClaimableRank() const { return _firstClaimableRank; }
    const Handle<SceneObject>& AddedIcon() const { return _addedIcon; }

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void SubscribeToFame();

    Handle<Text> _rankText;
    Handle<Text> _fameText;
    Handle<StretchBar> _fameBar;
    Handle<SceneObject> _rewardParent;
    std::vector<Handle<AsyncRuntimeAssetLoader>> _rankLoaders;
    Handle<ProgressBar> _fameProgressBar;
    float _previousFame = 0.0f;
    Handle<SceneObject> _addedIcon;
    std::string _firstClaimableRank;
    Subscriptions _hubDisposable;
    Subscriptions _chapterDisposable;
    Subscriptions _fameDisposable;
};

} // namespace Quill::FW2
