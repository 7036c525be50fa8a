#pragma once

#include "FW2/Core/Economy/Containers/Requirement.h"
#include "FW2/Core/Rules/Progression/RequirementEvaluator.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>

namespace Quill::FW2 {

/// Switches scene content on one requirement, judged within a season and chapter: it raises "onUnlockedEvent" when
/// the player meets it, and "onLockedEvent" when not.
class ProgressLockState final : public BaseBehaviour {
public:
    using AvailabilityRequirementDefinition = RequirementDefinition;

    static void Describe(TypeBuilder<ProgressLockState>& type);

    /// Judges within the season and the chapter of the game's content with these keys.
    void Initialize(const std::string& seasonKey, const std::string& chapterKey);
    /// Judges within the component's own season and chapter, or else where the player was last, or else the first.
    void CheckLockState();

private:
    void OnFirstFrame() override;

    Ref<AvailabilityRequirementDefinition> _requirement;
    bool _autoStart = false;
    Ref<ISeasonDefinition> _season;
    Ref<IChapterDefinition> _chapter;
    Event<> _onUnlockedEvent;
    Event<> _onLockedEvent;
    ChapterBasedRequirementEvaluator _availabilityEvaluator;
};

/// Raises "onPassEvent" when a chapter is not sealed: when none of its requirements is a seal.
class ProgressSealState final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ProgressSealState>& type);

    void CheckSealState();

private:
    Ref<ISeasonDefinition> _season;
    Ref<IChapterDefinition> _chapter;
    Event<> _onPassEvent;
};

} // namespace Quill::FW2
