#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/Config/Dialogue/DialogueTransitions.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quill::FW2 {

/// How the player left an interactable.
struct InteractableResult {
    static void Describe(TypeBuilder<InteractableResult>& type);

    bool operator==(const InteractableResult&) const = default;

    std::string name;
    bool result = false;
    /// The number of the answer or outcome.
    int variant = 0;
};

/// A line that replaces the usual one after a certain earlier answer.
class DialogueLineVariant {
public:
    static void Describe(TypeBuilder<DialogueLineVariant>& type);

    /// `results` holds every result of the story so far, in order.
    std::optional<LocalizedString> GetLineVariant(const std::vector<InteractableResult>& results) const;

private:
    InteractableResult _interactableResult;
    int _interactableInstance = 0;
    LocalizedString _lineVariant;
};

/// What happens on a line besides its being spoken.
struct DialogueExtras {
    static constexpr std::string_view NoBackground = "No Background";
    static constexpr std::string_view NoForeground = "No Foreground";
    static constexpr std::string_view DialogueChoice = "Dialogue Choice";

    static void Describe(TypeBuilder<DialogueExtras>& type);

    bool SetForeground() const { return changeForeground && foreground != NoForeground; }
    bool RemoveOrReplaceForeground() const {
        return (changeForeground && foreground == NoForeground) || replaceForeground;
    }
    bool IsDialogueChoice() const { return hasInteractable && interactable == DialogueChoice; }
    bool HasLineVariants() const { return !dialogueLineVariants.empty(); }

    /// The line of the first variant that matches.
    std::optional<LocalizedString> GetLineVariant(const std::vector<InteractableResult>& results) const;

    bool changeBackground = false;
    std::string background{NoBackground};
    BackgroundTransitionType backgroundTransition = BackgroundTransitionType::FadeBlack;
    bool changeForeground = false;
    bool replaceForeground = false;
    std::string foreground{NoForeground};
    ForegroundEntryTransitionType foregroundEntryTransition = ForegroundEntryTransitionType::FadeIn;
    ForegroundExitTransitionType foregroundExitTransition = ForegroundExitTransitionType::FadeOut;
    bool hasInteractable = false;
    std::string interactable = "Set Name Window";
    LocalizedString choiceLine1;
    LocalizedString choiceLine2;
    std::vector<DialogueLineVariant> dialogueLineVariants;
};

} // namespace Quill::FW2
