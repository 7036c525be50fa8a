#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/ISceneOptions.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Economy/Tips/TipConfig.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneInstance.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quill::FW2 {

class IResolvablePlayerSaveDataConflict;
class ISaveSlotSelectionResponder;

/// The tips that any loading screen may show.
std::vector<Ref<ITipDefinition>> GetGlobalTips();

/// The options of one screen, which travel under `Self::ParamKey`.
template <class Self, class Base = ISceneOptions>
class SceneOptionsOf : public Base {
public:
    using Base::Base;

    std::string GameSceneParamsKey() const override { return std::string(Self::ParamKey); }
};

/// What a screen about one season is told.
class SeasonSceneOptions : public ISceneOptions {
public:
    explicit SeasonSceneOptions(Ref<ISeasonDefinition> season = nullptr) : _season(std::move(season)) {}

    const Ref<ISeasonDefinition>& Season() const { return _season; }
    void SetSeason(const Ref<ISeasonDefinition>& season) { _season = season; }

private:
    Ref<ISeasonDefinition> _season;
};

/// The same, with the coin that the screen shows.
class SeasonCoinSceneOptions : public SeasonSceneOptions {
public:
    explicit SeasonCoinSceneOptions(Ref<ISeasonDefinition> season = nullptr, Ref<ICoinDefinition> coin = nullptr)
        : SeasonSceneOptions(std::move(season)), _coin(std::move(coin)) {}

    const Ref<ICoinDefinition>& Coin() const { return _coin; }
    void SetCoin(const Ref<ICoinDefinition>& coin) { _coin = coin; }

private:
    Ref<ICoinDefinition> _coin;
};

/// What a screen about one chapter is told.
class ChapterSceneOptions : public SeasonSceneOptions {
public:
    explicit ChapterSceneOptions(Ref<ISeasonDefinition> season = nullptr, Ref<IChapterDefinition> chapter = nullptr)
        : SeasonSceneOptions(std::move(season)), _chapter(std::move(chapter)) {}

    const Ref<IChapterDefinition>& Chapter() const { return _chapter; }
    void SetChapter(const Ref<IChapterDefinition>& chapter) { _chapter = chapter; }

private:
    Ref<IChapterDefinition> _chapter;
};

/// What a screen about one variant of a level is told.
class LevelSceneOptions : public ChapterSceneOptions {
public:
    explicit LevelSceneOptions(Ref<ISeasonDefinition> season = nullptr, Ref<IChapterDefinition> chapter = nullptr,
                               Ref<ILevelDefinition> level = nullptr, Ref<ILevelVariant> levelVariant = nullptr)
        : ChapterSceneOptions(std::move(season), std::move(chapter)),
          _level(std::move(level)),
          _levelVariant(std::move(levelVariant)) {}

    const Ref<ILevelDefinition>& Level() const { return _level; }
    void SetLevel(const Ref<ILevelDefinition>& level) { _level = level; }
    const Ref<ILevelVariant>& LevelVariant() const { return _levelVariant; }
    void SetLevelVariant(const Ref<ILevelVariant>& levelVariant) { _levelVariant = levelVariant; }

private:
    Ref<ILevelDefinition> _level;
    Ref<ILevelVariant> _levelVariant;
};

/// For the notice that the cloud refused a save.
class AppleCloudSaveFailedSceneOptions final : public SceneOptionsOf<AppleCloudSaveFailedSceneOptions> {
public:
    static constexpr std::string_view ParamKey = "apple_cloud_save_failed_options";
};

/// The season whose chapters are shown.
class ChapterSelectSceneOptions final : public SceneOptionsOf<ChapterSelectSceneOptions, SeasonSceneOptions> {
public:
    static constexpr std::string_view ParamKey = "chapter_select_options";

    using SceneOptionsOf::SceneOptionsOf;
};

/// For the roster of patrons and workers.
class CharacterListSceneOptions final : public SceneOptionsOf<CharacterListSceneOptions, SeasonCoinSceneOptions> {
public:
    static constexpr std::string_view ParamKey = "character_list_options";

    using SceneOptionsOf::SceneOptionsOf;
};

/// The two versions of a save that the player must choose between.
class CloudSyncConflictSceneOptions final : public SceneOptionsOf<CloudSyncConflictSceneOptions> {
public:
    static constexpr std::string_view ParamKey = "cloud_sync_conflict_options";

