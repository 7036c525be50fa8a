/*
 * Turns shorthand entries into the full form that has a "config" member, and derives an entry's
 * label and content from the one container it holds. Expansion works on the written JSON alone,
 * while the other methods read the container; ToString and the list label fall back to "Empty"
 * when there is none.
 */
#include "FW2/Core/Economy/Containers/ContentContainerDefinition.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/Serialization.h"

#include "FW2/Core/Economy/Resources/ResourceConfig.h"
#include <cctype>

namespace Quill::FW2 {

QUILL_REGISTER(ContentContainerDefinitionBase, LabelledDefinition);

std::string ContentContainerDefinitionBase::ListElementLabel() const {
    return UntypedConfig() ? LabelledDefinition::ListElementLabel() : "Empty";
}

std::string ContentContainerDefinitionBase::ToString() const {
    return UntypedConfig() ? LabelledDefinition::ToString() : "Empty";
}

Ref<IDataConfig> ContentContainerDefinitionBase::UntypedContent() const {
    const Ref<ContentContainerConfig> container = UntypedConfig().As<ContentContainerConfig>();
    return container ? container->UntypedContent() : nullptr;
}

// {"CoinPriceConfig": X, "quantity": 5} becomes {"quantity": 5, "config": {"content": X}}, with
// CoinPriceConfig under the container's type key, before the wrapper step runs.
Json ContentContainerDefinitionBase::ExpandEntry(const Json& written, const std::type_info& defaultType) {
    if (!written.IsObject()) {
        return ContentShorthand::ExpandWrapper(written, defaultType);
    }
    Json entry = written;
    for (const auto& [name, value] : written.Members()) {
        // A field such as skinConfig starts in lower case and is left alone. The cast keeps
        // isupper defined for negative chars.
        const bool namesClass = name.ends_with("Config") && std::isupper(static_cast<unsigned char>(name.front()));
        if (namesClass) {
            Json container = value.IsObject() ? value : Json::MakeObject({{"content", value}});
            container.Set(TypeKey, name);
            entry.Remove(name);
            entry.Set("config", std::move(container));
            // Only the first class name found becomes the container.
            break;
        }
    }
    return ContentShorthand::ExpandWrapper(entry, defaultType);
}

bool ContentContainerDefinitionBase::HoldsResource() const {
    return UntypedContent().Is<ResourceConfig>();
}

std::string ContentContainerDefinitionBase::LabelWithQuantity(int quantity) const {
    return Format("{0} x{1}", ListElementLabelOf(UntypedConfig()), quantity);
}

} // namespace Quill::FW2
