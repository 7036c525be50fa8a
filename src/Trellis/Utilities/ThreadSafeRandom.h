#pragma once

#include "Engine/Core/Global.h"
#include "Engine/Core/Random.h"
#include "Trellis/Fwd.h"

#include <vector>

namespace Quill::Trellis {

namespace ThreadSafeRandom {

/// The generator that shuffles draw from. Game code has one thread, so there is one; the run's seed decides it.
inline Random& ThisThreadsRandom() {
    struct Local {
        Random generator;
    };
    return Global<Local>().generator;
}

} // namespace ThreadSafeRandom

namespace Extensions {

template <class T>
void Shuffle(std::vector<T>& list) {
    ThreadSafeRandom::ThisThreadsRandom().Shuffle(list);
}

} // namespace Extensions

} // namespace Quill::Trellis