    const Ref<IResolvablePlayerSaveDataConflict>& Conflict() const { return _conflict; }
    void SetConflict(const Ref<IResolvablePlayerSaveDataConflict>& conflict) { _conflict = conflict; }

private:
    Ref<IResolvablePlayerSaveDataConflict> _conflict;
};

/// The camera that the daily-login pop-up is drawn with.
class DailyLoginSceneOptions final : public SceneOptionsOf<DailyLoginSceneOptions> {
public:
    static constexpr std::string_view ParamKey = "dailylogin_options";

    static void Describe(TypeBuilder<DailyLoginSceneOptions>& type);

    const Handle<Engine::Camera>& Camera() const { return _camera; }
    void SetCamera(const Handle<Engine::Camera>& camera) { _camera = camera; }

private:
    Handle<Engine::Camera> _camera;
};

/// The story scene to play before or after a level.
class DialogueSceneOptions final : public SceneOptionsOf<DialogueSceneOptions, LevelSceneOptions> {
public:
    static constexpr std::string_view ParamKey = "dialogue_options";

    using SceneOptionsOf::SceneOptionsOf;

    const Ref<IStorySceneDefinition>& StorySceneDefinition() const { return _storyScene; }
    void SetStorySceneDefinition(const Ref<IStorySceneDefinition>& storyScene) { _storyScene = storyScene; }

private:
    Ref<IStorySceneDefinition> _storyScene;
};

/// For the list of levels. Opened from the overworld, it has no chapter.
class LevelListSceneOptions final : public SceneOptionsOf<LevelListSceneOptions, ChapterSceneOptions> {
public:
    static constexpr std::string_view ParamKey = "level_list_options";

    using SceneOptionsOf::SceneOptionsOf;
};

/// The section that the market opens on.
class MarketSceneOptions final : public SceneOptionsOf<MarketSceneOptions> {
public:
    static constexpr std::string_view ParamKey = "market_options";

    static void Describe(TypeBuilder<MarketSceneOptions>& type);

    const std::string& FocusedSection() const { return _focusedSection; }
    void SetFocusedSection(std::string section) { _focusedSection = std::move(section); }

private:
    std::string _focusedSection = "gems";
};

/// The season whose map is shown. Content names it by key, as the map's options when it is opened with none; the
/// key is looked up once the options are read.
class OverworldSceneOptions final : public SceneOptionsOf<OverworldSceneOptions, SeasonSceneOptions>,
                                    public IGameTipsProvider {
public:
    static constexpr std::string_view ParamKey = "overworld_options";

    static void Describe(TypeBuilder<OverworldSceneOptions>& type);

    using SceneOptionsOf::SceneOptionsOf;

    std::vector<Ref<ITipDefinition>> GetValidGameTips() const override;

private:
    void FindSeason();

    std::string _seasonKey;
};

/// For hosting a party.
class PartyHostSceneOptions final : public SceneOptionsOf<PartyHostSceneOptions, SeasonCoinSceneOptions> {
public:
    static constexpr std::string_view ParamKey = "party_host_options";

    using SceneOptionsOf::SceneOptionsOf;
};

/// For the player's profile.
class ProfileSceneOptions final : public SceneOptionsOf<ProfileSceneOptions> {
public:
    static constexpr std::string_view ParamKey = "profile_options";
};

/// Who is told that the player has started, continued or loaded a game.
class SaveSlotSelectionSceneOptions final : public SceneOptionsOf<SaveSlotSelectionSceneOptions> {
public:
    static constexpr std::string_view ParamKey = "save_slot_selection_options";

    const Handle<ISaveSlotSelectionResponder>& Responder() const { return _responder; }
    void SetResponder(const Handle<ISaveSlotSelectionResponder>& responder) { _responder = responder; }

private:
    Handle<ISaveSlotSelectionResponder> _responder;
};

enum class SettingsTabFlags { None = 0, Game = 1, System = 2, All = 3 };
QUILL_ENUM(SettingsTabFlags, None, Game, System, All);
QUILL_FLAGS(SettingsTabFlags);

enum class SettingsSource { Unspecified, Game, Title };
QUILL_ENUM(SettingsSource, Unspecified, Game, Title);

/// Which tabs the settings window has, and where it was opened from.
class SettingsSceneOptions final : public SceneOptionsOf<SettingsSceneOptions> {
public:
    static constexpr std::string_view ParamKey = "settings_options";

