// The configuration record: its defaults, the [CTRL] section, and the changes that a program may make.
#include <algorithm>

#include "cards.h"
#include "config_section.h"
#include "pc/scan.h"
#include "pc/text.h"
#include "qrcversion.h"

CTRLCONFIG CTRLI_config;

namespace {

constexpr CTRLCARD kDefaultCard{
    .formatType = CTRL_NO_FORMAT, .gloamcapState = CTRL_GLOAMCAP_STEREO, .flags = CTRL_FLAG_TEST_PROCESSOR};

// The n of FORMATn.
std::optional<INT32> cardNumberOf(std::string_view key) {
    constexpr std::string_view kPrefix = "FORMAT";
    if (!pc::startsWithIgnoringCase(key, kPrefix)) return std::nullopt;
    return pc::Scanner(key.substr(kPrefix.size())).integer();
}

class SectionReader {
public:
    INT32 read() {
        if (!section_.fileFound()) return CTRL_ERR_CONFIG_FILE;
        while (const auto key = section_.nextKey()) {
            if (readKey(*key)) continue;
            if (!section_.allows(*key)) result_ = CTRL_ERR_TOKEN;
            section_.skipLine();
        }
        return result_;
    }

private:
    // False for a key that is not the library's.
    bool readKey(std::string_view key) {
        static constexpr struct {
            const CHAR* name;
            void (*read)(SectionReader&);
        } kKeys[] = {
            {"FORMAT_CARD", [](SectionReader& r) { r.assignPlayer(CTRL_FORMAT_CARD); }},
            {"NO_FORMAT", [](SectionReader& r) { r.assignPlayer(CTRL_NO_FORMAT); }},
            {"NO_FORMAT_D", [](SectionReader& r) { r.skipProcessorTest(); }},
            {"IO_ADDRESS", [](SectionReader& r) { r.readNumber(&CTRLCARD::ioAddress); }},
            {"MEM_ADDRESS", [](SectionReader& r) { r.readNumber(&CTRLCARD::memAddress); }},
            {"MIC_OFFSET", [](SectionReader& r) { r.readNumber(&CTRLCARD::micOffset); }},
            {"GLOAMCAP_MONO", [](SectionReader& r) { r.setMono(); }},
            {"GLOAMCAP_STEREO", [](SectionReader& r) { r.set(&CTRLCARD::gloamcapState, CTRL_GLOAMCAP_STEREO); }},
        };
        for (const auto& known : kKeys) {
            if (!pc::equalsIgnoringCase(key, known.name)) continue;
            known.read(*this);
            return true;
        }
        const auto number = cardNumberOf(key);
        if (number) select(*number);
        return number.has_value();
    }

    void select(INT32 number) {
        cards_ = CTRLI_config.cardConfig;
        if (number < 1 || number > std::ssize(cards_)) {
            result_ = CTRL_ERR_CARD;
            return;
        }
        cards_ = cards_.subspan(number - 1, 1);
        CTRLI_config.numCards = std::min(CTRLI_config.numCards + 1, CTRL_MAX_CARDS);
    }

    template <class Field>
    void set(Field CTRLCARD::*field, std::type_identity_t<Field> value) {
        for (CTRLCARD& card : cards_) card.*field = value;
    }

    void assignPlayer(UINT32 formatType) {
        set(&CTRLCARD::formatType, formatType);
        set(&CTRLCARD::activePlayers, nextPlayer_);
        nextPlayer_ <<= 1;
    }

    void skipProcessorTest() {
        for (CTRLCARD& card : cards_) card.flags &= ~CTRL_FLAG_TEST_PROCESSOR;
    }

    void setMono() {
        if (cards_.size() == 1 && cards_[0].formatType != CTRL_FORMAT_CARD)
            result_ = CTRL_ERR_VALUE;
        else
            set(&CTRLCARD::gloamcapState, CTRL_GLOAMCAP_MONO);
    }

    template <class Field>
    void readNumber(Field CTRLCARD::*field) {
        INT32 number = 0;
        const INT32 status = FILE_GetInt(section_.file(), &number);
        if (status == 0) return set(field, number);

        result_ = CTRL_ERR_VALUE;
        if (status != FILE_ERR_NOT_INT) return;
        CHAR word[FILE_TOKEN_SIZE];  // if the number was left out, this is the next key
        FILE_GetLastToken(section_.file(), word);
        readKey(word);
    }

    qrc::ConfigSection section_{"CTRL"};
    std::span<CTRLCARD> cards_ = CTRLI_config.cardConfig;  // the selected card, or all
    UINT32 nextPlayer_ = 1;
    INT32 result_ = CTRL_OK;
};

INT32 updateCard(CTRLCARD& card, const CTRLCARD& wanted) {
    INT32 result = CTRL_OK;
    const auto takeIf = [&](bool allowed, UINT32 CTRLCARD::*field, INT32 refusal) {
        if (allowed) card.*field = wanted.*field;
        if (card.*field != wanted.*field) result = refusal;
    };
    const bool closed = !CTRLI_config.open;
    const bool knownType = wanted.formatType == CTRL_FORMAT_CARD || wanted.formatType == CTRL_NO_FORMAT;

    takeIf(closed && knownType, &CTRLCARD::formatType, CTRL_ERR_FORMAT);
    if (wanted.firmwareVersion != card.firmwareVersion || wanted.activePlayers != card.activePlayers ||
        wanted.gloamcapState != card.gloamcapState)
        result = CTRL_ERR_CONFIG_UPDATE;
    takeIf(closed, &CTRLCARD::ioAddress, CTRL_ERR_ADDRESS);
    takeIf(closed, &CTRLCARD::memAddress, CTRL_ERR_ADDRESS);
    card.micOffset = wanted.micOffset;
    return result;
}

}  // namespace

INT32 CTRLI_InitConfig() {
    CTRLI_config = {};
    qrc::setVersion(CTRLI_config, CTRL_VERSION);
    std::ranges::fill(CTRLI_config.cardConfig, kDefaultCard);

    const INT32 result = SectionReader().read();
    for (const CTRLCARD& card : ctrl::cardsServing(CTRL_ALL_PLAYERS)) CTRLI_config.activePlayers |= card.activePlayers;
    return result;
}

INT32 CTRLI_UpdateConfig(const CTRLCONFIG& wanted) {
    INT32 result = CTRL_OK;
    if (wanted.version != CTRLI_config.version || pc::textOf(wanted.versionString) != CTRL_VERSION ||
        wanted.debug != CTRLI_config.debug || wanted.activePlayers != CTRLI_config.activePlayers)
        result = CTRL_ERR_CONFIG_UPDATE;
    for (UINT32 i = 0; i < CTRL_MAX_CARDS; ++i) {
        if (const INT32 refusal = updateCard(CTRLI_config.cardConfig[i], wanted.cardConfig[i])) result = refusal;
    }
    return result;
}
