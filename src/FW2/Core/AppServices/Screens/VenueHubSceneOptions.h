#pragma once

#include "FW2/Core/AppServices/Screens/SceneOptions.h"

namespace Quill::FW2 {

/// The venue to show and, if wanted, a level to open there at once. It keeps keys, so that content can write it, and
/// looks each up when first asked; a key that names nothing gives nothing, and is tried again the next time.
class VenueHubSceneOptions : public SceneOptionsOf<VenueHubSceneOptions>, public IGameTipsProvider {
public:
    static constexpr std::string_view ParamKey = "venue_hub_options";

    static void Describe(TypeBuilder<VenueHubSceneOptions>& type);

    /// Whether an editor lists the stored keys; nothing in the game reads it.
    virtual bool ShowSerializedFields() const { return true; }
    virtual Ref<ISeasonDefinition> Season() const;
    virtual void SetSeason(const Ref<ISeasonDefinition>& season);
    virtual Ref<IChapterDefinition> Chapter() const;
    virtual void SetChapter(const Ref<IChapterDefinition>& chapter);
    virtual Ref<ILevelDefinition> Level() const;
    virtual void SetLevel(const Ref<ILevelDefinition>& level);
    virtual Ref<ILevelVariant> LevelVariant() const;
    virtual void SetLevelVariant(const Ref<ILevelVariant>& levelVariant);
    bool LoadLevel() const { return _loadLevel; }
    void SetLoadLevel(bool loadsLevel) { _loadLevel = loadsLevel; }

    /// The global tips, and then those of the chapter that its keys name, if they name one.
    std::vector<Ref<ITipDefinition>> GetValidGameTips() const override;

private:
    std::string _seasonKey;
    std::string _chapterKey;
    bool _loadLevel = false;
    std::string _levelKey;
    std::string _levelVariantKey;

    mutable Ref<ISeasonDefinition> _season;
    mutable Ref<IChapterDefinition> _chapter;
    mutable Ref<ILevelDefinition> _level;
    mutable Ref<ILevelVariant> _levelVariant;
};

/// The venue that the player of the active slot visited last, with no level chosen. It cannot be changed.
class RestoreVenueHubSceneOptions final : public VenueHubSceneOptions {
public:
    /// Its keys are never stored, as it reads the save.
    bool ShowSerializedFields() const override { return false; }
    Ref<ISeasonDefinition> Season() const override;
    Ref<IChapterDefinition> Chapter() const override;
    Ref<ILevelDefinition> Level() const override { return nullptr; }
    Ref<ILevelVariant> LevelVariant() const override { return nullptr; }

    void SetSeason(const Ref<ISeasonDefinition>&) override {}
    void SetChapter(const Ref<IChapterDefinition>&) override {}
    void SetLevel(const Ref<ILevelDefinition>&) override {}
    void SetLevelVariant(const Ref<ILevelVariant>&) override {}
};

} // namespace Quill::FW2
