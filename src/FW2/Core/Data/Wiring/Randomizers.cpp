/*
 * Chooses at random among effects to play or texts to show. The text randomizer shuffles its list
 * and shows whichever text lands first, once on its first frame and again whenever content calls
 * `RandomizeText`.
 */
#include "FW2/Core/Data/Wiring/Randomizers.h"

namespace Quill::FW2 {

QUILL_REGISTER(FeedbackPlayerRandomizer, BaseBehaviour);
QUILL_REGISTER(LocalizedStringList, BaseScriptableObject);
QUILL_REGISTER(LocalizedTextRandomizer, Component);

void FeedbackPlayerRandomizer::Describe(TypeBuilder<FeedbackPlayerRandomizer>& type) {
    type.Field<&FeedbackPlayerRandomizer::_players>("players").Method<&FeedbackPlayerRandomizer::PlayRandomFeedbacks>(
        "PlayRandomFeedbacks");
}

void LocalizedStringList::Describe(TypeBuilder<LocalizedStringList>& type) {
    type.Field<&LocalizedStringList::_items>("items");
}

void LocalizedTextRandomizer::Describe(TypeBuilder<LocalizedTextRandomizer>& type) {
    type.Field<&LocalizedTextRandomizer::_stringList>("stringList")
        .Field<&LocalizedTextRandomizer::_localizeStringEvent>("localizeStringEvent")
        .Method<&LocalizedTextRandomizer::RandomizeText>("RandomizeText");
}

void LocalizedTextRandomizer::RandomizeText() {
    // Without a list, or with an empty one, the label stays as it is; `front` needs at least one
    // item.
    if (!_stringList || _stringList->Items().empty()) {
        return;
    }
    // The text now showing is shuffled with the rest, so it may come up again.
    _itemShuffler.Shuffle(_stringList->Items());
    _localizeStringEvent->SetStringReference(_stringList->Items().front());
    // Comes after the new reference is set, so that the label is refreshed from that one.
    _localizeStringEvent->RefreshString();
}

} // namespace Quill::FW2
