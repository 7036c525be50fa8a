#pragma once

#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

class ResourceIndicator;

/// The summary of one save: who plays it, how far they are, what they own and when it was saved, day first.
class PlayerSaveMetaView final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PlayerSaveMetaView>& type);

    void SetPlayerSaveMeta(const Ref<PlayerSaveMeta>& meta);
    const Ref<PlayerSaveMeta>& PlayerSaveMeta() const { return _playerSaveMeta; }

private:
    Handle<Text> _playerName;
    Handle<ResourceIndicator> _levelIndicator;
    Handle<ResourceIndicator> _xpIndicator;
    Handle<ResourceIndicator> _coinIndicator;
    Handle<ResourceIndicator> _gemIndicator;
    Handle<Text> _timeStamp;
    Ref<FW2::PlayerSaveMeta> _playerSaveMeta;
    Event<std::string> _onLoadAvatar;
};

} // namespace Quill::FW2
