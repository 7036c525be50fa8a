/*
 * Opens the inherited component lookup to content under timer names, so that `Get`, for example,
 * is bound as `GetTimer`.
 */
#include "FW2/Core/Mechanics/Timers/GetTimerComponent.h"

namespace Quill::FW2 {

QUILL_REGISTER(GetTimerComponent, GetComponent<IModdableTimer>);

void GetTimerComponent::Describe(TypeBuilder<GetTimerComponent>& type) {
    type.Method<&GetTimerComponent::Get>("GetTimer")
        .Method<&GetTimerComponent::GetAndCache>("GetAndCacheTimer")
        .Method<&GetTimerComponent::Cache>("CacheTimer")
        .Method<&GetTimerComponent::EmitCachedComponents>("EmitCachedTimers");
}

} // namespace Quill::FW2
