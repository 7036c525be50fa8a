/*
 * Makes both behaviours known to reflection, so that content can bind to the probe's methods and
 * fill the highlighter's `probe` field. Notes from either collect in the probe's one list, in the
 * order of the calls, until TakeNotes empties it.
 */
#include "FW2/Support/ResponderProbe.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"

namespace Quill::Testing {

QUILL_REGISTER(ResponderProbe, BaseBehaviour);
QUILL_REGISTER(NotingHighlighter, TutorialHighlighterBase);

void ResponderProbe::Describe(TypeBuilder<ResponderProbe>& type) {
    type.Method<&ResponderProbe::Note>("Note").Method<&ResponderProbe::NoteName>("NoteName");
}

// A component is noted by the name of the object it sits on, not its own type.
void ResponderProbe::NoteName(const Handle<Object>& object) {
    if (const Handle<Component> component = object.As<Component>()) {
        _notes.push_back(component->GetObject()->Name());
    } else if (const Handle<SceneObject> sceneObject = object.As<SceneObject>()) {
        _notes.push_back(sceneObject->Name());
    } else {
        _notes.push_back("nothing");
    }
}

void NotingHighlighter::Describe(TypeBuilder<NotingHighlighter>& type) {
    type.Field<&NotingHighlighter::_probe>("probe");
}

// The content must have set `probe` before the first highlight call.
void NotingHighlighter::Write(const std::string& what) const {
    _probe->Note(GetObject()->Name() + " " + what);
}

} // namespace Quill::Testing
