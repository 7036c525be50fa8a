#pragma once

#include "FW2/Core/Data/GetComponent.h"
#include "SpineExtensions/Commands/SpineSkeletonAnimator.h"

namespace Quill::FW2 {

/// Finds the animator on the object that a binder has just made. Its operations also take a binder's bound event.
class GetSkeletonAnimatorComponent final : public GetComponent<SpineSkeletonAnimator> {
public:
    static void Describe(TypeBuilder<GetSkeletonAnimatorComponent>& type);
};

} // namespace Quill::FW2
