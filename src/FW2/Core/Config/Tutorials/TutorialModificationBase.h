#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Fwd.h"

#include <typeindex>
#include <vector>

namespace Quill::FW2 {

namespace Tutorial {
class TutorialStep;
} // namespace Tutorial

/// A change that a step of a tutorial makes to the game while it runs. Most change saved data and leave it changed;
/// none saves, so the change reaches the disk with the tutorial's completion or the next save.
struct TutorialModificationBase : public virtual Object {
    /// The types that its step files it under: its own.
    virtual std::vector<std::type_index> RegisteredTypes() const { return {std::type_index(typeid(*this))}; }
    virtual void OnAddedTo(Tutorial::TutorialStep& owner) = 0;
    virtual void OnRemovedFrom(Tutorial::TutorialStep& /*owner*/) {}
};

using ITutorialModification = TutorialModificationBase;

/// Holds back the modifications that are listed after it.
struct TutorialModDelayModification final : TutorialModificationBase {
    static void Describe(TypeBuilder<TutorialModDelayModification>& type);

    /// Nothing: what it does is hold back the rest of the list.
    void OnAddedTo(Tutorial::TutorialStep& /*owner*/) override {}
    int InputDelay() const { return inputDelay; }

    /// Milliseconds.
    int inputDelay = 0;
};

} // namespace Quill::FW2
