#pragma once

#include "FW2/Core/Data/AcquisitionChannel.h"
#include "FW2/Core/Data/AssetTypes.h"
#include "FW2/Core/Data/Enumerations.h"
#include "FW2/Core/Data/KeyedEnumerations.h"

#include <string>

namespace Quill::FW2 {

/// The game's shared vocabulary. Its numbers and keys are stored in saves and content, so none may change.
namespace Constants {

inline constexpr int AdModuleOffset = 100;

inline constexpr char DefaultSkinKey[] = "default";
inline constexpr char DefaultPerkKey[] = "default";
inline constexpr char DefaultListElementLabel[] = "Unnamed";

inline constexpr char PatronTokensKey[] = "tokens";
inline constexpr char PatronTokenResourceKey[] = "token";
inline constexpr char CoinsKey[] = "coins";
inline constexpr char BrackwellCoinsKey[] = "brackwell_coins";
inline constexpr char OrvineCoinsKey[] = "orvine_coins";
inline constexpr char GemsKey[] = "gems";
inline constexpr char ManaKey[] = "mana";
inline constexpr char FameKey[] = "fame";
inline constexpr char KeyKey[] = "key";

/// The banners that market listings carry.
namespace MarketTag {

inline constexpr char LimitedTimeOffer[] = "Limited-Time Offer";
inline constexpr char MostPopular[] = "MOST POPULAR";
inline constexpr char BestValue[] = "BEST VALUE";

} // namespace MarketTag

/// The animation that a patron plays in that mood.
std::string ToAnimationName(PatronMood mood);

} // namespace Constants

using IAcquisitionChannel = Constants::AcquisitionChannel;
using IPriceGroup = Constants::PriceGroup;

} // namespace Quill::FW2
