#pragma once

#include "Engine/Animation/Skeleton/SkeletonClip.h"
#include "Engine/Core/Ref.h"

#include <string>

namespace Quill::Engine {

class ContentReader;
class Json;
struct SkeletonLayout;

/// Reads one entry of a skeleton file's "animations". A mistake in a channel is reported to `reader`.
Ref<SkeletonClip> ReadSkeletonClip(const std::string& name, const Json& json, const SkeletonLayout& layout,
                                   ContentReader& reader);

} // namespace Quill::Engine
