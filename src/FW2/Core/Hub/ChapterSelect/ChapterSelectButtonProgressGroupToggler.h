#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <tuple>

namespace Quill::Engine {
class Text;
}

namespace Quill::FW2 {

/// Shows on a chapter's button whether the chapter is locked, in progress (keys still to collect), finished (stars or
/// quests still to earn) or complete, with the progress texts that go with it.
class ChapterSelectButtonProgressGroupToggler final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ChapterSelectButtonProgressGroupToggler>& type);

    /// Keys and quests are (current, maximum); stars are (current, finish, maximum).
    void Initialize(bool unlocked, std::tuple<int, int> keys, std::tuple<int, int, int> stars,
                    std::tuple<int, int> quests);
    void InitializeLocked();
    void ShowChapter(bool showKeys, bool showStars, bool showAsComplete);
    void ShowChapterAsLocked() { ShowChapter(false, false, false); }
    void ShowChapterAsInProgress() { ShowChapter(true, true, false); }
    void ShowChapterAsFinished() { ShowChapter(false, true, false); }
    void ShowChapterAsCompleted() { ShowChapter(false, false, true); }

private:
    Handle<Text> _keyText;
    Handle<Text> _starText;
    Handle<Text> _questText;
    Event<> _hideProgressGroups;
    Event<> _chapterShownAsLocked;
    Event<> _chapterShownAsInProgress;
    Event<> _chapterShownAsComplete;
    Event<> _chapterShownAsFinished;
};

} // namespace Quill::FW2
