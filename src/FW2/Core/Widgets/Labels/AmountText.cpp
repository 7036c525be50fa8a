/*
 * Turns amounts into the short strings that screens show. Both Figure overloads format the digits
 * first and let InForm add the sign or the x, Ratio joins two plain figures, and WithIcon puts the
 * inline icon of a resource, such as one that CountedByKey found, in front of a finished figure.
 */
#include "FW2/Core/Widgets/Labels/AmountText.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/NumberText.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Data/ContentContracts.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"

namespace Quill::FW2::AmountText {

namespace {

std::string InForm(std::string figure, AmountForm form) {
    switch (form) {
    case AmountForm::Gain:
        return "+" + figure;
    case AmountForm::Times:
        return figure + "x";
    case AmountForm::TimesAhead:
        return "X" + figure;
    case AmountForm::Plain:
        break;
    }
    return figure;
}

} // namespace

std::string Figure(float amount, AmountForm form) {
    // At most two decimals, and none for a whole number: 2.5 gives "2.5" and 3 gives "3".
    return InForm(FormatNumber(amount, "0.##"), form);
}

std::string Figure(int amount, AmountForm form) {
    return InForm(FormatNumber(static_cast<std::int64_t>(amount), "0"), form);
}

std::string Ratio(int amount, int bound) {
    return Figure(amount) + "/" + Figure(bound);
}

Ref<IHasTMPAsset> CountedByKey(std::string_view resourceKey) {
    const Ref<IGameConfig> config = GameSessionUtility::GetGameConfig();
    Ref<IResourceDefinition> resource;
    // The checks run left to right, so each pointer is tested before the next call goes through
    // it, and the catalog is asked last.
    if (resourceKey.empty() || !config || !config->Content() || !config->Content()->Resources() ||
        !config->Content()->Resources()->TryGetResource(resourceKey, resource)) {
        return nullptr;
    }
    return resource->Config().As<IHasTMPAsset>();
}

std::string WithIcon(const IHasTMPAsset* counted, std::string_view figure) {
    if (!counted) {
        return std::string(figure);
    }
    return Format("{0} {1}", counted->TextIcon(), figure);
}

} // namespace Quill::FW2::AmountText
