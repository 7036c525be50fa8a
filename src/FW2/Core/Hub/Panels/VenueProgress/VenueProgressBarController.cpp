/*
 * Opens a venue's fame bar at the figure the player saw last, then fills it and scrolls the rank
 * list to the present figure. Initialize has the provider build the rank list, hands that list and
 * a shared sprite map to the data source, and measures the grid before it places or animates
 * anything, since both steps depend on the measured spacing. One routine then widens the fill and
 * reports ranks as it passes them, while another moves the list and blocks dragging. Both work
 * from the data source's nearest rank, and an index of -1 is treated as no rank reached.
 */
#include "FW2/Core/Hub/Panels/VenueProgress/VenueProgressBarController.h"

#include "Engine/Async/Wait.h"
#include "Engine/Core/Numeric.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Hub/Panels/RankListDataProvider.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/AssetManagement/RuntimeAssetLoader.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneController.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellDataProvider.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollable.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIScroller.h"

#include <algorithm>
#include <cmath>

namespace Quill::FW2 {

QUILL_REGISTER(VenueProgressBarController, BaseBehaviour);

namespace {

/// How long after opening the bar starts to fill and the list to scroll, when there is fame to show.
constexpr float AnimationDelaySeconds = 0.33f;
/// From the seventh rank on, the banner wears the grander crown.
constexpr int PlatinumPlusRankIndex = 6;

} // namespace

void VenueProgressBarController::Describe(TypeBuilder<VenueProgressBarController>& type) {
    using Self = VenueProgressBarController;
    type.Field<&Self::_provider>("provider")
        .Field<&Self::_data>("data")
        .Field<&Self::_gridData>("gridData")
        .Field<&Self::_scroller>("scroller")
        .Field<&Self::_content>("content")
        .Field<&Self::_defaultCrown>("defaultCrown")
        .Field<&Self::_platPlusCrown>("platPlusCrown")
        .Field<&Self::_grid>("grid")
        .Field<&Self::_barBase>("barBase")
        .Field<&Self::_barFill>("barFill")
        .Field<&Self::_chapterName>("chapterName")
        .Field<&Self::_chapterRankRoman>("chapterRankRoman")
        .Field<&Self::_chapterRank>("chapterRank")
        .Field<&Self::_fameCurrent>("fameCurrent")
        .Field<&Self::_autoScrollDuration>("autoScrollDuration")
        .Field<&Self::_autoScrollCurve>("autoScrollCurve")
        .Field<&Self::_expFillDuration>("expFillDuration")
        .Field<&Self::_expFillCurve>("expFillCurve")
        .Field<&Self::_testFame>("testFame")
        .Field<&Self::_onDismiss>("onDismiss")
        .Field<&Self::_gameSceneController>("gameSceneController")
        .Method<&Self::OnGameSceneLoadedWithOptions>("OnGameSceneLoadedWithOptions")
        .Method<&Self::LoadSpriteReward>("LoadSpriteReward")
        .Method<&Self::OnBackButton>("OnBackButton")
        .Method<&Self::ScrollToIndex>("ScrollToIndex")
        .Method<&Self::TestFame>("TestFame")
        .Method<&Self::OnCellShown>("OnCellShown")
        .Method<&Self::OnCellHidden>("OnCellHidden");
}

// The map is made once and shared by pointer: the data source is given the same map that
// LoadSpriteReward fills and UpdateBannerRank reads. It has to exist before either of those two
// runs, because they dereference it unchecked.
VenueProgressBarController::VenueProgressBarController()
    : _cellSprites(std::make_shared<std::map<std::string, Ref<Engine::Sprite>>>()) {}

void VenueProgressBarController::OnGameSceneLoadedWithOptions(const Ref<VenueProgressSceneOptions>& options) {
    // Season and chapter are taken together or not at all; options with just one of them use the
    // default pair below.
    if (options && options->Season() && options->Chapter()) {
        Initialize(options->Season()->Key(), options->Chapter()->Key());
        return;
    }
    Initialize("s01", "c01");
}

void VenueProgressBarController::Initialize(const std::string& seasonKey, const std::string& chapterKey) {
    _seasonKey = seasonKey;
    _chapterKey = chapterKey;
    // This comes before the guard, so the chapter counts as last visited even when the provider or
    // data source is not set. Rank rewards are granted in the last visited chapter, so a claim
    // from this list depends on it.
    GameSessionUtility::SetLastVisitedSeasonChapter(seasonKey, chapterKey);
    if (!_provider || !_data) {
        return;
    }
    _provider->Initialize(seasonKey, chapterKey);
    // No reload is requested, because the provider built its list in the call just above.
    _data->InjectSaveData(_provider->GetRankListData(false), _cellSprites);
    if (_chapterName) {
        _chapterName->SetText(_provider->GetChapterName());
    }
    const Vec2 cellSize = _grid ? _grid->CellSize() : Vec2(0.0f);
    const Vec2 cellSpacing = _grid ? _grid->CellSpacing() : Vec2(0.0f);
    // The step from one cell's left edge to the next, cut to a whole number: a cell 180.5 wide
    // with a gap of 20 gives 200. It must be set before SetInitialExp, as the bar's fraction and
    // the list's offset are both multiples of it. Without a grid it is 0 and the list stays at its
    // start.
    _rankSpacing = static_cast<int>(cellSize.x + cellSpacing.x);
    if (_grid) {
        // MaxIndex serves as a count, one column per rank; the indices that RankPassedCallback
        // accepts end one below it.
        _grid->SetConstraintCount(_data->MaxIndex());
    }
    // The bar needs at least one rank to measure against.
    if (_data->MaxIndex() > 0) {
        UpdateBannerRank(_data->GetLastAcquiredRank());
    }
    if (_gridData) {
        _gridData->ReindexCells();
    }
    // This must run before AnimateToNewExp, which overwrites the seen fame with the current fame
    // and so loses the figure to start from.
    SetInitialExp();
    AnimateToNewExp();
}

float VenueProgressBarController::BarWidth() const {
    return _barBase ? _barBase->Size().x : 0.0f;
}

// Adds the whole columns of the ranks reached to the share of one spacing earned toward the next,
// then divides by the bar's width. With 10 ranks, a width of 2000 and a spacing of 200, fame 150
// between rank 2 at 100 and rank 3 at 200 gives 600 + 100 = 700, so 0.35.
float VenueProgressBarController::ExpToProgress(int fame) const {
    if (!_data || _data->MaxIndex() == 0) {
        return 0.0f;
    }
    const int rank = _data->GetLastNearestRank(fame);
    const int from = _data->GetExp(rank);
    const int to = _data->GetExp(rank + 1);
    // With equal thresholds there is no span to divide by, and the bar counts as full.
    if (from == to) {
        return 1.0f;
    }
    const float width = BarWidth();
    if (width <= 0.0f) {
        return 0.0f;
    }
    const float withinRank =
        static_cast<float>(fame - from) / static_cast<float>(to - from) * static_cast<float>(_rankSpacing);
    // Rank 0 already fills one column, hence the + 1; an index of -1 fills none.
    const float columns = width * static_cast<float>(rank + 1) / static_cast<float>(_data->MaxIndex());
    return (withinRank + columns) / width;
}

void VenueProgressBarController::SetFillWidth(float width) {
    if (_barFill) {
        _barFill->SetSize(Axis::Horizontal, width);
    }
}

void VenueProgressBarController::SetListOffset(float offset) {
    if (!_content) {
        return;
    }
    // The offset grows along the list while the content moves the opposite way: rank 3 at a
    // spacing of 200 puts the content at x = -600.
    _content->SetContentOffset(Vec2(-offset, 0.0f), true);
    // A scroller may let the content stretch past its ends while it is dragged; no drag comes to pull it back here.
    _content->ClampContentOffset();
}

// Moves the bar and the list at once but leaves the fame label alone; SetInitialExp and
// ExpFillRoutine write that themselves.
void VenueProgressBarController::SnapToExp(int fame) {
    SetFillWidth(BarWidth() * ExpToProgress(fame));
    const int rank = _data ? _data->GetLastNearestRank(fame) : 0;
    SetListOffset(static_cast<float>(std::max(rank, 0) * _rankSpacing));
}

void VenueProgressBarController::SetInitialExp() {
    const int seen = _provider ? _provider->GetSeenFame() : 0;
    SnapToExp(seen);
    if (_fameCurrent) {
        _fameCurrent->SetText(AmountText::Figure(seen));
    }
}

void VenueProgressBarController::AnimateToNewExp() {
    if (!_provider || !_data) {
        return;
    }
    const int seen = _provider->GetSeenFame();
    const int current = _provider->CountFame();
    // The routine gets both figures as arguments, so storing the new seen fame on the next line
    // does not disturb it. With equal figures it still runs, without delay and with nothing to
    // widen.
    _expFillRoutine = StartRoutine(ExpFillRoutine(seen, current, seen != current ? AnimationDelaySeconds : 0.0f));
    _provider->SetSeenFame(current);
    // Both indices are set before the scroll routine starts, because it reads them from the
    // fields. The current one may be -1 and is raised to 0 where it is used; the next one is
    // raised here.
    _currentRewardIndex = _data->GetLastNearestRank(seen);
    _nextRewardIndex = std::max(_data->GetLastNearestRank(current), 0);
    if (seen != current) {
        _autoScrollRoutine = StartRoutine(AutoScrollRoutine(AnimationDelaySeconds));
    }
}

Routine VenueProgressBarController::ExpFillRoutine(int currentExp, int nextExp, float delay) {
    if (delay > 0.0f) {
        co_await WaitSeconds(delay);
    }
    const float widthMax = BarWidth();
    const float from = ExpToProgress(currentExp);
    const float to = ExpToProgress(nextExp);
    if (_fameCurrent) {
        _fameCurrent->SetText(AmountText::Figure(nextExp));
    }
    // Widths are handled in whole units, so a target can land just short of a column's edge; the
    // check after the loop makes up for that.
    const int currentWidth = std::max(0, static_cast<int>(from * widthMax));
    const int nextWidth = static_cast<int>(to * widthMax);
    SetFillWidth(static_cast<float>(currentWidth));
    const int difference = nextWidth - currentWidth;
    const int ranks = _data ? _data->MaxIndex() : 0;
    int lastIndex = _data ? _data->GetLastNearestRank(currentExp) : -1;
    float time = 0.0f;
    // A duration of zero skips the loop, which also keeps it out of the division below, and the
    // final width is then set directly.
    while (time < _expFillDuration && widthMax > 0.0f && ranks > 0) {
        time += Time::Delta();
        const float width = static_cast<float>(currentWidth) +
                            _expFillCurve.Evaluate(time / _expFillDuration) * static_cast<float>(difference);
        SetFillWidth(width);
        // The inverse of the column sum in ExpToProgress: at width 350 of 1000 with 10 ranks,
        // floor(3.5) - 1 gives rank 2. Only an index above the last one reported triggers the
        // callback, so a curve that dips back does not report a rank twice.
        const int index = static_cast<int>(std::floor(width / widthMax * static_cast<float>(ranks))) - 1;
        if (index > lastIndex) {
            RankPassedCallback(index);
            lastIndex = index;
        }
        co_await EndOfNextFrame();
    }
    // The last step may overshoot the duration, so the exact end width is set here instead of
    // relying on the curve's final value.
    SetFillWidth(static_cast<float>(nextWidth));
    const int reached = _data ? _data->GetLastNearestRank(nextExp) : -1;
    // Catches a rank that rounding hid from the loop. With 3 ranks on a width of 1000, fame
    // exactly at rank 0's threshold gives width 333, and floor(0.999) - 1 is -1, although rank 0
    // has been reached.
    if (reached != lastIndex) {
        RankPassedCallback(reached);
    }
}

Routine VenueProgressBarController::AutoScrollRoutine(float delay) {
    if (_content) {
        // Dragging is blocked before the delay, not after it, so the player cannot move the list
        // just before it jumps to the start position.
        _content->SetScrollable(false);
    }
    co_await WaitSeconds(delay);
    const float start = static_cast<float>(std::max(_currentRewardIndex, 0) * _rankSpacing);
    const float end = static_cast<float>(_nextRewardIndex * _rankSpacing);
    SetListOffset(start);
    const float difference = end - start;
    float time = 0.0f;
    while (time < _autoScrollDuration) {
        time += Time::Delta();
        SetListOffset(start + _autoScrollCurve.Evaluate(time / _autoScrollDuration) * difference);
        co_await EndOfNextFrame();
    }
    // OnBackButton reads this flag to decide whether to save, so a run that starts and ends on the
    // same rank leaves it untouched.
    if (start != end) {
        _didScrollAnim = true;
    }
    SetListOffset(end);
    // From here on both indices agree, and a later ScrollToIndex has no distance left to cover.
    _currentRewardIndex = _nextRewardIndex;
    if (_content) {
        _content->SetScrollable(true);
    }
}

void VenueProgressBarController::UpdateBannerRank(int rankIndex) {
    // Turns away an index outside the list, including the -1 that stands for no rank, before the
    // strings are looked up.
    if (!_data || !HasIndex(_data->Bindings(), rankIndex)) {
        return;
    }
    const auto [element, numeral] = _data->GetRankStrings(rankIndex);
    if (_chapterRankRoman) {
        _chapterRankRoman->SetText(numeral);
    }
    const bool grand = rankIndex >= PlatinumPlusRankIndex;
    if (_platPlusCrown) {
        _platPlusCrown->SetActive(grand);
    }
    if (_defaultCrown) {
        _defaultCrown->SetActive(!grand);
    }
    if (!_chapterRank) {
        return;
    }
    // The element name is the key into the sprite map. If no sprite is stored under it, the image
    // is cleared, and the resize below is skipped because there is no sprite to take a size from.
    const auto found = _cellSprites->find(element);
    _chapterRank->SetSprite(found == _cellSprites->end() ? nullptr : found->second);
    if (_chapterRank->Sprite()) {
        _chapterRank->SetNativeSize();
    }
}

void VenueProgressBarController::RankPassedCallback(int rankIndex) {
    // ExpFillRoutine may pass -1 when the fame reached lies below the first rank, so the range is
    // checked here and not by the caller.
    if (rankIndex >= 0 && _data && rankIndex < _data->MaxIndex()) {
        _data->SetRankPassedClaimable(rankIndex);
    }
}

// The name of the loader's object becomes the key, so it has to equal the element name that
// UpdateBannerRank searches for.
void VenueProgressBarController::LoadSpriteReward(const Handle<AsyncRuntimeAssetLoader>& loader,
                                                  const Handle<Engine::Sprite>& sprite) {
    if (!loader) {
        return;
    }
    // The first sprite of a name stays.
    _cellSprites->emplace(loader->GetObject()->Name(), Ref<Engine::Sprite>(sprite));
}

void VenueProgressBarController::OnBackButton(const Ref<UIButtonClickEvent>& click) {
    Ref<IChapterDefinition> chapter;
    Ref<IChapterSaveData> chapterData;
    GameSessionUtility::GetAndInitializeChapter(_seasonKey, _chapterKey, chapter, chapterData);
    // Only a list that moved has something new to keep: the fame seen and the ranks reached on opening.
    if (_didScrollAnim) {
        // The task is not awaited, so dismissing the screen does not wait for the save to finish.
        static_cast<void>(GameSessionUtility::SaveToDiskAsync());
    }
    if (click && click->IsResolvable()) {
        // A resolvable click is resolved first, and the dismissal is raised from its callback;
        // other clicks dismiss at once.
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click, [this] { _onDismiss.Raise(); }));
        return;
    }
    _onDismiss.Raise();
}

// Replays the scroll and the fill between the two stored indices without delay. The fill runs from
// threshold to threshold, not from the actual fame figures.
void VenueProgressBarController::ScrollToIndex() {
    _autoScrollRoutine = StartRoutine(AutoScrollRoutine(0.0f));
    _expFillRoutine = StartRoutine(ExpFillRoutine(_data ? _data->GetExp(_currentRewardIndex) : 0,
                                                  _data ? _data->GetExp(_nextRewardIndex) : 0, 0.0f));
}

void VenueProgressBarController::TestFame() {
    SnapToExp(_testFame);
    if (_provider) {
        _provider->SetFame(_testFame);
    }
}

void VenueProgressBarController::OnCellShown(const UIGridLayoutEvent& /*e*/) {}

void VenueProgressBarController::OnCellHidden(const UIGridLayoutEvent& /*e*/) {}

} // namespace Quill::FW2
