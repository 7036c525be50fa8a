#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Fwd.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quill::FW2 {

/// One place on the stage, and who stands there.
struct DialogueSlot {
    enum class EntryTransition { Default, FromLeft, FromRight, FromTop, FromBottom, FadeIn };
    enum class ExitTransition { Default, ToLeft, ToRight, ToTop, ToBottom, FadeOut };

    /// The guide of the tutorials, who is drawn facing either way and so is never mirrored.
    static constexpr std::string_view Mascot = "Veska";

    static void Describe(TypeBuilder<DialogueSlot>& type);

    /// Blank when the slot is empty.
    std::string character;
    std::string animation;
    bool flipAsset = false;
    bool customEntry = false;
    EntryTransition entry = EntryTransition::Default;
    bool customExit = false;
    ExitTransition exit = ExitTransition::Default;
};

QUILL_ENUM(DialogueSlot::EntryTransition, Default, FromLeft, FromRight, FromTop, FromBottom, FadeIn);
QUILL_ENUM(DialogueSlot::ExitTransition, Default, ToLeft, ToRight, ToTop, ToBottom, FadeOut);

/// The whole stage during one line.
struct DialogueAllSlots {
    static void Describe(TypeBuilder<DialogueAllSlots>& type);

    /// Copies of the seven slots, from left to right.
    std::vector<DialogueSlot> InStageOrder() const;
    /// Their characters, blank and repeated ones included.
    std::vector<std::string> CharacterKeys() const;

    void UpdatePreview();
    /// Mirrors those at the sides whose animation looks away from the centre.
    void UpdateFlips();

    std::string preview;
    DialogueSlot leftMost;
    DialogueSlot middleLeft;
    DialogueSlot left;
    DialogueSlot center;
    DialogueSlot right;
    DialogueSlot middleRight;
    DialogueSlot rightMost;
};

} // namespace Quill::FW2
