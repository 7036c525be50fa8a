#include "FW2/Core/Level/Pests/PestProbe.h"

#include "Engine/Text/Format.h"

namespace Quill::Testing {

QUILL_REGISTER(PestProbe, BaseBehaviour);

void PestProbe::Describe(TypeBuilder<PestProbe>& type) {
    type.Method<&PestProbe::Note>("Note")
        .Method<&PestProbe::NoteAsset>("NoteAsset")
        .Method<&PestProbe::NoteAmount>("NoteAmount");
}

void PestProbe::NoteAmount(float amount) {
    _notes.push_back(Format("amount {0}", amount));
}

} // namespace Quill::Testing
