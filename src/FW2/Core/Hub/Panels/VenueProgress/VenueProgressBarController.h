#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Core/Curve.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Hub/Panels/VenueProgress/VenueProgressDataSource.h"
#include "FW2/Core/Widgets/Cells/ILayoutCellEvents.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

#include <string>

namespace Quill::Engine {
class Image;
class Text;
} // namespace Quill::Engine

namespace Quill::Trellis {
class AsyncRuntimeAssetLoader;
class GameSceneController;
class UICellDataProvider;
class UIGridSectionLayoutController;
class UIScrollable;
class UIScroller;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class RankListDataProvider;

/// The fame bar of the venue progress screen. It opens at the fame the player saw last, then fills to the venue's
/// fame, marks every rank that it passes claimable in the list above, and scrolls the list from the last seen rank to
/// the one now reached. Its banner shows the venue's name and the emblem and numeral of the player's rank.
class VenueProgressBarController final : public BaseBehaviour, public ILayoutCellEvents, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<VenueProgressBarController>& type);

    VenueProgressBarController();

    /// Without options it shows season "s01", chapter "c01".
    void OnGameSceneLoadedWithOptions(const Ref<VenueProgressSceneOptions>& options);
    void Initialize(const std::string& seasonKey, const std::string& chapterKey);
    /// The bar's fraction at that fame: a column per rank, filling over one rank's spacing between thresholds.
    float ExpToProgress(int fame) const;
    void SnapToExp(int fame);
    void SetInitialExp();
    void AnimateToNewExp();
    void UpdateBannerRank(int rankIndex);
    void RankPassedCallback(int rankIndex);
    void LoadSpriteReward(const Handle<AsyncRuntimeAssetLoader>& loader, const Handle<Engine::Sprite>& sprite);
    void OnBackButton(const Ref<UIButtonClickEvent>& click);
    void ScrollToIndex();
    /// For trying the bar out by hand: shows and sets the venue's fame to `_testFame`.
    void TestFame();
    void OnCellShown(const UIGridLayoutEvent& e) override;
    void OnCellHidden(const UIGridLayoutEvent& e) override;

    const Handle<VenueProgressDataSource>& Data() const { return _data; }
    const RankSpriteMap& CellSprites() const { return _cellSprites; }
    int CurrentRewardIndex() const { return _currentRewardIndex; }
    int NextRewardIndex() const { return _nextRewardIndex; }
    bool DidScrollAnim() const { return _didScrollAnim; }
    int RankSpacing() const { return _rankSpacing; }

private:
    float BarWidth() const;
    void SetFillWidth(float width);
    void SetListOffset(float offset);
    Routine AutoScrollRoutine(float delay);
    Routine ExpFillRoutine(int currentExp, int nextExp, float delay);

    Handle<RankListDataProvider> _provider;
    Handle<VenueProgressDataSource> _data;
    Handle<UICellDataProvider> _gridData;
    Handle<UIScroller> _scroller;
    Handle<UIScrollable> _content;
    Handle<SceneObject> _defaultCrown;
    Handle<SceneObject> _platPlusCrown;
    Handle<UIGridSectionLayoutController> _grid;
    Handle<RectTransform> _barBase;
    Handle<RectTransform> _barFill;
    Handle<Text> _chapterName;
    Handle<Text> _chapterRankRoman;
    Handle<Image> _chapterRank;
    Handle<Text> _fameCurrent;
    float _autoScrollDuration = 1.0f;
    Curve _autoScrollCurve = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    RoutineHandle _autoScrollRoutine;
    float _expFillDuration = 1.0f;
    Curve _expFillCurve = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    RoutineHandle _expFillRoutine;
    RankSpriteMap _cellSprites;
    int _currentRewardIndex = -1;
    int _nextRewardIndex = 0;
    int _testFame = 0;
    Event<> _onDismiss;
    bool _didScrollAnim = false;
    Handle<GameSceneController> _gameSceneController;
    std::string _seasonKey;
    std::string _chapterKey;
    int _rankSpacing = 0;
};

} // namespace Quill::FW2
