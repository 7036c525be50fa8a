#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Fwd.h"

#include <string>

namespace Quill::Engine {
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// Writes an amount that a screen hands over, such as the fame that a tool's upgrade grants, in the words of its entry,
/// whose "{AMOUNT}" stands for the figure as `AmountText` writes it in the label's form: "Fame +3", so that the figure
/// says what it counts.
class AmountLabel final : public Component {
public:
    static constexpr const char* AmountVariable = "AMOUNT";

    static void Describe(TypeBuilder<AmountLabel>& type);

    /// A whole number is written without decimals, any other with as few as it needs.
    void SetAmount(float amount);

    /// The `Text` on its own object, unless content names another.
    Handle<Text> Label() const;

private:
    Handle<Text> _label;
    LocalizedString _format;
    AmountText::AmountForm _form = AmountText::AmountForm::Plain;
};

} // namespace Quill::FW2
