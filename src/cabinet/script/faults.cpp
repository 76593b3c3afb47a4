#include "cabinet/script/faults.h"

namespace cabinet {
namespace {

using FormatFaults = boards::FormatCard::Faults;
using TrackerFaults = boards::TrackerCard::Faults;

constexpr double kWorstJitter = 100;
constexpr int kLastDramAddress = 0x7FFFFF;
constexpr std::uint8_t kStuckVideoBit = 0x04;

template <bool FormatFaults::*Flag>
Fault formatFault(Words& words, bool broken) {
    return [broken, seat = words.seat()](Cabinet& pod) { pod.seats[seat].formatCard.faults.*Flag = broken; };
}

// Both kinds of tracker card break together, so that a script suits either configuration.
template <class Value>
Fault setTrackerFault(int seat, Value TrackerFaults::*field, Value value) {
    return [=](Cabinet& pod) {
        pod.seats[seat].insideTrak.faults.*field = pod.seats[seat].spacePad.faults.*field = value;
    };
}

template <bool TrackerFaults::*Flag>
Fault trackerFault(Words& words, bool broken) {
    return setTrackerFault(words.seat(), Flag, broken);
}

Fault trackerJitter(Words& words, bool broken) {
    const int seat = words.seat();
    return setTrackerFault(seat, &TrackerFaults::jitter, broken ? words.number("AMOUNT", 0, kWorstJitter) : 0.0);
}

using ProcessorFaults = boards::ProcessorCardFaults;

int processorCard(Words& words) { return words.integer("CARD", 1, boards::GraphicsBoards::kProcessorCards) - 1; }

template <auto Field, int Highest>
Fault processorFault(Words& words, bool broken) {
    const int card = processorCard(words);
    const auto value = broken ? words.integer("VALUE", 0, Highest) : ProcessorFaults{}.*Field;
    return [=](Cabinet& pod) { pod.graphics.processorFaults(card).*Field = value; };
}

Fault fifoLosesWord(Words& words, bool broken) {
    return [broken, card = processorCard(words)](Cabinet& pod) {
        pod.graphics.processorFaults(card).fifoLosesWord = broken;
    };
}

Fault noScene(Words&, bool broken) {
    return [broken](Cabinet& pod) {
        for (int card = 0; card < boards::GraphicsBoards::kProcessorCards; ++card)
            pod.graphics.processorFaults(card).drawsNoScene = broken;
    };
}

template <std::uint8_t boards::VideoCardFaults::*Bits>
Fault videoFault(Words&, bool broken) {
    return [broken](Cabinet& pod) { pod.graphics.videoFaults().*Bits = broken ? kStuckVideoBit : 0; };
}

Fault soundAbsent(Words& words, bool broken) {
    return [broken, seat = words.seat()](Cabinet& pod) { pod.seats[seat].soundCard.setPresent(!broken); };
}

Fault mscdexAbsent(Words&, bool broken) {
    return [broken](Cabinet& pod) { pod.mscdex.setPresent(!broken); };
}

Fault discRemoved(Words& words, bool broken) {
    return [broken, seat = words.seat()](Cabinet& pod) {
        if (broken)
            pod.seats[seat].cdDrive.removeDisc();
        else if (const auto reason = pod.seats[seat].loadDisc(pod.profile.disc))
            throw ScriptError(*reason);
    };
}

Fault discUnreadable(Words& words, bool broken) {
    return [broken, seat = words.seat()](Cabinet& pod) { pod.seats[seat].cdDrive.setSectorsUnreadable(broken); };
}

Fault cableUnplugged(Words&, bool broken) {
    return [broken](Cabinet& pod) { broken ? pod.cable.unplug() : pod.cable.plug(); };
}

template <void (Cable::*SetShare)(double)>
Fault cableShare(Words& words, bool broken) {
    return [share = broken ? words.number("SHARE", 0, 1) : 0.0](Cabinet& pod) { (pod.cable.*SetShare)(share); };
}

struct NamedFault {
    std::string_view name;
    Fault (*parse)(Words&, bool broken);
};

constexpr NamedFault kFaults[] = {
    {"format-absent", formatFault<&FormatFaults::absent>},
    {"format-identity", formatFault<&FormatFaults::badIdentity>},
    {"format-stopped", formatFault<&FormatFaults::processorStopped>},
    {"backlight", formatFault<&FormatFaults::backlightDead>},
    {"headset-plug", formatFault<&FormatFaults::headsetUnplugged>},
    {"joystick-plug", formatFault<&FormatFaults::joystickUnplugged>},
    {"tracker-absent", trackerFault<&TrackerFaults::absent>},
    {"tracker-mute", trackerFault<&TrackerFaults::mute>},
    {"tracker-noise", trackerFault<&TrackerFaults::noNoiseReply>},
    {"tracker-jitter", trackerJitter},
    {"dram-bit", processorFault<&ProcessorFaults::stuckDramAddress, kLastDramAddress>},
    {"fifo-threshold", processorFault<&ProcessorFaults::fifoHalfWords, reg::processor_card::kFifoHalfWords>},
    {"fifo-word", fifoLosesWord},
    {"mask-revision", processorFault<&ProcessorFaults::maskRevision, UINT8_MAX>},
    {"no-scene", noScene},
    {"dpram-bit", videoFault<&boards::VideoCardFaults::stuckDpramBits>},
    {"palette-bit", videoFault<&boards::VideoCardFaults::stuckPaletteBits>},
    {"sound-absent", soundAbsent},
    {"mscdex-absent", mscdexAbsent},
    {"disc-removed", discRemoved},
    {"disc-unreadable", discUnreadable},
    {"cable-unplugged", cableUnplugged},
    {"cable-drop", cableShare<&Cable::dropFrames>},
    {"cable-corrupt", cableShare<&Cable::corruptFrames>},
};

}  // namespace

Fault parseFault(Words& words, bool broken) { return words.oneOf("fault", kFaults).parse(words, broken); }

}  // namespace cabinet
