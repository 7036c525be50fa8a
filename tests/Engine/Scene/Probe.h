/*
 * Gives tests of scenes something to watch: components that note which of their hooks ran, and
 * objects and assets whose fields cover many kinds of value. The hooks go through one Note method
 * into a single global journal, so lines from several probes stand in the order in which they
 * happened. A test takes the lines out once the scene has run.
 */
#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Support/EngineTest.h"

#include <map>

namespace Quill::Testing {

/// What the probes of a test have done, in order.
struct Journal {
    std::vector<std::string> lines;

    // Hands the lines over and leaves an empty journal in one step, so a second call returns what
    // was noted since the first.
    static std::vector<std::string> Take() { return std::exchange(Global<Journal>().lines, {}); }
};

// The values have gaps, so a value is not its place in the list: Cross stands second but is 4.
enum class Mood { Calm, Cross = 4, Sleepy = 8 };
QUILL_ENUM(Mood, Calm, Cross, Sleepy);

class Ingredient : public Object {
public:
    static void Describe(TypeBuilder<Ingredient>& type);

    int weight = 1;
    Handle<SceneObject> shelf;
};

class Herb final : public Ingredient {};

class Recipe final : public Asset {
public:
    static void Describe(TypeBuilder<Recipe>& type);

    Handle<Recipe> next;
    std::vector<Ref<Ingredient>> ingredients;
    std::map<std::string, float> prices;
    std::optional<std::vector<int>> levels;
    Mood mood = Mood::Calm;
    Color tint;
    bool sawWholeCycle = false;

private:
    // Looks two links ahead while being enabled; in a ring of two, next->next is this recipe
    // itself. Testing next first keeps an empty handle from being followed.
    void OnEnable() override { sawWholeCycle = next && next->next; }
};

/// Writes its hooks into the journal, and has a field and a method of each kind.
class Probe : public Component, public IUpdatable, public ILateUpdatable {
public:
    static void Describe(TypeBuilder<Probe>& type);

    void Note(const std::string& what);

    int number = 0;
    Handle<Probe> other;
    Ref<Ingredient> ingredient;
    AssetReference spawn;
    Event<int> onNumber;
    Event<Handle<Component>> onComponent;
    /// Runs after each note, with its text.
    Action<std::string> reaction;

private:
    void OnAwake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnRectResized() override { Note("resized"); }
};

class EarlyProbe final : public Probe {
public:
    static void Describe(TypeBuilder<EarlyProbe>& type);
};

} // namespace Quill::Testing
