#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/AssetReference.h"
#include "Engine/Core/Enum.h"
#include "Engine/Graphics/Sprites/Sprite.h"
#include "FW2/Core/Economy/Fwd.h"
#include "Trellis/Core/BaseScriptableObject.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

// The three looks of a picker's cell.
enum class AvatarCellState { LOCKED = 0, UNLOCKED = 1, SELECTED = 2 };
enum class BadgeCellState { LOCKED = 0, UNLOCKED = 1, SELECTED = 2 };
enum class TitleCellState { LOCKED = 0, UNLOCKED = 1, SELECTED = 2 };
QUILL_ENUM(AvatarCellState, LOCKED, UNLOCKED, SELECTED);
QUILL_ENUM(BadgeCellState, LOCKED, UNLOCKED, SELECTED);
QUILL_ENUM(TitleCellState, LOCKED, UNLOCKED, SELECTED);

/// An avatar as the designers list it for the picker's templates. The pickers themselves go by the save.
struct AvatarData {
    static void Describe(TypeBuilder<AvatarData>& type);

    const std::string& AvatarKey() const { return _avatarKey; }
    const Ref<Sprite>& AvatarIcon() const { return _avatarIcon; }
    const AssetReference& AvatarIconReference() const { return _avatarIconReference; }
    AvatarCellState State() const { return _state; }

    std::string _avatarKey;
    Ref<Sprite> _avatarIcon;
    AssetReference _avatarIconReference;
    AvatarCellState _state = AvatarCellState::LOCKED;
};

/// A badge as the designers list it.
struct BadgeData {
    static void Describe(TypeBuilder<BadgeData>& type);

    const std::string& BadgeKey() const { return _badgeKey; }
    const Ref<Sprite>& BadgeIcon() const { return _badgeIcon; }
    const Ref<Sprite>& BGIcon() const { return _bgIcon; }
    BadgeCellState State() const { return _state; }

    std::string _badgeKey;
    Ref<Sprite> _badgeIcon;
    Ref<Sprite> _bgIcon;
    BadgeCellState _state = BadgeCellState::LOCKED;
};

/// A title as the designers list it, with the text of how it is earned.
struct TitleItemData {
    static void Describe(TypeBuilder<TitleItemData>& type);

    const std::string& TitleName() const { return _titleName; }
    const std::string& UnlockCondition() const { return _unlockCondition; }
    TitleCellState State() const { return _state; }

    std::string _titleName;
    std::string _unlockCondition;
    TitleCellState _state = TitleCellState::LOCKED;
};

/// The designers' list of avatars.
class AvatarListData final : public Asset {
public:
    static void Describe(TypeBuilder<AvatarListData>& type);

    const std::vector<AvatarData>& AvatarDataList() const { return _avatarDataList; }

private:
    std::vector<AvatarData> _avatarDataList;
};

/// The designers' list of badges.
class BadgeListData final : public Asset {
public:
    static void Describe(TypeBuilder<BadgeListData>& type);

    const std::vector<BadgeData>& BadgeDataList() const { return _badgeDataList; }

private:
    std::vector<BadgeData> _badgeDataList;
};

/// The designers' list of titles.
class TitleItemListData final : public Asset {
public:
    static void Describe(TypeBuilder<TitleItemListData>& type);

    const std::vector<TitleItemData>& TitleItemList() const { return _titleItemListData; }

private:
    std::vector<TitleItemData> _titleItemListData;
};

/// Whether an avatar counts as unlocked.
class IAvatarUnlockEvaluator : public virtual Object {
public:
    virtual bool IsUnlocked(const Ref<IPlayerAvatarConfig>& avatar) const = 0;
};

/// Whether a badge counts as unlocked.
class IBadgeUnlockEvaluator : public virtual Object {
public:
    virtual bool IsUnlocked(const Ref<IPlayerBadgeConfig>& badge) const = 0;
};

/// Whether a title counts as unlocked.
class ITitleUnlockEvaluator : public virtual Object {
public:
    virtual bool IsUnlocked(const Ref<IPlayerTitleConfig>& title) const = 0;
};

/// Answers the same for every item of its kind: the flag that the designers set.
template <class TInterface, class TConfig>
class FlagUnlockEvaluatorOf : public TInterface {
public:
    static void Describe(TypeBuilder<FlagUnlockEvaluatorOf>& type) {
        type.template Field<&FlagUnlockEvaluatorOf::_isUnlocked>("isUnlocked");
    }

    bool IsUnlocked(const Ref<TConfig>& /*item*/) const override { return _isUnlocked; }
    void SetIsUnlocked(bool isUnlocked) { _isUnlocked = isUnlocked; }

private:
    bool _isUnlocked = false;
};

/// An asset that holds an evaluator and hands it each item unchanged.
template <class TInterface, class TConfig, class TEvaluator>
class UnlockEvaluatorAssetOf : public BaseScriptableObject, public TInterface {
public:
    static void Describe(TypeBuilder<UnlockEvaluatorAssetOf>& type) {
        type.template Base<BaseScriptableObject>().template Field<&UnlockEvaluatorAssetOf::_evaluator>("evaluator");
    }

    const Ref<TEvaluator>& Evaluator() const { return _evaluator; }
    void SetEvaluator(const Ref<TEvaluator>& evaluator) { _evaluator = evaluator; }
    bool IsUnlocked(const Ref<TConfig>& item) const override { return _evaluator && _evaluator->IsUnlocked(item); }

private:
    Ref<TEvaluator> _evaluator;
};

/// Unlocks every avatar or none.
class AvatarUnlockEvaluator final : public FlagUnlockEvaluatorOf<IAvatarUnlockEvaluator, IPlayerAvatarConfig> {};
/// Unlocks every badge or none.
class BadgeUnlockEvaluator final : public FlagUnlockEvaluatorOf<IBadgeUnlockEvaluator, IPlayerBadgeConfig> {};
/// Unlocks every title or none.
class TitleUnlockEvaluator final : public FlagUnlockEvaluatorOf<ITitleUnlockEvaluator, IPlayerTitleConfig> {};

/// An avatar evaluator kept as an asset.
class AvatarUnlockEvaluatorAsset final
    : public UnlockEvaluatorAssetOf<IAvatarUnlockEvaluator, IPlayerAvatarConfig, AvatarUnlockEvaluator> {};
/// A badge evaluator kept as an asset.
class BadgeUnlockEvaluatorAsset final
    : public UnlockEvaluatorAssetOf<IBadgeUnlockEvaluator, IPlayerBadgeConfig, BadgeUnlockEvaluator> {};
/// A title evaluator kept as an asset.
class TitleUnlockEvaluatorAsset final
    : public UnlockEvaluatorAssetOf<ITitleUnlockEvaluator, IPlayerTitleConfig, TitleUnlockEvaluator> {};

} // namespace Quill::FW2
