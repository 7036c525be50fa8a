#pragma once

#include "FW2/Core/Onboarding/TutorialHighlighterBase.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>
#include <vector>

namespace Quill::Testing {

using namespace FW2;

/// Writes down what content binds to it: `"onEntered": "/Probe:Note('entered')"`, `"onStored": "/Probe:NoteName"`.
class ResponderProbe final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ResponderProbe>& type);

    void Note(const std::string& text) { _notes.push_back(text); }
    /// The name of the object behind a component or an interface, or "nothing".
    void NoteName(const Handle<Object>& object);

    std::vector<std::string> TakeNotes() { return std::exchange(_notes, {}); }

private:
    std::vector<std::string> _notes;
};

/// A highlighter that tells the probe beside it what it was asked: "Lamp lit", "Lamp mask", "Lamp clear".
class NotingHighlighter final : public TutorialHighlighterBase {
public:
    static void Describe(TypeBuilder<NotingHighlighter>& type);

    void SetHighlight() override { Write("lit"); }
    void ClearHighlight() override { Write("clear"); }
    void SetAsMask() override { Write("mask"); }

private:
    void Write(const std::string& what) const;

    Handle<ResponderProbe> _probe;
};

} // namespace Quill::Testing
