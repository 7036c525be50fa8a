#pragma once

#include "Engine/Core/Enum.h"
#include "FW2/Fwd.h"

namespace Quill::FW2 {

/// How one background gives way to the next.
enum class BackgroundTransitionType { FadeBlack };
QUILL_ENUM(BackgroundTransitionType, FadeBlack);

/// How a foreground comes in.
enum class ForegroundEntryTransitionType { FadeIn, SlideUp };
QUILL_ENUM(ForegroundEntryTransitionType, FadeIn, SlideUp);

/// How a foreground leaves. One that phases out stays until its successor has come in.
enum class ForegroundExitTransitionType { FadeOut, SlideDown, PhaseOut };
QUILL_ENUM(ForegroundExitTransitionType, FadeOut, SlideDown, PhaseOut);

} // namespace Quill::FW2
