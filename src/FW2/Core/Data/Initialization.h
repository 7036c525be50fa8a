#pragma once

#include "FW2/Fwd.h"
#include "Vellum/Framework/Contracts.h"

#include <vector>

namespace Quill::FW2 {

/// What a config initialises, in order. Members that it lacks are empty.
using InitializableList = std::vector<Ref<IInitializable>>;

void InitializePresent(const InitializableList& members);

/// The same thing, initialised first where it is not yet, so that a look-up can follow:
/// `Initialized(content->Patrons())->TryGetPatron(key, patron)`. Nothing stays nothing.
template <class T>
const Ref<T>& Initialized(const Ref<T>& initializable) {
    if (initializable && !initializable->IsInitialized()) {
        initializable->Initialize();
    }
    return initializable;
}
/// A member that is absent counts as initialised.
bool AreInitialized(const InitializableList& members);

} // namespace Quill::FW2
