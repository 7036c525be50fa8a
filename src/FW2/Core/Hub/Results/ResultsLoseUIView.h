#pragma once

#include "Engine/Events/Subscription.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Fwd.h"

namespace Quill::Engine {
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

class CardItemContainerView;
class ResourceAnimator;
class ResourceIndicator;
class ResultsController;

/// The panel of a lost level: which venue and attempt, the coins earned before the end, and Home and Retry.
class ResultsLoseUIView final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ResultsLoseUIView>& type);

    void Initialize(const Handle<ResultsController>& resultsController, const Ref<ILevelProgress>& levelProgress,
                    const Ref<ILevelResult>& levelResult);
    /// "12-3": the level's number, then the rating that was played for.
    void AssignLevelText(const Ref<ILevelProgress>& levelProgress, const Ref<ILevelResult>& levelResult);
    /// Lets the cards come. Content calls it once the coins have flown, when there were any.
    void ShowResultsContent();

private:
    void OnAwake() override;
    void OnDestroy() override { _disposables.Clear(); }
    void OnHideWorker();
    /// Sets the season's counter to what it held before the level's coins; false where there is nothing to count.
    bool ShowCoinsHeldBefore();

    Handle<UIButton> _homeButton;
    Handle<UIButton> _retryButton;
    Handle<CardItemContainerView> _coinContainer;
    Handle<ResourceAnimator> _coinResourceAnimator;
    Handle<ResourceIndicator> _coinResourceIndicator;
    Handle<Engine::Text> _venueNameText;
    Handle<Engine::Text> _levelNameText;
    Event<> _onShowWorkers;
    Event<> _onHideWorkers;
    Event<> _showResultsContent;
    Ref<IPlayerSaveData> _playerSaveData;
    Subscriptions _disposables;
    int _totalMoney = 0;
};

} // namespace Quill::FW2
