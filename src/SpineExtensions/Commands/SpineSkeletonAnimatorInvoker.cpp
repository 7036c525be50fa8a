/*
 * Exposes the invoker to reflection, with two PerformAnimation forms for each kind of request: one
 * uses the remembered animator, the other takes an animator and remembers it for later calls.
 */
#include "SpineExtensions/Commands/SpineSkeletonAnimatorInvoker.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::SpineExtensions {

QUILL_REGISTER(SpineSkeletonAnimatorInvoker, BaseBehaviour);

namespace {

template <class Request>
void DescribeInvokerRequest(TypeBuilder<SpineSkeletonAnimatorInvoker>& type) {
    using Self = SpineSkeletonAnimatorInvoker;
    // Each lambda fixes Request to one type, which gives the member template a concrete signature
    // to register.
    type.Method<[](Self& self, const Request& request) { self.PerformAnimation(request); }>("PerformAnimation");
    type.Method<[](Self& self, const Handle<SpineSkeletonAnimator>& animator, const Request& request) {
        self.PerformAnimation(animator, request);
    }>("PerformAnimation");
}

} // namespace

void SpineSkeletonAnimatorInvoker::Describe(TypeBuilder<SpineSkeletonAnimatorInvoker>& type) {
    type.Field<&SpineSkeletonAnimatorInvoker::_animator>("animator")
        .Method<&SpineSkeletonAnimatorInvoker::SetAnimator>("SetAnimator");
    // Three request types with two forms each give six overloads under one name, told apart by
    // their arguments.
    DescribeInvokerRequest<std::string>(type);
    DescribeInvokerRequest<int>(type);
    DescribeInvokerRequest<Ref<SpineAnimationCommandGroup>>(type);
}

} // namespace Quill::SpineExtensions
