#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>

namespace Quill::Engine {
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// The quantity of a market card, with a bonus tag when part of it is extra.
class MarketStoreListingQuantityView final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<MarketStoreListingQuantityView>& type);

    void UpdateQuantities(int quantity, const std::string& bonus);

private:
    Handle<Text> _quantityText;
    Handle<Text> _bonusQuantityText;
    Handle<SceneObject> _bonusTag;
};

/// The tag line of a market card, such as "Best value".
class MarketStoreListingTagView final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<MarketStoreListingTagView>& type);

    void ShowTag(const std::string& tag);
    void UpdateTag(const std::string& tag);
    void HideTag();

private:
    Handle<Text> _tagText;
    Handle<SceneObject> _tagObject;
};

} // namespace Quill::FW2
