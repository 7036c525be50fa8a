/*
 * Fills the results screen's options from a level's session.
 */
#include "FW2/Core/Level/Gameplay/ResultsOptions.h"

#include "FW2/Core/Level/Session/LevelSession.h"

namespace Quill::FW2 {

// `_session` is declared first and so is set first; the others read it because the parameter has
// been moved from by then. Without a session both stay empty.
ResultsOptions::ResultsOptions(Ref<ILevelSession> session)
    : _session(std::move(session)),
      _levelProgress(_session ? _session->Progress() : nullptr),
      _levelResult(_session ? _session->Result() : nullptr) {}

} // namespace Quill::FW2
