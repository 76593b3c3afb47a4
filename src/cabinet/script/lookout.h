// Watches the text that appears on the operator's screen for a script's phrases, each after the one
// before. It looks ahead of the script, so it need keep only the last few lines however long the run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cabinet {

class Lookout {
public:
    void expect(std::string phrase) { phrases_.push_back(std::move(phrase)); }

    void hear(std::string_view text);
    std::size_t phrasesSeen() const { return seen_; }
    std::string lastLines() const;

private:
    std::vector<std::string> phrases_;
    std::size_t seen_ = 0;
    std::string unmatched_;  // the end of the text, in which the next phrase may have begun
    std::string recent_;
};

}  // namespace cabinet
