#pragma once

#include "FW2/Core/Level/Gameplay/TutorialSignals.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quill::FW2 {

class TutorialHighlighterBase;

/// Lets a tutorial point at this object, raise it towards the camera and light it up, dimming the objects named in
/// its masks. It answers to the signals of its key, from its first frame until it is destroyed.
class OnTutorialEventResponder : public BaseBehaviour {
public:
    static constexpr std::string_view DeselectedKey = "deselected_object";
    /// How far a pointed-at object comes towards the camera.
    static constexpr float RaiseDistance = 5.0f;

    static void Describe(TypeBuilder<OnTutorialEventResponder>& type);

    /// The key of a deselected object stands in for its own.
    std::string Key() const { return _deselected ? std::string(DeselectedKey) : _key; }
    bool Deselected() const { return _deselected; }
    void SetDeselected(bool deselected) { _deselected = deselected; }

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

    virtual void OnTutorialHandToggled(const Ref<ITutorialHandToggledEventData>& record);
    virtual void OnTutorialInteractionDisabled(const Ref<ITutorialInteractionDisabledEventData>& record);
    virtual void OnTutorialSetHighlight(const Ref<ITutorialSetHighlightEventData>& record);
    virtual void OnTutorialClearHighlight(const Ref<ITutorialClearHighlightEventData>& record);
    void OnTutorialSetHighlightMask(const Ref<ITutorialSetHighlightMaskEventData>& record);
    void SetMask() const;

    /// Whether the record names this responder's key.
    bool IsAddressed(const Ref<ITutorialEventData>& record) const;

private:
    void Raise();

    std::string _key;
    std::vector<Handle<TutorialHighlighterBase>> _highlighters;
    std::vector<std::string> _masks;
    bool _deselected = false;
    Subscriptions _disposable;
    Vec3 _originalPosition{};
    // A second pointing hand would otherwise take the raised position for the one to return to.
    bool _isRaised = false;
    // Clearing publishes clears for the masks, which a deselected object, or a mask that names this one, hears again.
    bool _isClearing = false;
};

} // namespace Quill::FW2
