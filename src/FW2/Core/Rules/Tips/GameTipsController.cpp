/*
 * Chooses a random gameplay tip and puts its text into a localized text component. RandomizeTip
 * drives the rest: it resolves the configured scene keys to scenes that are being loaded, gathers
 * tips from the providers among their parameters, and turns to the game configuration's tips if it
 * gathered none. GetRandomTipString then erases the unavailable tips from that list and draws from
 * the remainder.
 */
#include "FW2/Core/Rules/Tips/GameTipsController.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Rules/Progression/RequirementEvaluator.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::FW2 {

QUILL_REGISTER(GameTipsController, BaseBehaviour);

void GameTipsController::Describe(TypeBuilder<GameTipsController>& type) {
    type.Field<&GameTipsController::_availabilityEvaluator>("availabilityEvaluator")
        .Field<&GameTipsController::_tipSources>("tipSources")
        .Field<&GameTipsController::_localizeStringEvent>("localizeStringEvent")
        .Method<&GameTipsController::RandomizeTip>("RandomizeTip");
}

// The evaluator is made here because IsAvailable dereferences it without a null check.
GameTipsController::GameTipsController() : _availabilityEvaluator(New<ChapterBasedRequirementEvaluator>()) {}

void GameTipsController::RandomizeTip() {
    std::vector<Handle<GameSceneInstance>> instances;
    for (const std::string& sceneKey : _tipSources) {
        Handle<GameSceneInstance> instance;
        // A key that yields no loading scene is skipped. A key listed twice adds its scene twice,
        // which doubles the weight of that scene's tips in the draw.
        if (TryGetScene(sceneKey, instance)) {
            instances.push_back(instance);
        }
    }
    std::vector<Ref<TipDefinition>> candidates;
    for (const Handle<GameSceneInstance>& instance : instances) {
        for (const AnyValue& value : instance->GetParameterValues()) {
            Ref<IGameTipsProvider> provider;
            // Scene parameters can hold values of any type; those that are not tip providers are
            // passed over.
            if (value.TryGet(provider) && provider) {
                AddRange(candidates, provider->GetValidGameTips());
            }
        }
    }
    // Only when nothing was offered: offered tips that all turn out unavailable show nothing.
    Ref<IGameConfig> gameConfig;
    if (candidates.empty() && GameSessionUtility::GetAndInitialize(gameConfig)) {
        if (const Ref<ITipCatalog> globalTips = gameConfig->Content()->GlobalTips()) {
            // Assigned into the local vector, so the later filtering erases from this copy and not
            // from the catalog.
            candidates = globalTips->Tips();
        }
    }
    const std::optional<LocalizedString> tip = GetRandomTipString(candidates);
    if (!_localizeStringEvent) {
        return;
    }
    // Without a tip an empty LocalizedString is set, so the reference of an earlier tip does not
    // stay in place.
    _localizeStringEvent->SetStringReference(tip.value_or(LocalizedString()));
    _localizeStringEvent->RefreshString();
}

std::optional<LocalizedString> GameTipsController::GetRandomTipString(std::vector<Ref<TipDefinition>>& gameTips) {
    // Erases from the caller's list before the draw, so every index drawn is an available tip:
    // with five offered and two unavailable, Next(3) chooses among the three left.
    std::erase_if(gameTips, [this](const Ref<TipDefinition>& tip) { return RemoveUnavailableTips(tip); });
    if (gameTips.empty()) {
        return std::nullopt;
    }
    const Ref<TipConfig> config = gameTips[_tipComparer.Next(static_cast<int>(gameTips.size()))]->Config();
    if (!config) {
        return std::nullopt;
    }
    return config->TipLocalizedString();
}

// Despite its name this removes nothing: it is the predicate for erase_if, and true means that the
// tip has to go.
bool GameTipsController::RemoveUnavailableTips(const Ref<TipDefinition>& tipDefinition) const {
    const Ref<TipConfig> config = tipDefinition ? tipDefinition->Config() : nullptr;
    // The null test comes first, so a missing definition or config counts as unavailable and is
    // never dereferenced.
    return !config || !IsAvailable(*config);
}

bool GameTipsController::IsAvailable(const TipConfig& tip) const {
    return _availabilityEvaluator->Evaluate(tip.AvailabilityRequirements());
}

bool GameTipsController::TryGetScene(const std::string& sceneKey, Handle<GameSceneInstance>& gameSceneInstance) {
    // No registered manager, an invalid key and a scene that is not loading all give the same
    // answer, false.
    const Handle<GameSceneManager> manager = GameSceneManager::FindRegisteredInstance();
    if (!manager) {
        return false;
    }
    const GameScene gameScene = GameScene::FromKey(sceneKey);
    if (gameScene.IsInvalid()) {
        return false;
    }
    return manager->TryGetLoadingGameSceneInstance(gameScene, gameSceneInstance);
}

} // namespace Quill::FW2
