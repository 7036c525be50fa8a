/*
 * Runs the strip of seasons on the chapter-select screen: it fills the grid, keeps the header in
 * step with the cells that appear, and moves the strip on springs. Opening the scene stores a
 * season key and builds the list of divider cell indices, and OnOpenFeedbacksPlayed later turns
 * that key into a jump. Cell events and jumps both write _currentIndex, from which
 * SetTargetIndices derives the neighbours that the skip methods use. A spring motion holds control
 * of the scrollable from its start until it completes or, for a jump, is stopped.
 */
#include "FW2/Core/Hub/ChapterSelect/ChapterSelectScrollerController.h"

#include "Engine/Async/Wait.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Graphics/Sprites/Sprite.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "FW2/Core/AppServices/Screens/ListSceneControllers.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Hub/ChapterSelect/ChapterSelectCells.h"
#include "FW2/Core/Hub/ChapterSelect/ChapterSelectDataProvider.h"
#include "FW2/Core/Hub/ChapterSelect/ChapterSelectDataSource.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/AssetManagement/RuntimeAssetLoader.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellDataProvider.h"
#include "Trellis/GameSkeleton/UI/Cells/UIGridSectionLayoutController.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIAnimationDynamics.h"

#include <string_view>

namespace Quill::FW2 {

QUILL_REGISTER(ChapterSelectView, AdditiveCanvasView);
QUILL_REGISTER(ChapterSelectScrollable, UIScrollable);
QUILL_REGISTER(ChapterSelectScrollerController, BaseBehaviour);

namespace {

/// The season the screen opens on when it is given none.
constexpr std::string_view FirstSeasonKey = "s01";

// Tells dividers by the reuse identifier of the cell's container. A null node or a node without a
// cell counts as no divider, so callers may pass an event's node unchecked.
bool IsSeasonDivider(const Ref<UIGridCell>& node) {
    return node && node->cell &&
           node->cell->ContainerReuseIdentifier() == ChapterSelectSeasonDividerCell::ReuseIdentifier;
}

} // namespace

void ChapterSelectScrollable::Describe(TypeBuilder<ChapterSelectScrollable>& type) {
    type.Field<&ChapterSelectScrollable::_scrollSpringMass>("scrollSpringMass")
        .Field<&ChapterSelectScrollable::_scrollSpringStiffness>("scrollSpringStiffness")
        .Field<&ChapterSelectScrollable::_scrollSpringDampingRatio>("scrollSpringDampingRatio")
        .Field<&ChapterSelectScrollable::_scrollThreshold>("scrollThreshold");
}

float ChapterSelectScrollable::GetTime() const {
    return Time::Unscaled();
}

// Springs the content offset from where it stands to the centre of the rectangle. A new call
// replaces a motion still under way, starting from the offset that one had reached.
void ChapterSelectScrollable::ScrollRectToVisible(const Rect& rect, const Action<>& /*completion*/) {
    std::exchange(_scrollRoutine, {}).Stop();
    OnControlGrabbedBy(this);
    // A rectangle with its minimum at (100, 0), 40 wide and 20 high, gives a rest offset of (120,
    // 10).
    const Vec2 rest(rect.Min().x + rect.Width() / 2.0f, rect.Min().y + rect.Height() / 2.0f);
    const Handle<ChapterSelectScrollable> self = this;
    const auto step = [this](Vec2 value, Vec2 /*velocity*/) { SetContentOffset(value); };
    // The last value is written too, so the strip ends on the spring's final position. Emptying
    // the handle makes IsScrolling turn false before control is released.
    const auto completed = [this](Vec2 value, Vec2 /*velocity*/) {
        SetContentOffset(value);
        _scrollRoutine = {};
        OnControlReleasedBy(this);
    };
    const UISpring spring{_scrollSpringMass, _scrollSpringStiffness, _scrollSpringDampingRatio};
    // The spring starts with no velocity. Its callbacks capture a raw this and so go through
    // WhileAlive, while the clock tests its own handle and falls back to the global unscaled time.
    _scrollRoutine = StartRoutine(UIAnimationDynamics::SpringRoutine2D(
        spring, ContentOffset(), Vec2(0.0f), _scrollThreshold, rest,
        [self] { return self ? self->GetTime() : Time::Unscaled(); }, WhileAlive(this, step),
        WhileAlive(this, completed)));
}

void ChapterSelectScrollerController::Describe(TypeBuilder<ChapterSelectScrollerController>& type) {
    type.Field<&ChapterSelectScrollerController::_seasonLabel>("seasonLabel")
        .Field<&ChapterSelectScrollerController::_seasonNames>("seasonNames")
        .Field<&ChapterSelectScrollerController::_seasonHeaderPadding>("seasonHeaderPadding")
        .Field<&ChapterSelectScrollerController::_provider>("provider")
        .Field<&ChapterSelectScrollerController::_data>("data")
        .Field<&ChapterSelectScrollerController::_gridData>("gridData")
        .Field<&ChapterSelectScrollerController::_content>("content")
        .Field<&ChapterSelectScrollerController::_grid>("grid")
        .Field<&ChapterSelectScrollerController::_jumpSpringMass>("jumpSpringMass")
        .Field<&ChapterSelectScrollerController::_jumpSpringStiffness>("jumpSpringStiffness")
        .Field<&ChapterSelectScrollerController::_jumpSpringDampingRatio>("jumpSpringDampingRatio")
        .Field<&ChapterSelectScrollerController::_jumpThreshold>("jumpThreshold")
        .Field<&ChapterSelectScrollerController::_onDismiss>("onDismiss")
        .Field<&ChapterSelectScrollerController::_onFirstTargetCellShown>("onFirstTargetCellShown")
        .Field<&ChapterSelectScrollerController::_onFirstTargetCellHidden>("onFirstTargetCellHidden")
        .Field<&ChapterSelectScrollerController::_onLastTargetCellShown>("onLastTargetCellShown")
        .Field<&ChapterSelectScrollerController::_onLastTargetCellHidden>("onLastTargetCellHidden")
        .Field<&ChapterSelectScrollerController::_targetCellIndices>("targetCellIndices")
        .Field<&ChapterSelectScrollerController::_nextSeasonIndex>("nextSeasonIndex")
        .Field<&ChapterSelectScrollerController::_prevSeasonIndex>("prevSeasonIndex")
        .Field<&ChapterSelectScrollerController::_currentIndex>("currentIndex")
        .Method<&ChapterSelectScrollerController::OnGameSceneInitialized>("OnGameSceneInitialized")
        .Method<&ChapterSelectScrollerController::OnCellShown>("OnCellShown")
        .Method<&ChapterSelectScrollerController::OnCellHidden>("OnCellHidden")
        .Method<&ChapterSelectScrollerController::OnOpenFeedbacksPlayed>("OnOpenFeedbacksPlayed")
        .Method<&ChapterSelectScrollerController::SkipToNextSeason>("SkipToNextSeason")
        .Method<&ChapterSelectScrollerController::SkipToPreviousSeason>("SkipToPreviousSeason")
        .Method<&ChapterSelectScrollerController::SkipToSeason>("SkipToSeason")
        .Method<&ChapterSelectScrollerController::JumpToSeason>("JumpToSeason")
        .Method<&ChapterSelectScrollerController::StopJumping>("StopJumping")
        .Method<&ChapterSelectScrollerController::GrabControl>("GrabControl")
        .Method<&ChapterSelectScrollerController::ReleaseControl>("ReleaseControl")
        .Method<&ChapterSelectScrollerController::OnBackButton>("OnBackButton")
        .Method<&ChapterSelectScrollerController::ResolveClicks>("ResolveClicks")
        .Method<&ChapterSelectScrollerController::OnRankSpritePreloaded>("OnRankSpritePreloaded");
}

// Falls back to the first season when the controller is of another kind, carries no options, or
// has options that name no season.
void ChapterSelectScrollerController::OnGameSceneInitialized(const Handle<GameSceneController>& controller) {
    _gameSceneController = controller;
    Ref<ChapterSelectSceneOptions> options;
    const Handle<ChapterSelectSceneController> chapterSelect = controller.As<ChapterSelectSceneController>();
    if (chapterSelect && chapterSelect->TryGetChapterSelectOptions(options) && options && options->Season()) {
        Initialize(options->Season()->Key());
        return;
    }
    Initialize(std::string(FirstSeasonKey));
}

// Only remembers the season to open on; the strip does not move here. Each step feeds the next:
// the provider is set up before its data is injected, the data sets the grid's constraint count
// before the cells are reindexed, and the dividers are collected last from the finished cells.
void ChapterSelectScrollerController::Initialize(const std::string& seasonKey) {
    _seasonKey = seasonKey;
    if (_provider) {
        _provider->Initialize();
    }
    if (_provider && _data) {
        // The data source gets the same sprite holder that OnRankSpritePreloaded fills, not a copy
        // of its contents.
        _data->InjectSaveData(_provider->GetChapterSelectData(true), _cellSprites);
    }
    if (_grid && _data) {
        _grid->SetConstraintCount(_data->MaxIndex());
    }
    if (_gridData) {
        _gridData->ReindexCells();
    }
    PopulateTargetIndices();
    SetTargetIndices();
    // The header starts on the first name and stays there until a shown cell selects another.
    UpdateSeasonHeaderText(0);
}

// Rebuilds the list of divider cell indices from the grid, in cell order. A divider's position in
// this list doubles as the position of its season's name in _seasonNames.
void ChapterSelectScrollerController::PopulateTargetIndices() {
    _targetCellIndices.clear();
    if (!_grid) {
        return;
    }
    for (const Ref<UIGridCell>& node : _grid->Cells()) {
        if (IsSeasonDivider(node)) {
            _targetCellIndices.push_back(node->cellIndex);
        }
    }
}

// Finds the nearest dividers on both sides of _currentIndex. With targets 0, 9 and 20 and the
// current index at 9, the previous is 0 and the next is 20, since a target equal to the current
// index counts for neither side. A side without a target keeps the value it had.
void ChapterSelectScrollerController::SetTargetIndices() {
    for (const int target : _targetCellIndices) {
        if (target < _currentIndex) {
            _prevSeasonIndex = target;
        } else if (target > _currentIndex) {
            _nextSeasonIndex = target;
            // The first target above the current index is the nearest one only because the list
            // ascends. Without the break, a later divider would overwrite it.
            break;
        }
    }
    Log::Info("New target indices: PreviousIndex(" + std::to_string(_prevSeasonIndex) + ") NextIndex(" +
              std::to_string(_nextSeasonIndex) + ")");
}

void ChapterSelectScrollerController::UpdateSeasonHeaderText(int seasonNumber) {
    if (!_seasonLabel || seasonNumber < 0 || seasonNumber >= static_cast<int>(_seasonNames.size())) {
        return;
    }
    _seasonLabel->SetStringReference(_seasonNames[seasonNumber]);
}

// Gives 0 without a grid, so JumpToSeason turns down any index before it touches the grid.
int ChapterSelectScrollerController::CellCount() const {
    return _grid ? static_cast<int>(_grid->Cells().size()) : 0;
}

// Takes the cell shown last as the current one, whichever way the strip moves, then updates the
// header. Only a divider goes on to raise events and renew the skip targets.
void ChapterSelectScrollerController::OnCellShown(const UIGridLayoutEvent& event) {
    if (!event.node) {
        return;
    }
    const int cellIndex = event.node->cellIndex;
    _currentIndex = cellIndex;
    if (_targetCellIndices.empty()) {
        return;
    }
    const int targets = static_cast<int>(_targetCellIndices.size());
    for (int position = 0; position < targets; ++position) {
        const int start = _targetCellIndices[position];
        // The last season has no divider after it, so it runs to the end of the strip.
        const int end = position + 1 < targets ? _targetCellIndices[position + 1] : CellCount();
        // The padding trims both ends of a season, so that the header does not flip right at a
        // divider. A season too short to lose both ends is used untrimmed: with a padding of 2, a
        // length of 5 is trimmed but a length of 4 is not.
        const int padding = 2 * _seasonHeaderPadding < end - start ? _seasonHeaderPadding : 0;
        // With targets 0 and 10, 25 cells and a padding of 2, cells 2 to 8 select the first name
        // and 12 to 23 the second, while 9 to 11 leave the header alone. Without padding, cell 10
        // fits both ranges, and the later season wins because the loop goes on.
        if (start + padding <= cellIndex && cellIndex <= end - padding) {
            UpdateSeasonHeaderText(position);
        }
    }
    if (!IsSeasonDivider(event.node)) {
        return;
    }
    // When the strip has a single divider it is both first and last, and only the first-target
    // event is raised.
    if (cellIndex == _targetCellIndices.front()) {
        _onFirstTargetCellShown.Raise();
    } else if (cellIndex == _targetCellIndices.back()) {
        _onLastTargetCellShown.Raise();
    }
    SetTargetIndices();
}

void ChapterSelectScrollerController::OnCellHidden(const UIGridLayoutEvent& event) {
    if (_targetCellIndices.empty() || !IsSeasonDivider(event.node)) {
        return;
    }
    const int cellIndex = event.node->cellIndex;
    if (cellIndex == _targetCellIndices.front()) {
        // Raised whichever way the first divider leaves the view, unlike the event for the last
        // one below.
        _onFirstTargetCellHidden.Raise();
    } else if (cellIndex == _targetCellIndices.back() && cellIndex > _currentIndex) {
        _onLastTargetCellHidden.Raise();
    }
    SetTargetIndices();
}

// Does nothing for the first season, where the strip already starts. Otherwise it counts the
// dividers among the bindings up to the wanted season and uses that count to look up the grid
// cell.
void ChapterSelectScrollerController::OnOpenFeedbacksPlayed() {
    if (_seasonKey == FirstSeasonKey || !_data) {
        return;
    }
    // The n-th divider of the strip opens the n-th season.
    int seasonPosition = 0;
    for (const Ref<ChapterSelectBinding>& binding : _data->Bindings()) {
        if (!binding->IsSeasonDivider()) {
            continue;
        }
        if (binding->SeasonDefinition() && binding->SeasonDefinition()->Key() == _seasonKey) {
            // The count comes from the bindings and the list from the grid, so it is checked
            // against the list's size. With targets 0, 9 and 20, a season found at position 2
            // jumps to cell 20.
            if (seasonPosition < static_cast<int>(_targetCellIndices.size())) {
                JumpToSeason(_targetCellIndices[seasonPosition]);
            }
            return;
        }
        ++seasonPosition;
    }
}

void ChapterSelectScrollerController::SkipToSeason(CellJumpDirection direction) {
    JumpToSeason(direction == CellJumpDirection::Next ? _nextSeasonIndex : _prevSeasonIndex);
}

void ChapterSelectScrollerController::JumpToSeason(int targetIndex) {
    if (targetIndex < 0 || targetIndex >= CellCount()) {
        return;
    }
    StartJumping(_grid->Cells()[targetIndex]);
    // Set at once rather than on arrival, so a second skip during the motion starts from the new
    // season, unless a cell shown on the way has changed the index again.
    _currentIndex = targetIndex;
    SetTargetIndices();
}

void ChapterSelectScrollerController::StartJumping(const Ref<UIGridCell>& cell) {
    if (!_content || !cell) {
        return;
    }
    // Ends an earlier jump first, which also releases its hold, so that each grab has one matching
    // release.
    StopJumping();
    _isJumping = true;
    GrabControl(_content);
    Log::Info("starting jump.");
    // The content moves against the cell's position, hence the negative signs. A cell 200 wide at
    // x 1000 gives 100 - 1000 = -900, half a cell width short of the full shift.
    const Vec2 rest(cell->cellSize.x / 2.0f - cell->cellPosition.x, -cell->cellPosition.y);
    const Handle<ChapterSelectScrollerController> self = this;
    const auto step = [this](Vec2 value, Vec2 /*velocity*/) { _content->SetContentOffset(value); };
    // Does the clean-up of StopJumping itself, without stopping the routine, which has run to its
    // end at this point.
    const auto completed = [this](Vec2 value, Vec2 /*velocity*/) {
        _content->SetContentOffset(value);
        _jumpRoutine = {};
        _isJumping = false;
        ReleaseControl(_content);
    };
    const UISpring spring{_jumpSpringMass, _jumpSpringStiffness, _jumpSpringDampingRatio};
    _jumpRoutine = StartRoutine(UIAnimationDynamics::SpringRoutine2D(
        spring, _content->ContentOffset(), Vec2(0.0f), _jumpThreshold, rest,
        [self] { return self ? self->GetTime() : Time::Unscaled(); }, WhileAlive(this, step),
        WhileAlive(this, completed)));
}

// Leaves the strip at the offset it has reached. The early return keeps control from being
// released when no jump has taken it.
void ChapterSelectScrollerController::StopJumping() {
    if (!_isJumping) {
        return;
    }
    std::exchange(_jumpRoutine, {}).Stop();
    _isJumping = false;
    ReleaseControl(_content);
}

void ChapterSelectScrollerController::GrabControl(const Handle<UIScrollable>& content) {
    if (content) {
        content->OnControlGrabbedBy(this);
    }
}

void ChapterSelectScrollerController::ReleaseControl(const Handle<UIScrollable>& content) {
    if (content) {
        content->OnControlReleasedBy(this);
    }
}

// A resolvable click is settled by a routine that gets the dismissal as its callback. A missing or
// unresolvable click dismisses the screen straight away.
void ChapterSelectScrollerController::OnBackButton(const Ref<UIButtonClickEvent>& click) {
    if (click && click->IsResolvable()) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click, [this] { _onDismiss.Raise(); }));
        return;
    }
    _onDismiss.Raise();
}

void ChapterSelectScrollerController::ResolveClicks(const Ref<UIButtonClickEvent>& click) {
    StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
}

// Files the sprite under the name of the loader's object, so a later sprite with the same name
// replaces the earlier one.
void ChapterSelectScrollerController::OnRankSpritePreloaded(const Handle<AsyncRuntimeAssetLoader>& loader,
                                                            const Handle<Engine::Sprite>& sprite) {
    if (!loader || !sprite) {
        return;
    }
    _cellSprites->sprites[loader->GetObject()->Name()] = Ref<Engine::Sprite>(sprite);
}

// Unscaled time keeps the spring running at its normal speed while game time is slowed or paused.
float ChapterSelectScrollerController::GetTime() const {
    return Time::Unscaled();
}

} // namespace Quill::FW2
