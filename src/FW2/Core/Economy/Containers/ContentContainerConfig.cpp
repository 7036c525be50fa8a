/*
 * Gives a container the key and text of the content it holds, asking the content each time, so
 * that they follow when it is replaced.
 */
#include "FW2/Core/Economy/Containers/ContentContainerConfig.h"

#include "Engine/Core/Log.h"

namespace Quill::FW2 {

std::string ContentContainerConfig::Key() const {
    const Ref<IDataConfig> content = UntypedContent();
    return content ? content->Key() : std::string();
}

// The key belongs to the content, so the one given here is logged and dropped.
void ContentContainerConfig::SetKey(std::string key) {
    Log::Warning("Requirement key follows its content's key. We can't change it to " + key);
}

std::string ContentContainerConfig::ToString() const {
    const Ref<IDataConfig> content = UntypedContent();
    return content ? content->ToString() : "Empty";
}

} // namespace Quill::FW2
