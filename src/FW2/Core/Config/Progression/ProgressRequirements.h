#pragma once

#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Containers/Requirement.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"

#include <string>

namespace Quill::FW2 {

/// Met once the player has been to the chapter.
class ChapterRequirementConfig final : public RequirementConfig<ChapterConfig> {
public:
    static void Describe(TypeBuilder<ChapterRequirementConfig>& type);

    /// Empty for the season that the requirement is evaluated in.
    Ref<SeasonConfig> Season() const { return _season.Config(); }

private:
    DataConfigWrapper<SeasonConfig> _season;
};

/// Met once the player has so many stars on the level.
class LevelRequirementConfig final : public RequirementConfig<LevelConfig> {
public:
    static void Describe(TypeBuilder<LevelRequirementConfig>& type);

    // Each is empty for the one that the requirement is evaluated in.
    Ref<SeasonConfig> Season() const { return _season.Config(); }
    Ref<ChapterConfig> Chapter() const { return _chapter.Config(); }

    int TotalStarsRequired() const { return _starsRequired; }

private:
    DataConfigWrapper<SeasonConfig> _season;
    DataConfigWrapper<ChapterConfig> _chapter;
    int _starsRequired = 0;
};

/// Met once the player has so much fame in the chapter that it is evaluated in.
class FameRequirementConfig final : public RequirementConfig<FameConfig> {
public:
    static void Describe(TypeBuilder<FameRequirementConfig>& type);

    int Quantity() const { return _quantity; }
    std::string ListElementLabel() const override;

private:
    int _quantity = 0;
};

/// Marks content that is not released yet: it is never met.
class SealedRequirementConfig final : public IRequirementConfig {
public:
    static void Describe(TypeBuilder<SealedRequirementConfig>& type);

    Ref<IDataConfig> UntypedContent() const override { return nullptr; }
    std::string Key() const override { return _key; }
    void SetKey(std::string key) override { _key = std::move(key); }
    std::string ListElementLabel() const override { return "Content Seal"; }

private:
    std::string _key = "sealed";
};

bool IsSealed(const RequirementList& requirements);

} // namespace Quill::FW2
