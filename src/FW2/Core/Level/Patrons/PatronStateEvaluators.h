#pragma once

#include "FW2/Core/Config/Patrons/PatronEvaluator.h"
#include "FW2/Core/Data/Constants.h"

namespace Quill::FW2 {

/// Passes a patron with exactly so many whole hearts left.
class HeartsPatronEvaluator final : public PatronEvaluator {
public:
    static void Describe(TypeBuilder<HeartsPatronEvaluator>& type);

    int Hearts() const { return _hearts; }
    void SetHearts(int hearts) { _hearts = hearts; }

    bool Evaluate(const Handle<IPatron>& patron) const override;

private:
    int _hearts = 0;
};

/// Passes a patron with exactly so many whole golden hearts left.
class GoldenHeartsPatronEvaluator final : public PatronEvaluator {
public:
    static void Describe(TypeBuilder<GoldenHeartsPatronEvaluator>& type);

    int GoldenHearts() const { return _goldenHearts; }
    void SetGoldenHearts(int goldenHearts) { _goldenHearts = goldenHearts; }

    bool Evaluate(const Handle<IPatron>& patron) const override;

private:
    int _goldenHearts = 0;
};

/// Passes a patron in one phase of its visit.
class PatronPhasePatronEvaluator final : public PatronEvaluator {
public:
    static void Describe(TypeBuilder<PatronPhasePatronEvaluator>& type);

    Constants::PatronPhase Phase() const { return _phase; }
    void SetPhase(Constants::PatronPhase phase) { _phase = phase; }

    bool Evaluate(const Handle<IPatron>& patron) const override;

private:
    Constants::PatronPhase _phase = Constants::PatronPhase::Queued;
};

/// Passes a patron in one mood.
class PatronMoodPatronEvaluator final : public PatronEvaluator {
public:
    static void Describe(TypeBuilder<PatronMoodPatronEvaluator>& type);

    Constants::PatronMood Mood() const { return _mood; }
    void SetMood(Constants::PatronMood mood) { _mood = mood; }

    bool Evaluate(const Handle<IPatron>& patron) const override;

private:
    Constants::PatronMood _mood = Constants::PatronMood::Happy;
};

} // namespace Quill::FW2
