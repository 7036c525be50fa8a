#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>

namespace Quill::Engine {
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

class IHasTMPAsset;

/// The quantity of a market card, with a bonus tag when part of it is extra.
class MarketStoreListingQuantityView final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<MarketStoreListingQuantityView>& type);

    /// The base quantity after the icon of what it counts, when that has one, and the bonus on its tag beside it: the
    /// two add up to what a purchase grants.
    void UpdateQuantities(int quantity, const std::string& bonus, const IHasTMPAsset* counted = nullptr);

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
