#pragma once

#include "Engine/Core/Random.h"
#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/Economy/Tips/TipConfig.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneInstance.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::Engine {
class LocalizedText;
}

namespace Quill::FW2 {

class ChapterBasedRequirementEvaluator;

/// Shows one hint, picked at random from those that the loading scenes offer, or else from the game's own.
class GameTipsController final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<GameTipsController>& type);

    GameTipsController();

    /// Picks a tip and shows it. Content wires it to the moment a tip is wanted.
    void RandomizeTip();

    /// The text of one available tip, or nothing. Drops the unavailable ones from the list.
    std::optional<LocalizedString> GetRandomTipString(std::vector<Ref<TipDefinition>>& gameTips);
    bool RemoveUnavailableTips(const Ref<TipDefinition>& tipDefinition) const;
    bool IsAvailable(const TipConfig& tip) const;
    /// The instance of that scene that is being loaded, if any.
    static bool TryGetScene(const std::string& sceneKey, Handle<GameSceneInstance>& gameSceneInstance);

private:
    Ref<ChapterBasedRequirementEvaluator> _availabilityEvaluator;
    /// Their tips are collected in this order.
    std::vector<std::string> _tipSources;
    Handle<LocalizedText> _localizeStringEvent;
    /// Any order is as likely as another; nothing remembers the last pick.
    Random _tipComparer;
};

} // namespace Quill::FW2
