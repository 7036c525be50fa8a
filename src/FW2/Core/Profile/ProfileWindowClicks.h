#pragma once

#include "Engine/Async/Routine.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::Engine {
class SceneObject;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// How the profile's windows finish a click: a frame later, for the profile that opened them and then for
/// themselves, so that the press shows before anything closes.
namespace ProfileWindowClicks {

/// `closing`, when given, is destroyed once the click is resolved. A click that is no longer resolvable is left
/// alone, and closes nothing.
Routine ResolveAfterFrame(Handle<IUIResolver> resolver, Handle<IUIResolver> window, Ref<UIButtonClickEvent> click,
                          Handle<SceneObject> closing = nullptr);

} // namespace ProfileWindowClicks

} // namespace Quill::FW2
