/*
 * Splits two-part asset names and translates the role in which a reward, bundle or pack is shown
 * into the role that its content has a picture for. The resource and power-up converters map role
 * by role, while the patron converters share `PortraitFor`, which accepts a single role per
 * container. A role without a counterpart ends in `ThrowUnmappedAssetType`, so no converter
 * returns a substitute picture.
 */
#include "FW2/Core/Data/AssetType.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Strings/Format.h"

namespace Quill::FW2::Constants {

namespace {

// `[[noreturn]]` lets the converters end in this call without a return statement after it.
template <class TSource>
[[noreturn]] void ThrowUnmappedAssetType(TSource sourceAssetType) {
    throw OutOfRangeError(Format("{0} is out of range for {1}.", sourceAssetType, "sourceAssetType"));
}

/// A patron has only its portrait to offer, and each kind of container has one role for it.
template <class TSource>
PatronAssetType PortraitFor(TSource sourceAssetType, TSource portraitRole) {
    if (sourceAssetType != portraitRole) {
        ThrowUnmappedAssetType(sourceAssetType);
    }
    return PatronAssetType::Portrait;
}

} // namespace

std::pair<std::string, std::string> SplitAssetTypeName(const std::string& name) {
    // Splits at the first dot only: "A.B.C" gives "A" and "B.C". A dot at either end gives an
    // empty part, which is not rejected here.
    const size_t dot = name.find('.');
    if (dot == std::string::npos) {
        throw FormatError("expected two names, as in \"Gameplay.Level1\"");
    }
    return {name.substr(0, dot), name.substr(dot + 1)};
}

ResourceAssetType ToResourceAssetType(RewardAssetType sourceAssetType) {
    switch (sourceAssetType) {
    case RewardAssetType::RankRewardIcon:
    case RewardAssetType::ChestRewardIcon:
        return ResourceAssetType::RewardIcon;
    case RewardAssetType::ResultRewardIcon:
        return ResourceAssetType::ResultsRewardIcon;
    case RewardAssetType::DailyLoginRewardIcon:
        return ResourceAssetType::DailyRewardIcon;
    case RewardAssetType::FlierRewardIcon:
        return ResourceAssetType::FlierIcon;
    }
    // All five roles have a case above, so this is reached only by a number that names no role,
    // such as one cast from an int.
    ThrowUnmappedAssetType(sourceAssetType);
}

PowerUpAssetType ToPowerUpAssetType(RewardAssetType sourceAssetType) {
    switch (sourceAssetType) {
    case RewardAssetType::RankRewardIcon:
    case RewardAssetType::ChestRewardIcon:
        return PowerUpAssetType::ChestRewardIcon;
    case RewardAssetType::DailyLoginRewardIcon:
        return PowerUpAssetType::DailyRewardIcon;
    case RewardAssetType::FlierRewardIcon:
        return PowerUpAssetType::FlierIcon;
    // `ResultRewardIcon` lands here, since power-ups have no picture for results, whereas
    // `ToResourceAssetType` maps it.
    default:
        ThrowUnmappedAssetType(sourceAssetType);
    }
}

PatronAssetType ToPatronAssetType(RewardAssetType sourceAssetType) {
    // Stricter than the converters above, which treat rank and chest rewards alike:
    // `ChestRewardIcon` throws here.
    return PortraitFor(sourceAssetType, RewardAssetType::RankRewardIcon);
}

PatronAssetType ToPatronAssetType(BundledContentAssetType sourceAssetType) {
    return PortraitFor(sourceAssetType, BundledContentAssetType::Thumbnail);
}

PatronAssetType ToPatronAssetType(PackedContentAssetType sourceAssetType) {
    return PortraitFor(sourceAssetType, PackedContentAssetType::Thumbnail);
}

} // namespace Quill::FW2::Constants
