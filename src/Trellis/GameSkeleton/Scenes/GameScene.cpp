/*
 * Holds the fixed list of scenes and finds them by key, name, path, address or build index. The
 * lookups share one linear search over SceneTable, which is given the property to compare. The
 * From methods log an error on a miss, the TryGet methods report it by their result, and both then
 * give Invalid. The Has methods search lists built anew from the table at each call.
 * ToStaticClassName stands apart and turns free text into an identifier.
 */
#include "Trellis/GameSkeleton/Scenes/GameScene.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/Strings.h"

namespace Quill::Trellis {

// Holds the same values as a GameScene declared without arguments, which is why FindSceneOrLog can
// return its untouched local as Invalid.
constexpr GameScene GameScene::Invalid;
// Its build index of -1 belongs to no scene in the table, so HasBuildIndex(-1) is false.
constexpr GameScene GameScene::None("None", -1, "None");

// The build indices are the positions in project.json.
constexpr GameScene GameScene::Bootloader("Bootloader", 0, "GoogleMobileBootloader");
constexpr GameScene GameScene::Splash("Splash", 1, "MobileSplash");
constexpr GameScene GameScene::Title("Title", 2, "MobileTitle");
constexpr GameScene GameScene::Overworld("Overworld", 3, "GoogleMobileOverworld");
constexpr GameScene GameScene::VenueHub("VenueHub", 4, "GoogleMobileVenueHub");
constexpr GameScene GameScene::TransitionLoader("TransitionLoader", 5, "UniversalRootTransitionLoader");
constexpr GameScene GameScene::TitleLoader("TitleLoader", 6, "UniversalTitlePassthroughLoader");
constexpr GameScene GameScene::QuickLoader("QuickLoader", 7, "UniversalQuickTransitionLoader");
constexpr GameScene GameScene::Dialogue("Dialogue", 8, "UniversalDialogue");
constexpr GameScene GameScene::DialogueTester("DialogueTester", 9, "UniversalDialogueTester");
constexpr GameScene GameScene::VenueProgress("VenueProgress", 10, "UniversalVenueProgress");
constexpr GameScene GameScene::PatronWorkerUI("PatronWorkerUI", 11, "UniversalCharacterUI");
constexpr GameScene GameScene::DebugMenu("DebugMenu", 12, "UniversalDebugMenu");
constexpr GameScene GameScene::VenueGameplay("VenueGameplay", 13, "UniversalVenueGameplay");
constexpr GameScene GameScene::LevelList("LevelList", 14, "UniversalLevelList");
constexpr GameScene GameScene::PartyHost("PartyHost", 15, "MobilePartyHost");
constexpr GameScene GameScene::SummonWorkers("SummonWorkers", 16, "UniversalSummonWorkers");
constexpr GameScene GameScene::ShopUpgradeUI("ShopUpgradeUI", 17, "UniversalShopUpgradeUI");
constexpr GameScene GameScene::Profile("Profile", 18, "UniversalProfileUI");
constexpr GameScene GameScene::PatronTokenAdd("PatronTokenAdd", 19, "UniversalPatronTokenAdd");
constexpr GameScene GameScene::VenueQuest("VenueQuest", 20, "UniversalVenueQuest");
constexpr GameScene GameScene::CharacterSequence("CharacterSequence", 21, "UniversalCharacterSequence");
constexpr GameScene GameScene::Results("Results", 22, "MobileResultsUI");
constexpr GameScene GameScene::ChapterSelect("ChapterSelect", 23, "UniversalChapterSelect");
constexpr GameScene GameScene::Tutorial("Tutorial", 24, "UniversalTutorial");
constexpr GameScene GameScene::Settings("Settings", 25, "AppleArcadeSettings");
constexpr GameScene GameScene::DailyLogin("DailyLogin", 26, "UniversalDailyLogin");
constexpr GameScene GameScene::Migration("Migration", 27, "GoogleMobilePlayerDataMigration");
constexpr GameScene GameScene::Market("Market", 28, "MobileMarket");
constexpr GameScene GameScene::CloudSyncConflict("CloudSyncConflict", 29, "GoogleMobileCloudSyncConflict");
constexpr GameScene GameScene::CloudSyncSilent("CloudSyncSilent", 30, "GoogleMobileCloudSyncSilent");
constexpr GameScene GameScene::OrvineLevelList("OrvineLevelList", 31, "OrvineLevelList");
// The save slots are a screen of their own, opened from the title and from the settings.
constexpr GameScene GameScene::SaveSlotSelection("SaveSlotSelection", 32, "UniversalSaveSlotSelection");

namespace {

// A new scene needs an entry here as well as its definition above, or lookups and lists will not
// know it. The definitions must come first, because a constexpr array copies their values at
// compile time. Invalid and None are absent, so no list offers them.
constexpr GameScene SceneTable[] = {
    GameScene::Bootloader,        GameScene::Splash,          GameScene::Title,
    GameScene::Overworld,         GameScene::VenueHub,        GameScene::TransitionLoader,
    GameScene::TitleLoader,       GameScene::QuickLoader,     GameScene::Dialogue,
    GameScene::DialogueTester,    GameScene::VenueProgress,   GameScene::PatronWorkerUI,
    GameScene::DebugMenu,         GameScene::VenueGameplay,   GameScene::LevelList,
    GameScene::PartyHost,         GameScene::SummonWorkers,   GameScene::ShopUpgradeUI,
    GameScene::Profile,           GameScene::PatronTokenAdd,  GameScene::VenueQuest,
    GameScene::CharacterSequence, GameScene::Results,         GameScene::ChapterSelect,
    GameScene::Tutorial,          GameScene::Settings,        GameScene::DailyLogin,
    GameScene::Migration,         GameScene::Market,          GameScene::CloudSyncConflict,
    GameScene::CloudSyncSilent,   GameScene::OrvineLevelList, GameScene::SaveSlotSelection,
};

template <class Property, class Value>
bool TryFindScene(Property property, const Value& value, GameScene& gameScene) {
    // The first match wins, so a property value shared by two scenes finds the earlier one.
    // Comparing paths builds a string for each entry visited.
    for (const GameScene& entry : SceneTable) {
        if ((entry.*property)() == value) {
            gameScene = entry;
            return true;
        }
    }
    gameScene = GameScene::Invalid;
    return false;
}

template <class Property, class Value>
GameScene FindSceneOrLog(Property property, const Value& value, std::string_view message) {
    GameScene gameScene;
    // Asking for a value of Invalid or None is no error: FromBuildIndex(-1) skips the search and
    // quietly gives Invalid. FromBuildIndex(99) searches, finds nothing and logs.
    const bool isSentinel = (GameScene::Invalid.*property)() == value || (GameScene::None.*property)() == value;
    if (!isSentinel && !TryFindScene(property, value, gameScene)) {
        Log::Error(Format(message, value));
    }
    return gameScene;
}

template <class Property>
auto ListSceneProperty(Property property) {
    return Select(GameScene::ToList(), [property](const GameScene& entry) { return (entry.*property)(); });
}

} // namespace

std::string GameScene::Path() const {
    // Built from the name, so renaming a scene changes its path too. Invalid gets an empty path
    // rather than a bare folder.
    return IsInvalid() ? "" : "scenes/" + Name();
}

// For keys that should exist; TryGetFromKey suits those that may not, as it logs nothing.
GameScene GameScene::FromKey(std::string_view key) {
    return FindSceneOrLog(&GameScene::Key, key, "GameScene not found for key: {0}");
}

GameScene GameScene::FromName(std::string_view name) {
    return FindSceneOrLog(&GameScene::Name, name, "GameScene not found for name: {0}");
}

GameScene GameScene::FromPath(std::string_view path) {
    return FindSceneOrLog(&GameScene::Path, path, "GameScene not found for path: {0}");
}

GameScene GameScene::FromAddress(std::string_view address) {
    return FindSceneOrLog(&GameScene::Address, address, "GameScene not found for address: {0}");
}

GameScene GameScene::FromBuildIndex(int buildIndex) {
    return FindSceneOrLog(&GameScene::BuildIndex, buildIndex, "GameScene not found for build index: {0}");
}

bool GameScene::TryGetFromKey(std::string_view key, GameScene& gameScene) {
    return TryFindScene(&GameScene::Key, key, gameScene);
}

bool GameScene::TryGetFromName(std::string_view name, GameScene& gameScene) {
    return TryFindScene(&GameScene::Name, name, gameScene);
}

bool GameScene::TryGetFromPath(std::string_view path, GameScene& gameScene) {
    return TryFindScene(&GameScene::Path, path, gameScene);
}

bool GameScene::TryGetFromAddress(std::string_view address, GameScene& gameScene) {
    // Set first, because an empty address skips the search that would set it. An empty address
    // would otherwise match the first scene that has none.
    gameScene = Invalid;
    return !address.empty() && TryFindScene(&GameScene::Address, address, gameScene);
}

bool GameScene::TryGetFromBuildIndex(int buildIndex, GameScene& gameScene) {
    return TryFindScene(&GameScene::BuildIndex, buildIndex, gameScene);
}

bool GameScene::HasKey(std::string_view key) {
    // Copies the keys of the whole table for one answer; TryGetFromKey tests and fetches in a
    // single search.
    return Contains(ToKeys(), key);
}

bool GameScene::HasName(std::string_view name) {
    return Contains(ToNames(), name);
}

bool GameScene::HasPath(std::string_view path) {
    return Contains(ToPaths(), path);
}

bool GameScene::HasAddress(std::string_view address) {
    // ToAddresses leaves empty addresses out, so an empty string is never found.
    return Contains(ToAddresses(), address);
}

bool GameScene::HasBuildIndex(int buildIndex) {
    return Contains(ToBuildIndices(), buildIndex);
}

std::vector<GameScene> GameScene::ToList() {
    return {std::begin(SceneTable), std::end(SceneTable)};
}

std::vector<std::string> GameScene::ToKeys() {
    return ListSceneProperty(&GameScene::Key);
}

std::vector<std::string> GameScene::ToNames() {
    return ListSceneProperty(&GameScene::Name);
}

std::vector<std::string> GameScene::ToPaths() {
    return ListSceneProperty(&GameScene::Path);
}

std::vector<std::string> GameScene::ToAddresses() {
    // May be shorter than ToList(), so positions in the two need not correspond.
    return Where(ListSceneProperty(&GameScene::Address), [](const std::string& address) { return !address.empty(); });
}

std::vector<int> GameScene::ToBuildIndices() {
    return ListSceneProperty(&GameScene::BuildIndex);
}

std::string GameScene::ToStaticClassName(std::string_view text) {
    std::string name;
    // Empty pieces are dropped because substr(1) throws on an empty string. "3rd-level_list (new)"
    // gives the pieces 3rd, level, list and (new), joined as 3rdLevelList(new): the bracket is the
    // first character there, so the n stays small.
    for (const std::string& word : SplitAny(text, " _.-", EmptyPieces::Drop)) {
        name += ToUpper(word.substr(0, 1)) + word.substr(1);
    }
    // Symbols go before leading digits, so that digits behind a symbol are caught too. The example
    // becomes 3rdLevelListnew and then rdLevelListnew.
    std::erase_if(name, [](char character) { return !IsDigit(character) && !IsAsciiLetter(character); });
    // Text without letters gives an empty name: find_first_not_of returns npos, and erase then
    // removes everything.
    name.erase(0, name.find_first_not_of("0123456789"));
    return name;
}

} // namespace Quill::Trellis
