#pragma once

#include "Engine/Core/Ref.h"
#include "FW2/Core/AppServices/GameSessionCache.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Save/Fwd.h"

#include <cstdint>
#include <string_view>

namespace Quill::FW2 {

/// Tells which mana pays for a chapter's levels: the game-wide one when the content has it, else the chapter's own.
class ManaTypeChecker final : public virtual Object {
public:
    static constexpr std::string_view GlobalManaKey = "mana_global";

    /// `Null` stands for no mana at all; the name keeps clear of the macro.
    enum class ManaType : std::int32_t { Null = 0, F2P = 1, PREMIUM = 2 };

    /// `manaDef` is always set: to the mana found, or to nothing with `Null`. The chapter is needed only when the
    /// game has no mana of its own.
    ManaType CheckAndGetManaType(const Ref<IChapterDefinition>& chapterDefinition, Ref<IManaDefinition>& manaDef);

    /// Both are looked up on first use and kept.
    const Ref<IGameConfig>& GameConfig();
    const Ref<IPlayerSaveData>& PlayerSaveData();

private:
    GameSessionCache _session;
};

} // namespace Quill::FW2
