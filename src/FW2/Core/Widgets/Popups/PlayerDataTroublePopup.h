#pragma once

#include "FW2/Core/AppServices/PlayerData/PlayerDataTrouble.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <set>
#include <string>

namespace Quill::FW2 {

class PlayerDataService;

/// Tells the player in the game's message popup that the saved game could not be read and a new game began, or that
/// progress cannot be saved now and why: once a sitting for each cause, since a full disk fails every save alike. It
/// also tells of the other files that the game goes on without (`UnavailableFiles`), and of those that it found
/// damaged and made anew (`KeptAsideFiles`), those read before it was there included.
///
/// It lives beside the player-data service for the whole run, so that its popup stands over whatever screen is up,
/// the first one included.
class PlayerDataTroublePopup final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PlayerDataTroublePopup>& type);

    /// Shows the popup, unless the player was told of that cause already.
    void Tell(const OnPlayerDataTroubleEvent& trouble);

private:
    void OnEnable() override;
    void OnDisable() override;
    void TellOfFileLeftAlone(const std::string& path);
    void TellOfFileKeptAside(const std::string& path);

    Handle<PlayerDataService> _playerDataService;
    Handle<SceneObject> _popup;
    Subscription _troubles;
    Subscription _filesLeftAlone;
    Subscription _filesKeptAside;
    std::set<PlayerDataTrouble> _told;
};

} // namespace Quill::FW2
