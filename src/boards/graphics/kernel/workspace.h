// All that the kernel's commands work on.
#pragma once

#include "boards/graphics/faults.h"
#include "boards/graphics/kernel/field_timer.h"
#include "boards/graphics/kernel/flic_decoder.h"
#include "boards/graphics/memory/frame_store.h"
#include "boards/graphics/render/renderer.h"

namespace boards::graphics {

struct Workspace {
    // Why the status word is set, which tells which of the host's reads clears it.
    enum class Signal { None, CaptureDrawn, PixelReady };

    struct Flic {
        FlicDecoder decoder;
        pc::Image onScreen;  // lies beneath the scene until the next reset
        Point at;
    };

    Workspace(Dram& memory, FrameStore& store, const ProcessorCardFaults& cardFaults, FieldTimer fields)
        : dram(memory), frames(store), faults(cardFaults), timer(fields) {}

    void signal(Signal reason) {
        signalled = reason;
        dram.write32(reg::processor_card::ChannelStatus, reason != Signal::None);
    }

    Dram& dram;
    FrameStore& frames;
    const ProcessorCardFaults& faults;
    FieldTimer timer;
    Objects objects{dram};
    Scene scene;
    Renderer renderer{scene, objects};
    Flic flic;
    pc::Image noise;  // kept from one noise command to the next, so that its memory is reused

    Pen pen;
    std::optional<Rect> clippingWindow;
    Point drawOffset;
    std::uint16_t clearMode = reg::kernel::ClearToColour;
    std::uint32_t clearColour = kBlack;
    bool swapPending = false;
    Signal signalled = Signal::None;
};

}  // namespace boards::graphics
