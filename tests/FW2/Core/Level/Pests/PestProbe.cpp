/*
 * Registers the probe and binds its note methods to the names that content calls them by.
 */
#include "FW2/Core/Level/Pests/PestProbe.h"

#include "Engine/Core/Strings/Format.h"

namespace Quill::Testing {

QUILL_REGISTER(PestProbe, BaseBehaviour);

void PestProbe::Describe(TypeBuilder<PestProbe>& type) {
    // A method that content should call has to be listed here; TakeNotes is for tests only and is
    // left out.
    type.Method<&PestProbe::Note>("Note")
        .Method<&PestProbe::NoteAsset>("NoteAsset")
        .Method<&PestProbe::NoteAmount>("NoteAmount")
        .Method<&PestProbe::NoteObject>("NoteObject");
}

void PestProbe::NoteAmount(float amount) {
    _notes.push_back(Format("amount {0}", amount));
}

} // namespace Quill::Testing

namespace Quill::Testing {

void PestProbe::NoteObject(const Handle<Object>& object) {
    // Only components have an object to name, so whatever does not convert to one is noted as
    // "nothing".
    const Handle<Component> component = object.As<Component>();
    _notes.push_back(component ? component->GetObject()->Name() : "nothing");
}

} // namespace Quill::Testing
