#include "startup/coff.h"

#include "pix_errors.h"

namespace pix::coff {
namespace {

PIXSCNHDR readSectionHeader(pc::ByteReader& in) {
    in.skip(sizeof(PIXSCNHDR::s_name));
    return {{}, in.i32(), in.i32(), in.i32(), in.i32(), in.i32(), in.i32(), in.u32(), in.u32(), in.i32()};
}

bool isLoaded(const PIXSCNHDR& header) {
    return header.s_flags & (Text | Data) && !(header.s_flags & Uninitialised) && header.s_size != 0;
}

std::string_view symbolName(pc::ByteSpan field, pc::ByteSpan file, std::size_t longNames) {
    pc::ByteReader name(field, std::endian::big);
    if (name.u32() != 0) return pc::ByteReader(field).text(field.size());
    pc::ByteReader in(file);
    in.seek(longNames + name.u32());
    return in.text(in.remaining());
}

}  // namespace

PIXFILHDR readFileHeader(pc::ByteSpan file) {
    pc::ByteReader in(file, std::endian::big);
    const PIXFILHDR header{in.u16(), in.u16(), in.i32(), in.i32(), in.i32(), in.u16(), in.u16()};
    return in.ok() ? header : PIXFILHDR{};
}

pc::Result<std::vector<Section>> readSections(pc::ByteSpan file) {
    const PIXFILHDR fileHeader = readFileHeader(file);
    if (fileHeader.f_magic != kMagic) return pc::Failure{PIX_ERR_KERNEL_FORMAT};

    pc::ByteReader headers(file, std::endian::big);
    pc::ByteReader contents(file);
    headers.seek(kFirstSectionHeader);  // whatever f_opthdr says
    std::vector<Section> sections;
    for (UINT32 i = 0; i < fileHeader.f_nscns; ++i) {
        const PIXSCNHDR header = readSectionHeader(headers);
        if (!isLoaded(header)) continue;
        contents.seek(header.s_scnptr);
        sections.push_back({static_cast<UINT32>(header.s_vaddr), contents.take(header.s_size)});
    }
    if (!headers.ok() || !contents.ok()) return pc::Failure{PIX_ERR_KERNEL_FORMAT};
    return sections;
}

std::vector<Symbol> readSymbols(pc::ByteSpan file) {
    const PIXFILHDR header = readFileHeader(file);
    const std::size_t longNames = header.f_symptr + header.f_nsyms * sizeof(PIXSYMENT);
    pc::ByteReader in(file, std::endian::big);
    in.seek(header.f_symptr);
    std::vector<Symbol> symbols;
    for (INT32 i = 0; i < header.f_nsyms && in.remaining() >= sizeof(PIXSYMENT); ++i) {
        pc::ByteReader entry(in.take(sizeof(PIXSYMENT)), std::endian::big);
        symbols.push_back({std::string(symbolName(entry.take(kShortNameSize), file, longNames)), entry.u32()});
    }
    return symbols;
}

}  // namespace pix::coff
