#pragma once

#include "Engine/Core/Ref.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Save/Fwd.h"

namespace Quill::FW2 {

/// The game configuration and the player's save as a screen keeps them: each is taken from the running game on its
/// first use and kept for the screen's life, so a screen shows the save it opened on.
class GameSessionCache final {
public:
    /// What a use meets while the game runs no such service: the error of `GameSessionUtility`, or nothing for a
    /// screen that also opens outside a running game.
    enum class WithoutService { Throws, AnswersNone };

    explicit GameSessionCache(WithoutService withoutService = WithoutService::Throws);

    /// Taken with `GameSessionUtility::GetGameConfig`, or initialised with `GetAndInitialize` where a missing
    /// service answers none.
    const Ref<IGameConfig>& GameConfig();
    const Ref<IPlayerSaveData>& PlayerSaveData();
    /// Takes both where they are not kept yet, the configuration first.
    void Fill();
    /// Whether both are at hand; both are asked for, the save first.
    bool HasBoth();

private:
    WithoutService _withoutService;
    Ref<IGameConfig> _gameConfig;
    Ref<IPlayerSaveData> _playerSaveData;
};

} // namespace Quill::FW2
