#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "Engine/Text/LocalizedString.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <optional>
#include <string>

namespace Quill::Engine {
class FeedbackPlayer;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// One card of a party's results: the patron's portrait and name, with "new" for a patron met at this party or the
/// tokens (or gems) that a known one got.
class PatronCardResult final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PatronCardResult>& type);

    /// Without a portrait the card shows its empty frame.
    void LoadAssets(const std::optional<AssetReference>& portrait, const LocalizedString& patronName, int tokenCount);
    /// A count below 1 is a new patron.
    void SetDataValues(const LocalizedString& patronName, int tokenCount);
    Task<> LoadThumbnailAsset(AssetReference reference);
    void AddTokenCount(int tokenCount);
    void ToggleGemIcon(bool isTokenReward);
    void AssignDelayFlyIn(float delay);
    Task<Handle<SceneObject>> InstantiateAndAddReleaseInstance(std::optional<AssetReference> reference,
                                                               Handle<SceneObject> parent);

private:
    Handle<SceneObject> _tokenIcon;
    Handle<SceneObject> _gemIcon;
    Handle<SceneObject> _portraitParent;
    Handle<FeedbackPlayer> _awakePlayer;
    Event<LocalizedString> _onPatronNameChanged;
    Event<std::string> _onTokenCountChanged;
    Event<> _onPatronUnlocked;
    int _tokenCount = 0;
};

} // namespace Quill::FW2
