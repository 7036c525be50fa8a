#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Core/Ref.h"
#include "FW2/Fwd.h"

#include <string>
#include <string_view>

namespace Quill::FW2 {

class IHasTMPAsset;

/// The one way that a screen writes an amount of coins, gems, mana, biscuits, fame, experience, tokens or hearts: the
/// figure in one of the forms that the game's texts use, and the icon of what it counts where the text shows it
/// inline. The same on every machine: plain digits, no thousands grouped, whatever the language.
namespace AmountText {

/// How a figure reads.
enum class AmountForm {
    /// "120"
    Plain,
    /// "+5": what a reward or a tally adds.
    Gain,
    /// "7x": how many of a reward the popup's frames and the rank cards give.
    Times,
    /// "X3": how many biscuits the level's own shop holds.
    TimesAhead,
};

QUILL_ENUM(AmountForm, Plain, Gain, Times, TimesAhead);

/// The figure alone, for a text whose icon or word stands beside it. A fraction is written with as few decimals as
/// it needs, at most two.
std::string Figure(float amount, AmountForm form = AmountForm::Plain);
std::string Figure(int amount, AmountForm form = AmountForm::Plain);

/// "16/5": an amount against a bound, a threshold or a goal.
std::string Ratio(int amount, int bound);

/// The resource of that key in the game's catalog, whose icon a figure of it shows; nothing for a key it lacks.
Ref<IHasTMPAsset> CountedByKey(std::string_view resourceKey);

/// The figure after the inline icon of what it counts: "<sprite index=6> 30/100". Nothing counted leaves the figure
/// alone.
std::string WithIcon(const IHasTMPAsset* counted, std::string_view figure);

} // namespace AmountText

} // namespace Quill::FW2