    static void Describe(TypeBuilder<SettingsSceneOptions>& type);

    SettingsTabFlags Tabs() const { return _tabs; }
    void SetTabs(SettingsTabFlags tabs) { _tabs = tabs; }
    SettingsSource Source() const { return _source; }
    void SetSource(SettingsSource source) { _source = source; }
    bool DismissOnClose() const { return _dismissOnClose; }
    void SetDismissOnClose(bool dismisses) { _dismissOnClose = dismisses; }

private:
    SettingsTabFlags _tabs = SettingsTabFlags::None;
    SettingsSource _source = SettingsSource::Unspecified;
    bool _dismissOnClose = false;
};

/// The chapter whose tools can be upgraded.
class ShopUpgradeUISceneOptions final : public SceneOptionsOf<ShopUpgradeUISceneOptions, ChapterSceneOptions> {
public:
    static constexpr std::string_view ParamKey = "shop_upgrade_ui_options";

    using SceneOptionsOf::SceneOptionsOf;

    static void Describe(TypeBuilder<ShopUpgradeUISceneOptions>& type);

    bool BypassUnlockRequirements() const { return _bypassUnlockRequirements; }
    void SetBypassUnlockRequirements(bool bypasses) { _bypassUnlockRequirements = bypasses; }

private:
    bool _bypassUnlockRequirements = false;
};

/// The chapter whose workers are chosen.
class SummonWorkerSceneOptions final : public SceneOptionsOf<SummonWorkerSceneOptions, ChapterSceneOptions> {
public:
    static constexpr std::string_view ParamKey = "summon_workers_options";

    using SceneOptionsOf::SceneOptionsOf;
};

/// The tutorial to run, and how.
class TutorialSceneControllerOptions final : public SceneOptionsOf<TutorialSceneControllerOptions> {
public:
    static constexpr std::string_view ParamKey = "tutorial_scene_options";

    static void Describe(TypeBuilder<TutorialSceneControllerOptions>& type);

    const Ref<ITutorialSequenceDefinition>& TutorialSequenceDefinition() const { return _tutorialSequence; }
    void SetTutorialSequenceDefinition(const Ref<ITutorialSequenceDefinition>& sequence) {
        _tutorialSequence = sequence;
    }
    bool IsContextualTutorial() const { return _isContextualTutorial; }
    void SetIsContextualTutorial(bool isContextual) { _isContextualTutorial = isContextual; }
    bool IsGameplayTutorial() const { return _isGameplayTutorial; }
    void SetIsGameplayTutorial(bool isGameplay) { _isGameplayTutorial = isGameplay; }
    bool SaveOnSequenceEnd() const { return _saveOnSequenceEnd; }
    void SetSaveOnSequenceEnd(bool saves) { _saveOnSequenceEnd = saves; }
    /// The screen that a lesson of the screens is given over, which it points into; none for a level's lesson.
    const Handle<GameSceneInstance>& LessonScreen() const { return _lessonScreen; }
    void SetLessonScreen(const Handle<GameSceneInstance>& screen) { _lessonScreen = screen; }

private:
    Ref<ITutorialSequenceDefinition> _tutorialSequence;
    bool _isContextualTutorial = false;
    bool _isGameplayTutorial = false;
    bool _saveOnSequenceEnd = false;
    Handle<GameSceneInstance> _lessonScreen;
};

/// The level to play.
class VenueGameplayOptions final : public SceneOptionsOf<VenueGameplayOptions, LevelSceneOptions> {
public:
    static constexpr std::string_view ParamKey = "venue_gameplay_options";

    using SceneOptionsOf::SceneOptionsOf;
};

/// The chapter whose fame and ranks are shown.
class VenueProgressSceneOptions final : public SceneOptionsOf<VenueProgressSceneOptions, ChapterSceneOptions> {
public:
    static constexpr std::string_view ParamKey = "venue_progress_options";

    using SceneOptionsOf::SceneOptionsOf;
};

/// The chapter whose quests are shown.
class VenueQuestSceneOptions final : public SceneOptionsOf<VenueQuestSceneOptions, ChapterSceneOptions> {
public:
    static constexpr std::string_view ParamKey = "venue_quest_options";

    using SceneOptionsOf::SceneOptionsOf;
};

} // namespace Quill::FW2
