#pragma once

#include "Vellum/Core/Fwd.h"
#include "Vellum/Framework/DataConfig.h"

namespace Quill::Vellum {

/// One kind of item. Its key is the item's identity throughout the game.
///
/// A subclass with the attribute `ContentShorthand::DefaultFor{&typeid(ItemConfigBase)}` is what content then gets
/// wherever it writes an item config without a "$type".
class ItemConfigBase : public DataConfigBase {};

using ItemConfigAsset = DataConfigAssetBase<ItemConfigBase>;

} // namespace Quill::Vellum
