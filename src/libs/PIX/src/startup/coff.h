// The kernels' file format, 88000 COFF: a file header, an optional header, the section headers, the
// sections' bytes, the symbols and their long names. All of it is big-endian.
#pragma once

#include <string>
#include <vector>

#include "pc/bytes.h"
#include "pc/result.h"
#include "qrctypes.h"

struct PIXFILHDR {
    UINT16 f_magic;
    UINT16 f_nscns;
    INT32 f_timdat;
    INT32 f_symptr;
    INT32 f_nsyms;
    UINT16 f_opthdr;
    UINT16 f_flags;
};
static_assert(sizeof(PIXFILHDR) == 20);

struct PIXAOUTHDR {
    INT16 magic;
    INT16 vstamp;
    INT32 tsize, dsize, bsize;
    INT32 entry;
    INT32 text_start, data_start;
};
static_assert(sizeof(PIXAOUTHDR) == 28);

struct PIXSCNHDR {
    CHAR s_name[8];
    INT32 s_paddr;
    INT32 s_vaddr;
    INT32 s_size;
    INT32 s_scnptr;
    INT32 s_relptr, s_lnnoptr;
    UINT32 s_nreloc, s_nlnno;
    INT32 s_flags;
};
static_assert(sizeof(PIXSCNHDR) == 44);

struct PIXSYMENT {
    CHAR n_name[8];  // or four zero bytes and an offset among the long names
    UINT32 n_value;
    INT16 n_scnum;
    UINT16 n_type;
    UINT8 n_sclass;
    UINT8 n_numaux;
    UINT16 n_pad;
};
static_assert(sizeof(PIXSYMENT) == 20);

namespace pix::coff {

inline constexpr UINT16 kMagic = 0555;
inline constexpr UINT16 kNoSymbols = 0x0004;  // in f_flags
inline constexpr std::size_t kFirstSectionHeader = sizeof(PIXFILHDR) + sizeof(PIXAOUTHDR);
inline constexpr std::size_t kShortNameSize = sizeof(PIXSYMENT::n_name);

enum SectionFlag : INT32 { Text = 0x20, Data = 0x40, Uninitialised = 0x80 };

struct Section {
    UINT32 address;
    pc::ByteSpan bytes;
};

struct Symbol {
    std::string name;
    UINT32 address;
};

// All zeros if the file is too short.
PIXFILHDR readFileHeader(pc::ByteSpan file);

// The sections that belong in board memory, or PIX_ERR_KERNEL_FORMAT.
pc::Result<std::vector<Section>> readSections(pc::ByteSpan file);

// As many as the file really holds.
std::vector<Symbol> readSymbols(pc::ByteSpan file);

}  // namespace pix::coff
