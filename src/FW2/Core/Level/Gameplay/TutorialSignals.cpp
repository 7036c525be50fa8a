/*
 * Defines the special members of two tutorial records whose fields refer to ResultsOptions and
 * TutorialStep. The header only forward-declares those classes, so code that builds or destroys
 * the references stays beside the full includes.
 */
#include "FW2/Core/Level/Gameplay/TutorialSignals.h"

#include "FW2/Core/Config/Tutorials/TutorialStep.h"
#include "FW2/Core/Level/Gameplay/ResultsOptions.h"

namespace Quill::FW2 {

// Here, where the results and the steps are whole.

TutorialGameplayLevelEndEventData::TutorialGameplayLevelEndEventData(Ref<ResultsOptions> results, std::string key)
    : ITutorialEventData(std::move(key)), _results(std::move(results)) {}

TutorialGameplayLevelEndEventData::~TutorialGameplayLevelEndEventData() = default;

OnTutorialQueueEventData::OnTutorialQueueEventData() = default;

OnTutorialQueueEventData::~OnTutorialQueueEventData() = default;

} // namespace Quill::FW2
