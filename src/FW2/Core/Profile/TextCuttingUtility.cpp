/*
 * Wraps a text greedily, word by word, and stops once the allowed number of lines is full.
 */
#include "FW2/Core/Profile/TextCuttingUtility.h"

#include "Engine/Core/Strings/Strings.h"
#include "FW2/Fwd.h"

#include <vector>

namespace Quill::FW2 {

std::string TextCuttingUtility::CutStringWithLineLimit(std::string_view input, int maxLines, int maxCharsPerLine) {
    std::vector<std::string> lines;
    std::string line;
    int lineLength = 0;
    bool dropped = false;
    for (const std::string& word : Split(input, ' ', EmptyPieces::Keep)) {
        const int wordLength = CountCodePoints(word);
        // The 1 stands for the joining blank and is counted even on an empty line. With a limit of
        // 10, "hello wide" gives 5 + 4 + 1 = 10 and stays together; "hello world" gives 11 and
        // breaks.
        if (lineLength + wordLength + 1 > maxCharsPerLine) {
            lines.push_back(std::exchange(line, {}));
            lineLength = 0;
            if (static_cast<int>(lines.size()) >= maxLines) {
                dropped = true;
                break;
            }
        }
        if (!line.empty()) {
            line += ' ';
            ++lineLength;
        }
        line += word;
        lineLength += wordLength;
    }
    if (!dropped && !line.empty() && static_cast<int>(lines.size()) < maxLines) {
        lines.push_back(line);
    }
    return Join("\n", lines);
}

} // namespace Quill::FW2
