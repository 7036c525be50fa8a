#pragma once

#include "Trellis/GameSkeleton/UI/Views/UITrait.h"

namespace Quill::Trellis {

// These describe a view to whoever asks, and do nothing themselves.
class AllowsMultiTouch final : public UITrait {};
class CoversTheWholeScreen final : public UITrait {};
class IsInteractable final : public UITrait {};
class WaitsForActionCompletion final : public UITrait {};
class WantsExclusiveInput final : public UITrait {};

/// Base of the marks by which a subview joins a cascade that is not forced on all.
class CascadesWithSuperview : public UITrait {};
class PresentsWithSuperview final : public CascadesWithSuperview {};
class DismissesWithSuperview final : public CascadesWithSuperview {};
class ShowsWithSuperview final : public CascadesWithSuperview {};
class HidesWithSuperview final : public CascadesWithSuperview {};

} // namespace Quill::Trellis
