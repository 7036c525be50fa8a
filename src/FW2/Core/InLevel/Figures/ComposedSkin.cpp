/*
 * Adds the named skins in list order, so later names cover earlier ones.
 */
#include "FW2/Core/InLevel/Figures/ComposedSkin.h"

namespace Quill::FW2 {

void ComposedSkin::AddAll(const std::vector<std::string>& skinNames) {
    for (const std::string& skinName : skinNames) {
        Add(skinName);
    }
}

} // namespace Quill::FW2
