#pragma once

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "FW2/Core/Data/ShuffleComparer.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/Core/BaseScriptableObject.h"

#include <vector>

namespace Quill::FW2 {

/// Plays one of several effects, by chance.
class FeedbackPlayerRandomizer final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<FeedbackPlayerRandomizer>& type);

    void PlayRandomFeedbacks() { Random::Shared().Pick(_players)->Play(); }

private:
    std::vector<Handle<FeedbackPlayer>> _players;
};

/// Texts to choose from.
class LocalizedStringList final : public BaseScriptableObject {
public:
    static void Describe(TypeBuilder<LocalizedStringList>& type);

    std::vector<LocalizedString>& Items() { return _items; }

private:
    std::vector<LocalizedString> _items;
};

/// Fills a label with one of a list's texts, by chance. It shuffles the list itself.
class LocalizedTextRandomizer final : public Component {
public:
    static void Describe(TypeBuilder<LocalizedTextRandomizer>& type);

    void RandomizeText();

private:
    void OnFirstFrame() override { RandomizeText(); }

    Handle<LocalizedStringList> _stringList;
    Handle<LocalizedText> _localizeStringEvent;
    ShuffleComparer<LocalizedString> _itemShuffler;
};

} // namespace Quill::FW2
