#pragma once

#include "Engine/Core/Math.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelsPanel.h"
#include "FW2/Core/Save/Fwd.h"

#include <string>

namespace Quill::Engine {
class Image;
class LocalizedText;
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

class ChapterLevelListDataProvider;
class LevelListSceneOptions;
class VenueLevelDataSource;

/// The provider of the level list, whenever its chapter or its progress changes.
using ChapterLevelListStream = Observable<Handle<ChapterLevelListDataProvider>>;

/// The tab of one chapter above the level list: locked, open with its progress, or selected with its venue's name and
/// its grid of levels shown.
class VenueLevelsChapterTabs final : public VenueLevelsPanel {
public:
    static void Describe(TypeBuilder<VenueLevelsChapterTabs>& type);

    /// `chapterNumber` is the tab's position; the tab stands for the chapter one above it.
    void SetTabData(const Ref<IPlayerSaveData>& playerSave, const Ref<IGameConfig>& gameConfig,
                    const Handle<ChapterLevelListDataProvider>& chapterLevelProvider, int chapterNumber,
                    const Ref<LevelListSceneOptions>& options);
    void SetObservables(const ChapterLevelListStream& chapterProgressChanged,
                        const ChapterLevelListStream& chapterChanged);
    /// Whether the player has reached the chapter, or the list was opened on it; a tab that fails shows locked.
    bool TryGetChapter();
    void SetAsLockedTab();
    void SetAsUnlockedTab();
    void SetAsActiveTab();
    void InitializeChapter();
    void SetChapterProgress(float progress);

    bool IsLocked() const { return _locked; }
    bool IsSelected() const { return _selected; }
    const Handle<SceneObject>& ChapterGrid() const { return _chapterGrid; }
    const Handle<VenueLevelDataSource>& ChapterDataSource() const { return _chapterDataSource; }
    const std::string& ChapterKey() const { return _chapterKey; }
    int ChapterNumber() const { return _chapterNumber; }

private:
    void DisposeListeners() override;
    void OnChapterProgressChanged(const Handle<ChapterLevelListDataProvider>& provider);
    void OnChapterChanged(const Handle<ChapterLevelListDataProvider>& provider);
    void SetLook(bool locked, bool selected);

    Handle<Text> _progressText;
    Handle<LocalizedText> _chapterVenueName;
    Handle<SceneObject> _inactiveButton;
    Handle<SceneObject> _activeButton;
    Handle<Image> _unlockedIcon;
    Handle<SceneObject> _lockedIcon;
    Engine::Color _unlockedColor = Engine::Color::White();
    Engine::Color _lockedColor = Engine::Color::White();
    bool _locked = true;
    bool _selected = false;
    Subscription _venueChapterProgressChanged;
    Subscription _venueChapterChanged;
    Ref<IPlayerSaveData> _playerSave;
    Ref<IGameConfig> _gameConfig;
    Handle<ChapterLevelListDataProvider> _chapterLevelProvider;
    Handle<SceneObject> _chapterGrid;
    Handle<VenueLevelDataSource> _chapterDataSource;
    std::string _chapterKey;
    int _chapterNumber = 0;
    Ref<LevelListSceneOptions> _options;
};

} // namespace Quill::FW2
