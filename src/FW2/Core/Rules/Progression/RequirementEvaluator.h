#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/IBoolEvaluator.h"
#include "FW2/Core/Economy/Containers/Requirement.h"
#include "Vellum/Framework/DataConfig.h"

namespace Quill::FW2 {

/// Judges a list of requirements, all of which must be met. It knows those of a level, a chapter and a patron, and
/// fails any other; a subclass changes that.
class RequirementEvaluator : public IBoolEvaluatorOf<RequirementList> {
public:
    bool Evaluate(const RequirementList& requirements) const override;
    virtual bool Evaluate(const Ref<IRequirementConfig>& config) const;
};

/// Judges requirements within one chapter, which stands in where they name none. It knows those of a level, a chapter
/// and fame, but not those of a patron.
class ChapterBasedRequirementEvaluator : public RequirementEvaluator {
public:
    using RequirementEvaluator::Evaluate;

    static void Describe(TypeBuilder<ChapterBasedRequirementEvaluator>& type);

    // What code has set, or else what content names.
    Ref<ISeasonConfig> Season() const;
    void SetSeason(const Ref<ISeasonConfig>& season) { _seasonConfig = season; }
    Ref<IChapterConfig> Chapter() const;
    void SetChapter(const Ref<IChapterConfig>& chapter) { _chapterConfig = chapter; }

    /// Fame is tied to its chapter only when content names both that and the season.
    bool Evaluate(const Ref<IRequirementConfig>& config) const override;
    /// Whether any chapter has the fame: of its season if content names one, else of the whole game.
    bool ExhaustivelyEvaluateFameRequirement(const Ref<FameRequirementConfig>& fameRequirement) const;

private:
    DataConfigWrapper<SeasonConfig> _season;
    DataConfigWrapper<ChapterConfig> _chapter;
    Ref<ISeasonConfig> _seasonConfig;
    Ref<IChapterConfig> _chapterConfig;
};

/// Finds every requirement met.
class LenientRequirementEvaluator : public RequirementEvaluator {
public:
    using RequirementEvaluator::Evaluate;

    bool Evaluate(const Ref<IRequirementConfig>& /*config*/) const override { return true; }
};

using DailyQuestRequirementEvaluator = LenientRequirementEvaluator;
using EpicRequirementEvaluator = LenientRequirementEvaluator;

} // namespace Quill::FW2
