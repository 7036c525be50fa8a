#pragma once

#include "SpineExtensions/Commands/SpineSkeletonAnimator.h"

namespace Quill::SpineExtensions {

/// Remembers an animator that was found at run time, so that bound events can perform its groups later.
class SpineSkeletonAnimatorInvoker final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<SpineSkeletonAnimatorInvoker>& type);

    const Handle<SpineSkeletonAnimator>& Animator() const { return _animator; }
    void SetAnimator(const Handle<SpineSkeletonAnimator>& animator) { _animator = animator; }

    /// `request` is a group, its index or its key. Without an animator nothing happens.
    template <class Request>
    void PerformAnimation(const Request& request) {
        if (_animator) {
            _animator->PerformAnimation(request);
        }
    }

    template <class Request>
    void PerformAnimation(const Handle<SpineSkeletonAnimator>& animator, const Request& request) {
        _animator = animator;
        animator->PerformAnimation(request);
    }

private:
    Handle<SpineSkeletonAnimator> _animator;
};

} // namespace Quill::SpineExtensions
