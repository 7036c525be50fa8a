#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Core/Enum.h"
#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/Hub/ChapterSelect/ChapterSelectData.h"
#include "FW2/Core/Widgets/Cells/ILayoutCellEvents.h"
#include "FW2/Core/Widgets/Windows/AdditiveViews.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollable.h"

#include <string>
#include <vector>

namespace Quill::Engine {
class LocalizedText;
}

namespace Quill::Trellis {
class AsyncRuntimeAssetLoader;
class GameSceneController;
class UICellDataProvider;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class ChapterSelectDataProvider;
class ChapterSelectDataSource;

/// The root view of the chapter-select screen.
class ChapterSelectView final : public AdditiveCanvasView {};

/// The scrollable strip of the chapter-select screen, which brings a rectangle into view on a damped spring.
class ChapterSelectScrollable final : public UIScrollable {
public:
    static void Describe(TypeBuilder<ChapterSelectScrollable>& type);

    /// Moves the rectangle's centre to the content offset; `completion` is not called.
    void ScrollRectToVisible(const Rect& rect, const Action<>& completion = {}) override;
    virtual float GetTime() const;

    bool IsScrolling() const { return _scrollRoutine.IsRunning(); }

private:
    float _scrollSpringMass = 1.0f;
    float _scrollSpringStiffness = 100.0f;
    float _scrollSpringDampingRatio = 1.0f;
    float _scrollThreshold = 0.1f;
    RoutineHandle _scrollRoutine;
};

/// Builds the chapter-select strip when its screen opens, names in its header the season under view, jumps from
/// season to season on a damped spring, tells content when the first or last season comes into view or leaves it,
/// and closes the screen on its back button.
class ChapterSelectScrollerController final : public BaseBehaviour,
                                              public virtual ILayoutCellEvents,
                                              public virtual IUIResolver {
public:
    enum class CellJumpDirection { Next = 0, Previous = 1 };

    static void Describe(TypeBuilder<ChapterSelectScrollerController>& type);

    void OnGameSceneInitialized(const Handle<GameSceneController>& controller);
    void Initialize(const std::string& seasonKey);
    void OnCellShown(const UIGridLayoutEvent& event) override;
    void OnCellHidden(const UIGridLayoutEvent& event) override;
    /// Moves the strip to the season that the screen was opened on.
    void OnOpenFeedbacksPlayed();
    void SkipToNextSeason() { SkipToSeason(CellJumpDirection::Next); }
    void SkipToPreviousSeason() { SkipToSeason(CellJumpDirection::Previous); }
    void SkipToSeason(CellJumpDirection direction);
    /// Does nothing for an index outside the strip's cells.
    void JumpToSeason(int targetIndex);
    void StartJumping(const Ref<UIGridCell>& cell);
    virtual void StopJumping();
    void GrabControl(const Handle<UIScrollable>& content);
    void ReleaseControl(const Handle<UIScrollable>& content);
    void OnBackButton(const Ref<UIButtonClickEvent>& click);
    void ResolveClicks(const Ref<UIButtonClickEvent>& click);
    void OnRankSpritePreloaded(const Handle<AsyncRuntimeAssetLoader>& loader, const Handle<Engine::Sprite>& sprite);
    float GetTime() const;

    void SetTargetIndices();
    /// Leaves the header as it is for a season without a name.
    void UpdateSeasonHeaderText(int seasonNumber);

    const std::string& SeasonKey() const { return _seasonKey; }
    const std::vector<int>& TargetCellIndices() const { return _targetCellIndices; }
    int NextSeasonIndex() const { return _nextSeasonIndex; }
    int PrevSeasonIndex() const { return _prevSeasonIndex; }
    int CurrentIndex() const { return _currentIndex; }
    bool IsJumping() const { return _isJumping; }
    const Ref<ChapterSelectSprites>& CellSprites() const { return _cellSprites; }

private:
    void PopulateTargetIndices();
    int CellCount() const;

    Handle<LocalizedText> _seasonLabel;
    std::vector<LocalizedString> _seasonNames;
    int _seasonHeaderPadding = 0;
    Ref<ChapterSelectSprites> _cellSprites = New<ChapterSelectSprites>();
    Handle<ChapterSelectDataProvider> _provider;
    Handle<ChapterSelectDataSource> _data;
    Handle<UICellDataProvider> _gridData;
    Handle<UIScrollable> _content;
    Handle<UIGridSectionLayoutController> _grid;
    float _jumpSpringMass = 1.0f;
    float _jumpSpringStiffness = 100.0f;
    float _jumpSpringDampingRatio = 1.0f;
    float _jumpThreshold = 0.1f;
    Event<> _onDismiss;
    Event<> _onFirstTargetCellShown;
    Event<> _onFirstTargetCellHidden;
    Event<> _onLastTargetCellShown;
    Event<> _onLastTargetCellHidden;
    Handle<GameSceneController> _gameSceneController;
    std::string _seasonKey;
    RoutineHandle _jumpRoutine;
    bool _isJumping = false;
    std::vector<int> _targetCellIndices;
    int _nextSeasonIndex = 0;
    int _prevSeasonIndex = 0;
    int _currentIndex = 0;
};

QUILL_ENUM(ChapterSelectScrollerController::CellJumpDirection, Next, Previous);

} // namespace Quill::FW2
