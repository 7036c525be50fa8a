#pragma once

#include "Engine/Core/AnyValue.h"
#include "Trellis/GameSkeleton/UI/UICompletion.h"

namespace Quill::FW2 {

/// The first of a view's options that is a `T`, or an empty `T` when none is.
template <class T>
T GetParamFromOptions(const UIOptions& options) {
    T result{};
    for (const AnyValue& option : options) {
        if (option.TryGet(result)) {
            return result;
        }
    }
    return T{};
}

} // namespace Quill::FW2
