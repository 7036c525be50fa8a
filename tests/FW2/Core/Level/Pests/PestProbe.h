/*
 * Declares a behaviour that content can call like any other and that keeps each call as a line of
 * text, in the order of the calls, until a test takes them.
 */
#pragma once

#include "Engine/Assets/AssetReference.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>
#include <vector>

namespace Quill::Testing {

using namespace FW2;

/// Writes down what content binds to it: `"onStart": "/Probe:Note('start')"`.
class PestProbe final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PestProbe>& type);

    void Note(const std::string& text) { _notes.push_back(text); }
    void NoteAsset(const AssetReference& asset) { _notes.push_back("asset " + asset.Id()); }
    void NoteAmount(float amount);
    /// Its name.
    void NoteObject(const Handle<Object>& object);

    // Hands over the notes and leaves the list empty, so the next check sees only what came after.
    std::vector<std::string> TakeNotes() { return std::exchange(_notes, {}); }

private:
    std::vector<std::string> _notes;
};

} // namespace Quill::Testing
