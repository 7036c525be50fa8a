/*
 * Describes the stage slots to reflection and derives two things from them: the preview text and
 * the mirroring of the figures at the sides. Both are stored in the slots' own data, so they go
 * stale until the update methods run again. The seven slots are separate members, and InStageOrder
 * is what turns them into a list.
 */
#include "FW2/Core/Config/Dialogue/DialogueSlot.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Strings/Strings.h"

namespace Quill::FW2 {

namespace {

void FlipIfFacing(DialogueSlot& slot, std::string_view side) {
    // The mascot keeps whatever flip it has. For others the flag is set both ways: in a left slot
    // "idle_left" turns it on and "idle_right" turns it off.
    if (slot.character != DialogueSlot::Mascot) {
        slot.flipAsset = ContainsText(slot.animation, side);
    }
}

} // namespace

void DialogueSlot::Describe(TypeBuilder<DialogueSlot>& type) {
    type.Field<&DialogueSlot::character>("character")
        .Field<&DialogueSlot::animation>("animation")
        .Field<&DialogueSlot::flipAsset>("flipAsset")
        .Field<&DialogueSlot::customEntry>("customEntry")
        .Field<&DialogueSlot::entry>("entry")
        .Field<&DialogueSlot::customExit>("customExit")
        .Field<&DialogueSlot::exit>("exit");
}

void DialogueAllSlots::Describe(TypeBuilder<DialogueAllSlots>& type) {
    type.Field<&DialogueAllSlots::preview>("preview")
        .Field<&DialogueAllSlots::leftMost>("leftMost")
        .Field<&DialogueAllSlots::middleLeft>("middleLeft")
        .Field<&DialogueAllSlots::left>("left")
        .Field<&DialogueAllSlots::center>("center")
        .Field<&DialogueAllSlots::right>("right")
        .Field<&DialogueAllSlots::middleRight>("middleRight")
        .Field<&DialogueAllSlots::rightMost>("rightMost");
}

std::vector<DialogueSlot> DialogueAllSlots::InStageOrder() const {
    // These are copies, so changes to them do not reach the stage; UpdateFlips takes pointers to
    // the members for that reason.
    return {leftMost, middleLeft, left, center, right, middleRight, rightMost};
}

std::vector<std::string> DialogueAllSlots::CharacterKeys() const {
    return Select(InStageOrder(), [](const DialogueSlot& slot) { return slot.character; });
}

void DialogueAllSlots::UpdatePreview() {
    preview = Join(", ", CharacterKeys());
}

void DialogueAllSlots::UpdateFlips() {
    // The centre slot is in neither loop, so its flip stays as the author set it.
    for (DialogueSlot* slot : {&leftMost, &middleLeft, &left}) {
        FlipIfFacing(*slot, "left");
    }
    for (DialogueSlot* slot : {&right, &middleRight, &rightMost}) {
        FlipIfFacing(*slot, "right");
    }
    UpdatePreview();
}

} // namespace Quill::FW2
