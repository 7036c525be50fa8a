/*
 * Shows a lost level's panel: it fills in the level text, connects Home and Retry to the results
 * controller and plays the coin count. Initialize does the set-up and leaves the panel waiting for
 * the event that says the workers have gone. From there the path splits on the coin total kept in
 * the panel: with none the results content is told to come at once, otherwise the coin figure and
 * the season's counter are made ready for the coins to be added. The save data fetched on waking
 * must be there before the counter can be set.
 */
#include "FW2/Core/Hub/Results/ResultsLoseUIView.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Events/ScreenSignals.h"
#include "FW2/Core/Hub/Results/ResultsController.h"
#include "FW2/Core/Level/Session/LevelEarnings.h"
#include "FW2/Core/Level/Session/LevelProgress.h"
#include "FW2/Core/Level/Session/LevelResult.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/Resources/ResourceIndicator.h"
#include "FW2/Core/Widgets/Windows/CardItemContainerView.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(ResultsLoseUIView, BaseBehaviour);

void ResultsLoseUIView::Describe(TypeBuilder<ResultsLoseUIView>& type) {
    type.Field<&ResultsLoseUIView::_homeButton>("homeButton")
        .Field<&ResultsLoseUIView::_retryButton>("retryButton")
        .Field<&ResultsLoseUIView::_coinContainer>("coinContainer")
        .Field<&ResultsLoseUIView::_coinResourceAnimator>("coinResourceAnimator")
        .Field<&ResultsLoseUIView::_coinResourceIndicator>("coinResourceIndicator")
        .Field<&ResultsLoseUIView::_venueNameText>("venueNameText")
        .Field<&ResultsLoseUIView::_levelNameText>("levelNameText")
        .Field<&ResultsLoseUIView::_onShowWorkers>("onShowWorkers")
        .Field<&ResultsLoseUIView::_onHideWorkers>("onHideWorkers")
        .Field<&ResultsLoseUIView::_showResultsContent>("showResultsContent")
        .Method<&ResultsLoseUIView::ShowResultsContent>("ShowResultsContent");
}

void ResultsLoseUIView::OnAwake() {
    _playerSaveData = GameSessionUtility::GetPlayerSaveData();
}

// ResultsRootView calls this once the panel is instantiated. Either record may be null: without
// progress the total is 0, which later takes the path without coins, and without a result the text
// falls back to the first attempt.
void ResultsLoseUIView::Initialize(const Handle<ResultsController>& resultsController,
                                   const Ref<ILevelProgress>& levelProgress, const Ref<ILevelResult>& levelResult) {
    _totalMoney = levelProgress ? levelProgress->Earnings()->TotalWhole() : 0;
    AssignLevelText(levelProgress, levelResult);
    // The counter is shown from the start, and the save already holds the level's coins: until they fly in, it shows
    // what the season held before, so that it never counts down to that and up again.
    ShowCoinsHeldBefore();
    if (resultsController) {
        // The click callbacks outlive this call, while the parameter is only a reference, so each
        // callback holds its own copy of the handle.
        const Handle<ResultsController> controller = resultsController;
        if (_homeButton) {
            _homeButton->OnClick().AddResolver(controller);
            _disposables += _homeButton->OnClickAsObservable().Subscribe(
                this, [controller](const Ref<UIButtonClickEvent>& click) { controller->OnClickButtonHome(click); });
        }
        if (_retryButton) {
            _retryButton->OnClick().AddResolver(controller);
            _disposables += _retryButton->OnClickAsObservable().Subscribe(
                this, [controller](const Ref<UIButtonClickEvent>& click) { controller->OnClickButtonRetry(click); });
        }
    }
    // The root view publishes this event only after the task that runs Initialize has ended and a
    // further delay has passed, so the subscription is in place in time.
    _disposables += GameSessionEventBroadcaster::Subscribe<OnHideWorkerEndEventData>(this, [this] { OnHideWorker(); });
    _onShowWorkers.Raise();
}

void ResultsLoseUIView::AssignLevelText(const Ref<ILevelProgress>& levelProgress,
                                        const Ref<ILevelResult>& levelResult) {
    // The rating played for is one above the one reached, with 3 as the limit: 0 stars give 1, 2
    // give 3, and 3 would give 4 but stays 3.
    const int attempt = std::min(levelResult ? levelResult->StarNumber() + 1 : 1, 3);
    const Handle<ILevelSession> session = levelProgress ? levelProgress->Session() : nullptr;
    int levelNumber = 0;
    if (session) {
        // Only a standard chapter level has a number. Another kind of level, or no session, keeps
        // 0, so the text reads "0-1" on a first attempt.
        if (const auto numbered = session->Level().As<IChapterStandardLevelDefinition>()) {
            levelNumber = numbered->LevelNumber();
        }
    }
    // Without a session or chapter the text is left as it was, not emptied.
    if (_venueNameText && session && session->Chapter()) {
        _venueNameText->SetText(session->Chapter()->Config()->ShortName().GetLocalizedString());
    }
    if (_levelNameText) {
        _levelNameText->SetText(Format("{0}-{1}", levelNumber, attempt));
    }
}

void ResultsLoseUIView::ShowResultsContent() {
    // ResultsStarView listens to the same event for its star animation, so the broadcast reaches
    // more than this panel; the event raised after it is the panel's own.
    GameSessionEventBroadcaster::Publish(ShowResultsContentEventData{});
    _showResultsContent.Raise();
}

bool ResultsLoseUIView::ShowCoinsHeldBefore() {
    Ref<ISeasonDefinition> season;
    // The total is tested first, so a level without coins never touches the counter. The season is
    // filled in by the lookup and may be read only when that succeeds.
    if (_totalMoney < 1 || !GameSessionUtility::GetLastVisitedSeasonDefinition(season) || !_playerSaveData ||
        !_coinResourceIndicator) {
        return false;
    }
    // The level's coins are already in the saved amount, so they are taken off again. With 500
    // saved and 120 earned the counter starts at 380.
    _coinResourceIndicator->SetValue(_playerSaveData->Inventory()->GetCoinsForSeason(season) - _totalMoney);
    return true;
}

void ResultsLoseUIView::OnHideWorker() {
    _onHideWorkers.Raise();
    // With no coins there is no flight to wait for, so the content is released here and the rest
    // is skipped.
    if (_totalMoney < 1) {
        ShowResultsContent();
        return;
    }
    if (_coinContainer) {
        _coinContainer->SetText(AmountText::Figure(_totalMoney));
        _coinContainer->Show();
    }
    // The counter is set again right before the add, so that it starts from the amount without the
    // level's coins whatever has happened since Initialize. A true result also proves that the
    // indicator is set, which the lines below rely on.
    if (!ShowCoinsHeldBefore()) {
        return;
    }
    // This is the same amount that was just subtracted: 380 plus 120 leads back to the saved 500.
    _coinResourceIndicator->PrepareTargetAddValue(_totalMoney);
    _coinResourceIndicator->Show();
    if (_coinResourceAnimator) {
        const Handle<ResourceIndicator> indicator = _coinResourceIndicator;
        // The counter starts its own animation when the animator reports the start for "Coin",
        // with the duration it passes on, so both run together.
        _disposables += _coinResourceAnimator->AddOnStartAnimateValue(
            "Coin", this, [indicator](float duration) { indicator->OnStartAnimateValue(duration); });
    }
}

} // namespace Quill::FW2
