#pragma once

#include "Engine/UI/Text/LocalizedText.h"
#include "FW2/Core/Data/Enumerations.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Views/UICanvasView.h"

#include <string>

namespace Quill::FW2 {

/// Takes a popup off the screen the way it came, by its stack, its superview or by itself, and then destroys it.
void ClosePopup(UICanvasView& popup);

/// A message with a title and a description from the string table, which closes on its one button.
class SimplePopup final : public UICanvasView {
public:
    static void Describe(TypeBuilder<SimplePopup>& type);

    /// Keys of "localized_strings"; the texts follow a change of language.
    void SetDetails(const std::string& titleKey, const std::string& descriptionKey);
    /// The same with texts that carry values for their placeholders.
    void SetTexts(const LocalizedString& title, const LocalizedString& description);
    /// The message that tells the player why an advertisement gave nothing: no connection, no video to be had, or
    /// another failure.
    void SetAdFailureDetails(Constants::AdErrorCode error);
    /// Closes the popup and leaves the click to its other resolvers.
    void OnClick(const Ref<UIButtonClickEvent>& click);

private:
    Handle<LocalizedText> _title;
    Handle<LocalizedText> _description;
};

} // namespace Quill::FW2
