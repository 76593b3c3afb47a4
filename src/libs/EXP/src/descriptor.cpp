#include "descriptor.h"

#include <algorithm>

#include "pc/bytes.h"
#include "pc/text.h"

namespace {

constexpr std::size_t kKeyOffsetField = 8;
constexpr std::size_t kNulsEndingKeys = 20;
constexpr INT32 kLargestNumber = 99'999'999;  // far beyond any track, and safe to multiply by ten

void skipBlanks(std::string_view& text) { text.remove_prefix(std::min(text.find_first_not_of(' '), text.size())); }

}  // namespace

bool EXPI_HasSignature(const DescriptorBlock& block) { return pc::charactersOf(block).starts_with("EXPS"); }

std::string EXPI_GetDataFromSerialTrack(const DescriptorBlock& block, std::string_view key) {
    pc::ByteReader in(block);
    in.seek(kKeyOffsetField);
    in.seek(in.u32());
    std::string_view keys = pc::charactersOf(in.take(in.remaining()));
    keys = keys.substr(0, keys.find(std::string(kNulsEndingKeys, '\0')));

    const std::size_t start = keys.find(key);
    if (start == keys.npos) return "";
    const std::string_view value = keys.substr(start + key.size());
    return {value.begin(), std::ranges::find_if(value, [](UINT8 c) { return c < ' '; })};
}

std::vector<INT32> EXPI_GetInts(std::string_view text, std::size_t maximum) {
    std::vector<INT32> values;
    while (!text.empty() && values.size() < maximum) {
        skipBlanks(text);
        INT32 value = 0;
        for (; !text.empty() && pc::isDigit(text.front()); text.remove_prefix(1)) {
            value = std::min(value * 10 + (text.front() - '0'), kLargestNumber);
        }
        values.push_back(value);
        skipBlanks(text);
        if (text.starts_with(',')) text.remove_prefix(1);
    }
    return values;
}
