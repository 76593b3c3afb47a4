#include "cabinet/site/datagram.h"

#include "registers/ethernet_card.h"

namespace cabinet {
namespace {

constexpr std::string_view kSignature = "PODN";

bool isFrameLength(std::size_t length) {
    return length >= reg::ethernet_card::kShortestFrame && length <= reg::ethernet_card::kLongestFrame;
}

}  // namespace

pc::Bytes encode(const Datagram& datagram) {
    pc::ByteWriter writer;
    writer.append(pc::bytesOf(kSignature)).u8(static_cast<std::uint8_t>(datagram.kind)).u32(datagram.step);
    writer.u16(datagram.frames.size());
    for (const TimedFrame& frame : datagram.frames) {
        writer.u32(frame.time.count()).u16(frame.bytes.size()).append(frame.bytes);
    }
    return writer.bytes();
}

std::optional<Datagram> decode(pc::ByteSpan bytes) {
    pc::ByteReader reader(bytes);
    if (reader.text(kSignature.size()) != kSignature) return std::nullopt;
    Datagram datagram{.kind = Datagram::Kind{reader.u8()}, .step = reader.u32()};
    if (datagram.kind > Datagram::Kind::LastStep) return std::nullopt;
    for (int count = reader.u16(); count > 0; --count) {
        const pc::Duration time(reader.u32());
        const pc::ByteSpan frame = reader.take(reader.u16());
        if (time > kStep || !isFrameLength(frame.size())) return std::nullopt;
        datagram.frames.push_back({time, {frame.begin(), frame.end()}});
    }
    if (!reader.ok() || reader.remaining() > 0) return std::nullopt;
    return datagram;
}

}  // namespace cabinet
