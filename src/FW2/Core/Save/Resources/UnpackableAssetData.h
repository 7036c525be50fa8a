#pragma once

#include "FW2/Core/Save/Bases/KeyedVersionedMessagePackMap.h"

namespace Quill::FW2 {

// The setters in this file only store: none of them makes its record dirty.

/// Something that waits in the inventory until it is opened or used. Several may share a key.
class UnpackableAssetData : public KeyedVersionedMessagePackMap {
public:
    using KeyedVersionedMessagePackMap::KeyedVersionedMessagePackMap;
};

/// An unopened pack whose content can be drawn from a seed of its own.
class ContentPackData : public UnpackableAssetData {
public:
    using UnpackableAssetData::UnpackableAssetData;

    virtual bool IsRandomized() const = 0;
    virtual void SetIsRandomized(bool isRandomized) = 0;
    bool IsDeterministic() const { return _isDeterministic; }
    void SetIsDeterministic(bool isDeterministic) { _isDeterministic = isDeterministic; }
    int RandomSeed() const { return _randomSeed; }
    void SetRandomSeed(int seed) { _randomSeed = seed; }

protected:
    // Each kind has the rows for these, since it writes them among its own.
    bool _isDeterministic = false;
    int _randomSeed = 0;
};

using IContentPackData = ContentPackData;
using IRandomizableContentPackData = ContentPackData;

/// An unopened chest. Its content is always random.
class ChestData final : public ContentPackData {
public:
    static void Describe(TypeBuilder<ChestData>& type);

    using ContentPackData::ContentPackData;

    bool IsRandomized() const override { return true; }
    void SetIsRandomized(bool /*isRandomized*/) override {}
};

/// A bundle of friendship tokens, which becomes a patron's tokens when it is claimed.
class FriendshipTokenData final : public ContentPackData {
public:
    static void Describe(TypeBuilder<FriendshipTokenData>& type);

    FriendshipTokenData() = default;
    explicit FriendshipTokenData(const Ref<IFriendshipTokenDefinition>& definition);

    bool IsRandomized() const override { return _isRandomized; }
    void SetIsRandomized(bool isRandomized) override { _isRandomized = isRandomized; }
    int Quantity() const { return _quantity; }
    void SetQuantity(int quantity) { _quantity = quantity; }

private:
    bool _isRandomized = false;
    int _quantity = 0;
};

/// A power-up that has not been used yet.
class PowerUpData : public UnpackableAssetData {
public:
    using UnpackableAssetData::UnpackableAssetData;
};

/// A power-up that will last for a while.
class TimedPowerUpData : public PowerUpData {
public:
    TimedPowerUpData() = default;
    /// The definition's config must be that of a timed power-up.
    explicit TimedPowerUpData(const Ref<IPowerUpDefinition>& definition);

    /// Never saved, so 0 after a load.
    float Duration() const { return _duration; }
    void SetDuration(float duration) { _duration = duration; }

private:
    float _duration = 0.0f;
};

/// A stretch of infinite mana that has not begun. Once it has, its scheduled trigger keeps the time.
class InfiniteManaData final : public TimedPowerUpData {
public:
    using TimedPowerUpData::TimedPowerUpData;
};

/// The assets that wait to be opened. A case's key is in the players' files: never change or reuse one.
const RecordUnion& UnpackableAssetUnion();

} // namespace Quill::FW2
