#include "boards/graphics/graphics_boards.h"

#include <array>
#include <deque>

#include "boards/graphics/cards/backplane.h"
#include "boards/graphics/cards/multi_video_card.h"
#include "boards/graphics/cards/processor_card.h"
#include "boards/graphics/cards/video_card.h"
#include "pc/machine/machine.h"

namespace boards {

using namespace graphics;

struct GraphicsBoards::Cards {
    struct Output {
        pc::Image picture;
        std::uint64_t scannedAt = 0;
    };

    Cards(pc::Machine& machine, int fieldsPerFrame)
        : backplane(machine, kBroadcastPort, kWindowAddress),
          video(machine.ports, kVideoPort),
          multiVideo(machine.ports, kMultiVideoPort) {
        for (const std::uint16_t port : kProcessorPorts)
            backplane.plug(processors.emplace_back(machine.ports, port, machine.clock, fieldsPerFrame));
    }

    void scanOut(int output, pc::Image& picture) const {
        const FrameStore* leader = nullptr;
        for (int card = output; card < kProcessorCards; card += kOutputs) {
            if (!processors[card].running()) continue;
            const FrameStore& frames = processors[card].frames();
            if (!leader) {
                leader = &frames;
                picture = pc::Image(frames.width(), frames.height());
            }
            frames.scanOut(picture);
        }
        if (!leader)
            picture = {};
        else if (leader->mode() & reg::video_mode::Multi)
            multiVideo.convert(picture);
        else
            video.ramdac(output).convert(picture);
    }

    std::deque<ProcessorCard> processors;
    Backplane backplane;
    VideoCard video;
    MultiVideoCard multiVideo;
    std::array<Output, kOutputs> outputs;
};

GraphicsBoards::GraphicsBoards(pc::Machine& machine, int fieldsPerFrame)
    : cards_(std::make_unique<Cards>(machine, fieldsPerFrame)) {}

GraphicsBoards::~GraphicsBoards() = default;

const pc::Image& GraphicsBoards::picture(int output) {
    auto& [picture, scannedAt] = cards_->outputs.at(output);
    if (const auto now = changes(output); std::exchange(scannedAt, now) != now) cards_->scanOut(output, picture);
    return picture;
}

std::uint64_t GraphicsBoards::changes(int output) const {
    std::uint64_t total = cards_->video.ramdac(output).changes() + cards_->multiVideo.changes();
    for (int card = output; card < kProcessorCards; card += kOutputs)
        total += cards_->processors[card].frames().changes();
    return total;
}

ProcessorCardFaults& GraphicsBoards::processorFaults(int card) { return cards_->processors.at(card).faults; }

VideoCardFaults& GraphicsBoards::videoFaults() { return cards_->video.faults; }

}  // namespace boards
