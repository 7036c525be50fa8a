/*
 * Declares the item, order and visitor types by name alone, so that headers can mention them
 * without including one another. Some of the names are plain aliases: IItem and ItemBehaviour are
 * one type, so functions cannot be overloaded on the two, and IItem cannot be declared again as a
 * class.
 */
#pragma once

#include "Vellum/Fwd.h"

namespace Quill::Vellum {

class ItemAttributesBase;
class ItemCandidateFilterBase;
class ItemCatalogBase;
class ItemConfigBase;
class ItemDefinitionBase;
class ItemProspectFilterBase;
class RecipeConfigBase;
class RecipeDefinitionBase;

using IItemAttributes = ItemAttributesBase;
using IItemCandidateFilter = ItemCandidateFilterBase;
using IItemCatalog = ItemCatalogBase;
using IItemConfig = ItemConfigBase;
using IItemDefinition = ItemDefinitionBase;
using IItemProspectFilter = ItemProspectFilterBase;
using IRecipeConfig = RecipeConfigBase;
using IRecipeDefinition = RecipeDefinitionBase;

class IItemDiscarder;
class IItemMerger;
class IItemPreparer;
class IItemState;
class IItemTransmuter;
class IOrderPlacer;
class ItemBehaviour;
class ItemSlot;
class OrderBehaviour;

using IItem = ItemBehaviour;
using IItemSlot = ItemSlot;
using IOrder = OrderBehaviour;

class IBlocker;
class IVisitor;
class IVisitorQueue;
class IVisitorSlot;
class IWaypoint;

} // namespace Quill::Vellum
