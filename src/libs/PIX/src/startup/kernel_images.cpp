// The two kernel images. The cards hold the kernels' logic themselves, so an image brings only the
// exception vectors, an idle loop, the version marker, and the names of the places in board memory.
#include "pc/format.h"
#include "pix.h"
#include "pix_kernels.h"
#include "startup/coff.h"

namespace {

using namespace pix::coff;
using namespace std::string_view_literals;
namespace proc = reg::processor_card;

constexpr UINT32 kPieceSize = 2048;
constexpr UINT32 kVectors = 512;
constexpr UINT32 kVectorSize = 8;
constexpr UINT32 kGlobals = 0x7000;
constexpr UINT32 kObjectTables = 0x7FE400;
constexpr UINT32 kObjectTableSize = 0x400;

constexpr UINT16 kExecutable = 0x0003;  // f_flags: fully linked, no relocations
constexpr UINT16 kAbsoluteSection = 0xFFFF;
constexpr UINT8 kExternalClass = 2;

struct Processor {
    CHAR letter;
    UINT32 vectors;
    UINT32 code;
    const CHAR* textureSection;
    std::string_view marker;
};
constexpr Processor kProcessorA{'A', 0x0000, 0x4A000, ".texture",
                                "\0$VER:PIXA library (Processor A Kernel) v01.05.65"sv};
constexpr Processor kProcessorB{'B', 0x1000, 0x0A000, ".tex", "\0$VER:PIXB library (Processor B Kernel) v01.05.65"sv};
static_assert(kProcessorA.marker.ends_with(PIX_VERSION) && kProcessorB.marker.ends_with(PIX_VERSION));

struct ImageSection {
    std::string name;
    UINT32 address;
    SectionFlag kind;
    pc::Bytes bytes;
    UINT32 reserved = 0;  // the size of an uninitialised section
};

constexpr UINT32 kInstructionSize = 4;
constexpr UINT32 kNoOperation = 0xF4005800;  // or r0,r0,r0

constexpr UINT32 branch(UINT32 from, UINT32 to) { return 0xC0000000 | ((to - from) / kInstructionSize & 0x03FFFFFF); }

UINT32 haltAddress(const Processor& processor) { return processor.code + kInstructionSize; }

// Reset leads to the idle loop, every other exception to the halt loop.
pc::Bytes vectors(const Processor& processor) {
    pc::ByteWriter out(std::endian::big);
    for (UINT32 vector = 0; vector < kVectors; ++vector) {
        const UINT32 here = processor.vectors + vector * kVectorSize + kInstructionSize;
        out.u32(kNoOperation).u32(branch(here, vector == 0 ? processor.code : haltAddress(processor)));
    }
    return out.bytes();
}

pc::Bytes twoLoops() { return pc::ByteWriter(std::endian::big).u32(branch(0, 0)).u32(branch(0, 0)).bytes(); }

pc::Bytes marker(const Processor& processor) {
    return pc::ByteWriter().append(pc::bytesOf(processor.marker)).u8(0).bytes();
}

std::vector<ImageSection> sectionsOf(const Processor& processor) {
    const pc::Bytes code = twoLoops();
    std::vector<ImageSection> sections{
        {pc::format(".vecs%c", processor.letter), processor.vectors, Text, vectors(processor)},
        {".global", kGlobals, Data, pc::Bytes(kInstructionSize)},
        {".text", processor.code, Text, code},
        {".data", processor.code + static_cast<UINT32>(code.size()), Data, marker(processor)},
        {".fmvmem", proc::kFlicFrame, Uninitialised, {}, proc::kWindowSize},
        {".pmem", proc::kFlicFrameEnd, Uninitialised, {}, proc::kHeapStart - proc::kFlicFrameEnd},
    };
    UINT32 address = kObjectTables;
    for (const CHAR* name : {".font", ".bitmap", processor.textureSection, ".model"}) {
        sections.push_back({name, address, Uninitialised, {}, kObjectTableSize});
        address += kObjectTableSize;
    }
    return sections;
}

std::vector<Symbol> symbolsOf(const Processor& processor) {
    const auto own = [&](const CHAR* name) { return pc::format("%s%c", name, processor.letter); };
    const bool isA = processor.letter == 'A';
    std::vector<Symbol> symbols{
        {own("vectors"), processor.vectors},
        {own("start"), processor.code},
        {own("halt"), haltAddress(processor)},
        {own("maskRevision"), isA ? proc::MaskRevisionA : proc::MaskRevisionB},
        {own("exception"), isA ? proc::ExceptionA : proc::ExceptionB},
        {own("savedRegisters"), isA ? proc::SavedRegistersA : proc::SavedRegistersB},
    };
    if (!isA) return symbols;

    // What the two share is named once.
    symbols.insert(symbols.end(), {{"videoMode", proc::VideoWord1},
                                   {"channelBit", proc::ChannelBit},
                                   {"topLine", proc::TopLine},
                                   {"bottomLine", proc::BottomLine},
                                   {"statistics", proc::DrawTime},
                                   {"channelStatus", proc::ChannelStatus},
                                   {"pixelResult", proc::PixelResult},
                                   {"tableAddresses", proc::ViewTable},
                                   {"globals", kGlobals},
                                   {"sceneTables", proc::kKernelTables},
                                   {"flicFrame", proc::kFlicFrame},
                                   {"heapStart", proc::kHeapStart},
                                   {"heapEnd", proc::kHeapEnd},
                                   {"frameMemory", proc::kFrameMemory}});
    return symbols;
}

void writeSections(pc::ByteWriter& out, const std::vector<ImageSection>& sections) {
    UINT32 position = kFirstSectionHeader + sections.size() * sizeof(PIXSCNHDR);
    for (const ImageSection& section : sections) {
        out.text(section.name, kShortNameSize).u32(section.address).u32(section.address);
        out.u32(section.bytes.size() + section.reserved).u32(section.bytes.empty() ? 0 : position);
        out.zeros(offsetof(PIXSCNHDR, s_flags) - offsetof(PIXSCNHDR, s_relptr)).u32(section.kind);
        position += section.bytes.size();
    }
    for (const ImageSection& section : sections) out.append(section.bytes);
}

void writeSymbols(pc::ByteWriter& out, const std::vector<Symbol>& symbols) {
    pc::ByteWriter longNames(std::endian::big);
    longNames.u32(0);  // their size
    for (const Symbol& symbol : symbols) {
        if (symbol.name.size() <= kShortNameSize) {
            out.text(symbol.name, kShortNameSize);
        } else {
            out.u32(0).u32(longNames.size());
            longNames.text(symbol.name, symbol.name.size() + 1);
        }
        out.u32(symbol.address).u16(kAbsoluteSection).u16(0).u8(kExternalClass).u8(0).u16(0);
    }
    longNames.patch32(0, longNames.size());
    out.append(longNames.bytes());
}

pc::Bytes link(const Processor& processor) {
    const auto sections = sectionsOf(processor);
    const auto symbols = symbolsOf(processor);
    pc::ByteWriter out(std::endian::big);
    out.u16(kMagic).u16(sections.size()).u32(0).u32(0).u32(symbols.size()).u16(sizeof(PIXAOUTHDR)).u16(kExecutable);
    out.zeros(offsetof(PIXAOUTHDR, entry)).u32(processor.code).u32(processor.code).u32(kGlobals);
    writeSections(out, sections);
    out.patch32(offsetof(PIXFILHDR, f_symptr), out.size());
    writeSymbols(out, symbols);
    return out.bytes();
}

struct Image {
    explicit Image(const Processor& processor) : bytes(link(processor)) {
        for (std::size_t start = 0; start < bytes.size(); start += kPieceSize) {
            pieces.push_back({std::min<INT32>(kPieceSize, bytes.size() - start), &bytes[start]});
        }
    }

    const pc::Bytes bytes;
    std::vector<PIXCOFFBLK> pieces;
};

}  // namespace

const std::vector<PIXCOFFBLK>& pixbinaTable() {
    static const Image image(kProcessorA);
    return image.pieces;
}

const std::vector<PIXCOFFBLK>& pixbinbTable() {
    static const Image image(kProcessorB);
    return image.pieces;
}
