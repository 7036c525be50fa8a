/*
 * Gives the economy tests a shared set of in-memory assets and texts, registered in the
 * constructor so that references such as "@gold" resolve in any JSON read afterwards.
 */
#pragma once

#include "Engine/Reflection/Serialization.h"
#include "Engine/Text/Localization.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "Support/EngineTest.h"

namespace Quill::FW2 {

/// Has two resources, "@gold" and "@ruby", and the pictures "@a" and "@b".
class EconomyFixture : public Testing::EngineTest {
protected:
    EconomyFixture() {
        Global<Localization>().AddEntries("en", LocalizedString::DefaultTable, {{"gold", "Gold"}, {"crate", "Crate"}});
        AddFile("a.json", "{}");
        AddFile("b.json", "{}");
        AddFile("ruby.json", R"({"$type": "GemConfigAsset", "key": "ruby"})");
        // The default skin is deliberately not the first. Ruby has no name at all, which is why
        // its labels read "Unnamed".
        AddFile("gold.json", R"({"$type": "CoinConfigAsset", "key": "gold", "fullName": "gold", "skins": [
            {"key": "dull"},
            {"key": "shiny", "isDefault": true, "assets": {"RewardIcon": "@a", "ResultsRewardIcon": "@b"}}]})");
    }

    template <class T>
    static Ref<T> Read(const std::string& json) {
        return ReadJson<Ref<T>>(Json::Parse(json));
    }

    // Keeps order and duplicates, so tests can compare whole lists.
    template <class List>
    static std::vector<std::string> KeysOf(const List& entries) {
        return Select(entries, [](const auto& entry) { return entry->Key(); });
    }
};

} // namespace Quill::FW2
