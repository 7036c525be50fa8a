#pragma once

#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/Config/Dialogue/DialogueExtras.h"
#include "FW2/Core/Config/Dialogue/DialogueSlot.h"
#include "Vellum/Framework/DataAsset.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quill::FW2 {

/// One line of a story.
struct DialogueEntry {
    static void Describe(TypeBuilder<DialogueEntry>& type);

    /// Who can be chosen as the speaker: nobody, then the character of each slot.
    std::vector<std::string> SelectSlots() const;

    DialogueAllSlots characters;
    std::string actor;
    /// Shown when the string table has no such line.
    std::string rawText;
    DialogueExtras dialogueExtras;
};

/// One story. Its texts are in `LocalTable`, under keys that begin with `dialogueId`.
struct DialogueConfig final : public virtual Object {
    static constexpr std::string_view LocalTable = "localized_strings";
    static constexpr std::string_view Title = ".title";
    static constexpr std::string_view Summary = ".summary";
    static constexpr std::string_view Line = ".line.";

    static void Describe(TypeBuilder<DialogueConfig>& type);

    /// "intro.line.01" for the entry at index 0.
    std::string LineKey(int entryIndex) const;
    std::string GetSkipSummary() const;

    // For authoring.
    void OnValidate();
    void UpdateFlips();

    std::string chapterLabel;
    std::string chapterTitle;
    LocalizedString skipSummaryLocalized;
    std::string skipSummaryRaw;
    std::string dialogueId;
    std::vector<DialogueEntry> entries;
};

using DialogueConfigAsset = DataAsset<DialogueConfig>;

/// The stories of one venue.
struct DialogueVenueConfig {
    static void Describe(TypeBuilder<DialogueVenueConfig>& type);

    std::string venueLabel;
    std::vector<Handle<DialogueConfigAsset>> dialogs;
};

/// Every story, by venue.
struct DialogueVenuesDatabase final : public virtual Object {
    static void Describe(TypeBuilder<DialogueVenuesDatabase>& type);

    /// Both count from 0. Empty outside the lists.
    Ref<DialogueConfig> GetDialog(int venueIndex, int chapterIndex) const;

    std::vector<DialogueVenueConfig> venues;
};

using DialogueVenuesDatabaseAsset = DataAsset<DialogueVenuesDatabase>;

} // namespace Quill::FW2
