#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>
#include <vector>

namespace Quill::Testing {

using namespace FW2;

/// Writes down what content binds to it: `"onToolReady": "/Probe:Note('ready')"`.
class ToolProbe final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ToolProbe>& type);

    void Note(const std::string& text) { _notes.push_back(text); }
    void NoteNumber(int number) { _notes.push_back(std::to_string(number)); }
    void NoteFloat(float number);
    /// The name of the object of a component.
    void NoteObject(const Handle<Object>& object);

    std::vector<std::string> TakeNotes() { return std::exchange(_notes, {}); }

private:
    std::vector<std::string> _notes;
};

} // namespace Quill::Testing
