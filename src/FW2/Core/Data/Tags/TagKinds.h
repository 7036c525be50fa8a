#pragma once

#include "FW2/Core/Data/Tags/TagRef.h"

#include <string>

namespace Quill::FW2 {

/// The category of a character; a level queues its pests by it.
class CharacterCategoryTag final : public NamedTagBase {};
using CharacterCategoryTagRef = TagRef<CharacterCategoryTag>;

/// The class of a patron.
class CharacterClassTag final : public NamedTagBase {};
using CharacterClassTagRef = TagRef<CharacterClassTag>;

/// The gender of a patron or worker.
class CharacterGenderTag final : public NamedTagBase {};
using CharacterGenderTagRef = TagRef<CharacterGenderTag>;

/// The profession of a worker.
class CharacterProfessionTag final : public NamedTagBase {};
using CharacterProfessionTagRef = TagRef<CharacterProfessionTag>;

/// The race of a patron or worker.
class CharacterRaceTag final : public NamedTagBase {};
using CharacterRaceTagRef = TagRef<CharacterRaceTag>;

/// The rank of a character.
class CharacterRankTag final : public NamedTagBase {};
using CharacterRankTagRef = TagRef<CharacterRankTag>;

/// An effect that lies on the shop floor for a while.
class FieldEffectTag final : public NamedTagBase {};
using FieldEffectTagRef = TagRef<FieldEffectTag>;

/// Any other label that the player may read.
class GenericNamedTag final : public NamedTagBase {};
using GenericNamedTagRef = TagRef<GenericNamedTag>;

/// The category of an item.
class ItemCategoryTag final : public NamedTagBase {};
using ItemCategoryTagRef = TagRef<ItemCategoryTag>;

/// A badge in the shop.
class ShopBadgeTag final : public NamedTagBase {};
using ShopBadgeTagRef = TagRef<ShopBadgeTag>;

/// The category of a tool.
class ToolCategoryTag final : public NamedTagBase {};
using ToolCategoryTagRef = TagRef<ToolCategoryTag>;

/// The element of a tool.
class ToolElementTag final : public NamedTagBase {};
using ToolElementTagRef = TagRef<ToolElementTag>;

/// A worker's ability.
class WorkerAbilityTag final : public NamedTagBase {};
using WorkerAbilityTagRef = TagRef<WorkerAbilityTag>;

/// A price point of a store product.
class PriceTag final : public TagBase {};
using IPriceTag = PriceTag;
using PriceTagRef = TagRef<PriceTag>;

/// Any other label that only designers see.
class GenericTag final : public TagBase {
public:
    static void Describe(TypeBuilder<GenericTag>& type);

    std::string DisplayName() const override { return _displayName; }

private:
    std::string _displayName;
};

} // namespace Quill::FW2
