#pragma once

#include "Engine/Async/Routine.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <utility>

namespace Quill::Engine {
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

class IRewardable;
class PatronTokenGauge;
class ResourceAnimator;

/// The token panel of the party's lobby: the tokens a known patron got, flying into its gauge, or the gems they became
/// once the patron could take no more.
class PartyHostPatronDetails final : public BaseBehaviour {
public:
    static constexpr const char* TokenAnimatorId = "patrontoken";

    static void Describe(TypeBuilder<PartyHostPatronDetails>& type);

    /// The panel as it stands before the tokens arrive: `currentTokens` already holds them.
    void SetTokenValues(int currentTokens, const std::pair<Ref<IRewardable>, float>& reward, int requiredTokens);
    /// Flies the tokens into the gauge, or shows what they were converted into.
    void UpdateTokenValues(int currentTokens, const std::pair<Ref<IRewardable>, float>& reward, int requiredTokens);
    Routine SpawnAfterFrame(int animateCount);

private:
    void AddFirstArrivalListener();

    Handle<SceneObject> _tokenIcon;
    Handle<SceneObject> _gemIcon;
    Handle<Text> _tokenGainCount;
    Handle<PatronTokenGauge> _patronTokenGauge;
    Handle<ResourceAnimator> _tokenAnimator;
    Subscription _onFirstResourceReached;
    /// Where the gauge goes once the first token lands.
    int _targetTokens = 0;
};

} // namespace Quill::FW2
