#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Mechanics/LevelSignals.h"

namespace Quill::FW2 {

class VenueLevelContainer;

/// The level that the level list has chosen: the season, chapter, level and variant to play, and the grid widget that
/// shows it.
class LevelListLevelData final : public virtual Object {
public:
    LevelListLevelData(Ref<ISeasonDefinition> season, Ref<IChapterDefinition> chapter, Ref<ILevelDefinition> level,
                       Ref<ILevelVariant> levelVariant)
        : _season(std::move(season)),
          _chapter(std::move(chapter)),
          _level(std::move(level)),
          _levelVariant(std::move(levelVariant)) {}

    const Ref<ISeasonDefinition>& Season() const { return _season; }
    const Ref<IChapterDefinition>& Chapter() const { return _chapter; }
    const Ref<ILevelDefinition>& Level() const { return _level; }
    const Ref<ILevelVariant>& LevelVariant() const { return _levelVariant; }
    const Handle<VenueLevelContainer>& LevelContainer() const { return _levelContainer; }
    void SetLevelContainer(const Handle<VenueLevelContainer>& container) { _levelContainer = container; }

private:
    Ref<ISeasonDefinition> _season;
    Ref<IChapterDefinition> _chapter;
    Ref<ILevelDefinition> _level;
    Ref<ILevelVariant> _levelVariant;
    Handle<VenueLevelContainer> _levelContainer;
};

/// What the level list announces: a level selected, a level to play, a star added.
class LevelListEvent : public virtual Object {};

/// The four values that name a level to play, shared by the selection and the Play request.
class LevelListLevelEvent : public LevelListEvent {
public:
    LevelListLevelEvent(Ref<ISeasonDefinition> season, Ref<IChapterDefinition> chapter, Ref<ILevelDefinition> level,
                        Ref<ILevelVariant> levelVariant)
        : _season(std::move(season)),
          _chapter(std::move(chapter)),
          _level(std::move(level)),
          _levelVariant(std::move(levelVariant)) {}
    explicit LevelListLevelEvent(const LevelListLevelData& level)
        : LevelListLevelEvent(level.Season(), level.Chapter(), level.Level(), level.LevelVariant()) {}

    const Ref<ISeasonDefinition>& Season() const { return _season; }
    const Ref<IChapterDefinition>& Chapter() const { return _chapter; }
    const Ref<ILevelDefinition>& Level() const { return _level; }
    const Ref<ILevelVariant>& LevelVariant() const { return _levelVariant; }

private:
    Ref<ISeasonDefinition> _season;
    Ref<IChapterDefinition> _chapter;
    Ref<ILevelDefinition> _level;
    Ref<ILevelVariant> _levelVariant;
};

/// A level was selected in the list; it presets what Play would start.
class OnLevelSelectedEvent final : public LevelListLevelEvent {
public:
    using LevelListLevelEvent::LevelListLevelEvent;
};

/// Play was pressed and its mana paid.
class OnPlayLevelEvent final : public LevelListLevelEvent {
public:
    explicit OnPlayLevelEvent(const LevelListLevelData& level) : LevelListLevelEvent(level) {}

    /// The game-session signal of this request. It names no session: none runs yet.
    IOnLevelPlay ToSignal() const;
};

/// A star was added to a level of the list without playing it.
class OnLevelStartUp final : public LevelListEvent {
public:
    explicit OnLevelStartUp(Handle<VenueLevelContainer> container) : _levelContainer(std::move(container)) {}

    const Handle<VenueLevelContainer>& LevelContainer() const { return _levelContainer; }

private:
    Handle<VenueLevelContainer> _levelContainer;
};

} // namespace Quill::FW2
