#pragma once

#include "Engine/Async/Routine.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::Engine {
class CanvasGroup;
class SceneObject;
} // namespace Quill::Engine

namespace Quill::FW2 {

class AsyncObjectLoaders;

/// What the profile's windows share: they start unseen with their art on its way, and finish a click a frame later,
/// for the profile that opened them and then for themselves, so that the press shows before anything closes.
namespace ProfileWindows {

/// The frame is transparent until the window's animation shows it.
void StartHidden(const Handle<CanvasGroup>& frame, const Handle<AsyncObjectLoaders>& loader);
/// An animation step of the windows' templates.
void SetFrameScaleTo0(const Handle<CanvasGroup>& frame);
/// `closing`, when given, is destroyed once the click is resolved. A click that is no longer resolvable is left
/// alone, and closes nothing.
Routine ResolveAfterFrame(Handle<IUIResolver> resolver, Handle<IUIResolver> window, Ref<UIButtonClickEvent> click,
                          Handle<SceneObject> closing = nullptr);

/// The running game's save and configuration, or empty where there is none, as in a scene tried on its own.
Ref<IPlayerSaveData> RunningPlayerSaveData();
/// Initialised.
Ref<IGameConfig> RunningGameConfig();

/// Levels the player up as far as the experience reaches, without granting the level rewards: the profile and the
/// avatar indicator only catch the level up with the experience. Gives what the next level requires.
int CatchUpLevels(IPlayerSaveData& save, const Ref<GameProgressionConfig>& progression);

} // namespace ProfileWindows

} // namespace Quill::FW2
