#pragma once

#include "Engine/Animation/Feedback/FeedbackEffect.h"
#include "Engine/Core/Math.h"

#include <vector>

namespace Quill::Engine {

/// Starts other players one after another, and lasts until the last of them is due to end.
class ChainEffect final : public FeedbackEffect {
public:
    struct Entry {
        static void Describe(TypeBuilder<Entry>& type);

        Handle<FeedbackPlayer> player;
        bool isActive = true;
        /// It starts a random time from x to y seconds after the entry before it has started.
        Vec2 delay;
    };

    static void Describe(TypeBuilder<ChainEffect>& type);

    const std::vector<Entry>& Entries() const { return _entries; }
    /// Takes part from the next play on.
    void AddEntry(const Entry& entry) { _entries.push_back(entry); }
    void ClearEntries() { _entries.clear(); }

    /// With the delays that were drawn for the current play, and otherwise with the longest ones.
    float Duration() const override;

private:
    struct Start {
        Handle<FeedbackPlayer> player;
        float time = 0.0f;
    };

    void Restore() override;
    void Rewind() override;
    void ShowStart() override;
    void Begin() override;
    void Apply(float progress) override;
    void Interrupt() override;

    std::vector<Start> Schedule(bool drawsDelays) const;
    /// Visits those that still exist. Chains that lead back to each other are followed once.
    void ForEachPlayer(const std::vector<Start>& starts, const Action<FeedbackPlayer&, float>& visit) const;

    std::vector<Entry> _entries;

    std::vector<Start> _starts;
    float _length = 0.0f;
    size_t _startedCount = 0;
    mutable bool _isVisiting = false;
};

} // namespace Quill::Engine
