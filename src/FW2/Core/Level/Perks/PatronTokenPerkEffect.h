#pragma once

#include "FW2/Core/Data/Constants.h"
#include "FW2/Core/Mechanics/IPatron.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// Gives its patron tokens in the player's records.
class PatronTokenPerkEffect final : public BaseBehaviour {
public:
    static constexpr const char* RESOURCE_TOKEN = "token";

    static void Describe(TypeBuilder<PatronTokenPerkEffect>& type);

    void SetPatron(const Handle<IPatron>& patron) { _patron = patron; }
    void ApplyEffect();

private:
    int _tokenAmount = 10;
    Handle<IPatron> _patron;
};

/// The chance of a patron of a rarity coming along; it changes nothing yet.
class PatronSpawnPerkEffect final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PatronSpawnPerkEffect>& type);

    void ApplyEffect() {}

private:
    void OnFirstFrame() override {}

    float _percentChance = 0.5f;
    Constants::PatronRarity _rarity = Constants::PatronRarity::Rare;
};

} // namespace Quill::FW2
