/*
 * Registers the probe's note methods under the names that scene content binds to, and turns what
 * some of them are given into text for the list that tests take.
 */
#include "FW2/Core/InLevel/Tools/ToolProbe.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/SceneObject.h"

namespace Quill::Testing {

QUILL_REGISTER(ToolProbe, BaseBehaviour);

void ToolProbe::Describe(TypeBuilder<ToolProbe>& type) {
    type.Method<&ToolProbe::Note>("Note")
        .Method<&ToolProbe::NoteNumber>("NoteNumber")
        .Method<&ToolProbe::NoteFloat>("NoteFloat")
        .Method<&ToolProbe::NoteObject>("NoteObject");
}

void ToolProbe::NoteFloat(float number) {
    // This writes 4.0 as "4", where std::to_string would write "4.000000".
    _notes.push_back(Format("{0}", number));
}

void ToolProbe::NoteObject(const Handle<Object>& object) {
    const Handle<Component> component = object.As<Component>();
    _notes.push_back(component ? component->GetObject()->Name() : "nothing");
}

} // namespace Quill::Testing
