/*
 * Builds the text keys of a story, finds stories by venue and chapter, and keeps the authoring
 * data of the entries up to date. The authoring calls walk the entries and leave the work to each
 * entry's slots. Stories are reached through asset handles held by the venues, so a lookup ends in
 * the data of another asset.
 */
#include "FW2/Core/Config/Dialogue/DialogueConfig.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

// Entries and venues are plain values inside these objects, so they have a Describe but no
// registration here.
QUILL_REGISTER(DialogueConfig, Object);
QUILL_REGISTER(DialogueConfigAsset, BaseScriptableObject);
QUILL_REGISTER(DialogueVenuesDatabase, Object);
QUILL_REGISTER(DialogueVenuesDatabaseAsset, BaseScriptableObject);

void DialogueEntry::Describe(TypeBuilder<DialogueEntry>& type) {
    type.Field<&DialogueEntry::characters>("characters")
        .Field<&DialogueEntry::actor>("actor")
        .Field<&DialogueEntry::rawText>("rawText")
        .Field<&DialogueEntry::dialogueExtras>("dialogueExtras");
}

std::vector<std::string> DialogueEntry::SelectSlots() const {
    // The blank first choice means nobody. The seven slots follow as they are, so the list has
    // eight items, with blanks and repeats among them.
    std::vector<std::string> choices = {""};
    AddRange(choices, characters.CharacterKeys());
    return choices;
}

void DialogueConfig::Describe(TypeBuilder<DialogueConfig>& type) {
    type.Field<&DialogueConfig::chapterLabel>("chapterLabel")
        .Field<&DialogueConfig::chapterTitle>("chapterTitle")
        .Field<&DialogueConfig::skipSummaryLocalized>("skipSummaryLocalized")
        .Field<&DialogueConfig::skipSummaryRaw>("skipSummaryRaw")
        .Field<&DialogueConfig::dialogueId>("dialogueId")
        .Field<&DialogueConfig::entries>("entries");
}

std::string DialogueConfig::LineKey(int entryIndex) const {
    // Keys count from 1 and have at least two digits: index 9 gives "10" and index 99 gives "100".
    // They depend on position alone, so inserting an entry shifts the key of every later one.
    return dialogueId + std::string(Line) + Format("{0:D2}", entryIndex + 1);
}

std::string DialogueConfig::GetSkipSummary() const {
    // The raw text is used only when no localized string is set.
    return skipSummaryLocalized.IsEmpty() ? skipSummaryRaw : skipSummaryLocalized.GetLocalizedString();
}

void DialogueConfig::OnValidate() {
    for (DialogueEntry& entry : entries) {
        entry.characters.UpdatePreview();
    }
}

// Overwrites flips set by hand in the side slots, except the mascot's, and refreshes the previews
// as well. OnValidate leaves the flips alone.
void DialogueConfig::UpdateFlips() {
    for (DialogueEntry& entry : entries) {
        entry.characters.UpdateFlips();
    }
}

void DialogueVenueConfig::Describe(TypeBuilder<DialogueVenueConfig>& type) {
    type.Field<&DialogueVenueConfig::venueLabel>("venueLabel").Field<&DialogueVenueConfig::dialogs>("dialogs");
}

void DialogueVenuesDatabase::Describe(TypeBuilder<DialogueVenuesDatabase>& type) {
    type.Field<&DialogueVenuesDatabase::venues>("venues");
}

Ref<DialogueConfig> DialogueVenuesDatabase::GetDialog(int venueIndex, int chapterIndex) const {
    // The venue is checked first, because the second test already reads from it.
    if (!HasIndex(venues, venueIndex) || !HasIndex(venues[venueIndex].dialogs, chapterIndex)) {
        return nullptr;
    }
    return venues[venueIndex].dialogs[chapterIndex]->Data();
}

} // namespace Quill::FW2
