#pragma once

#include "FW2/Core/Save/Bases/BaseVersionedMessagePackMap.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quill::FW2 {

/// The tutorials that the player has been through, by their save keys.
class PlayerOnboardingData final : public BaseVersionedMessagePackMap {
public:
    static void Describe(TypeBuilder<PlayerOnboardingData>& type);

    /// In the order they were completed.
    std::vector<std::string> CompletedTutorials() const;
    int CompletedTutorialCount() const;
    bool IsTutorialCompleted(std::string_view tutorialSaveKey) const;
    /// False when it was completed before.
    bool TryCompleteTutorial(std::string_view tutorialSaveKey);

    /// Only those that were completed when the save was loaded.
    const OrderedSet<std::string>& RuntimeCompletedTutorials() const { return _runtimeCompletedTutorials; }

private:
    void OnFieldsReplaced() override;

    SavedTextList _completedTutorials;
    OrderedSet<std::string> _runtimeCompletedTutorials;
};

} // namespace Quill::FW2
