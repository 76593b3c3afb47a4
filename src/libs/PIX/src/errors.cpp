#include "errors.h"

#include "pc/console.h"
#include "pc/runtime.h"
#include "qrcerror.h"

namespace {

constexpr int kCriticalStatus = -1;
constexpr int kAbortStatus = 3;

constexpr qrc::ErrorText kTexts[] = {
    {PIX_ERR_FILE_OPEN, "Could not open file"},
    {PIX_ERR_FILE_FORMAT, "Incorrect file format"},
    {PIX_ERR_UNKNOWN_FORMAT, "Unknown file format"},
    {PIX_ERR_HOST_MEMORY, "Host memory Allocation"},
    {PIX_ERR_BOARD_MEMORY, "Graphics System memory Allocation"},
    {PIX_ERR_DISK_FULL, "Disk full"},
    {PIX_ERR_VIDEO_MODE, "Video mode not supported"},
    {PIX_ERR_RESOLUTION, "Resolution not supported"},
    {PIX_ERR_MODEL_SIZE, "Model has too many vertices or normals"},
    {PIX_ERR_MODEL_COUNT, "Maximum model count exceded"},
    {PIX_ERR_TEXTURE_COUNT, "Maximum texture map count exceded"},
    {PIX_ERR_BITMAP_COUNT, "Maximum bitmap count exceded"},
    {PIX_ERR_FONT_COUNT, "Maximum font count exceded"},
    {PIX_ERR_DOS_MEMORY, "Conventional Memory Allocation"},
    {PIX_ERR_CONFIG_OPEN, "Opening configuration file"},
    {PIX_ERR_CONFIG_TOKEN, "Illegal token in configuration file"},
    {PIX_ERR_CONFIG_VALUE, "Illegal value in configuration file"},
    {PIX_ERR_CONFIG_VIDEO_CARD, "Video card declaration"},
    {PIX_ERR_CONFIG_PROC_CARD, "Processor card declaration"},
    {PIX_ERR_CONFIG_CHANNEL, "Video channel declaration"},
    {PIX_ERR_CONFIG_TOKEN_COUNT, "Illegal number of tokens"},
    {PIX_ERR_CONFIG_VERSION, "Configuration structure invalid"},
    {PIX_ERR_TEXTURE_LOAD, "Could not load texture"},
    {PIX_ERR_NO_CHANNEL, "Video channel not active"},
    {PIX_ERR_FPGA_OPEN, "Could not open FPGA data file"},
    {PIX_ERR_FPGA_CONFIG, "Could not configure FPGA"},
    {PIX_ERR_MAINA_OPEN, "Could not open MAINA.OUT"},
    {PIX_ERR_MAINB_OPEN, "Could not open MAINB.OUT"},
    {PIX_ERR_MAINA_VERSION, "** FATAL ** Bad MAINA.OUT version"},
    {PIX_ERR_MAINB_VERSION, "** FATAL ** Bad MAINB.OUT version"},
    {PIX_ERR_VERSION, "** FATAL ** Bad Library Version"},
    {PIX_ERR_MASK_REVISION, "** FATAL ** Incompatible Processor Mask Revision"},
    {PIX_ERR_TIMEOUT, "Timeout"},
    {PIX_ERR_BACKDROP_SLOT, "Illegal bacdrop slot"},
    {PIX_ERR_BACKDROP_SIZE, "Illegal backdrop size"},
    {PIX_ERR_PC_MEMORY, "PC memory allocation"},
    {PIX_ERR_VIC_OPEN, "Could not open VIC file"},
    {PIX_ERR_VIC_INACTIVE, "No VIC file active"},
    {PIX_ERR_FLIC_OPEN, "Could not open FLIC file"},
    {PIX_ERR_FLIC_FORMAT, "File is not FLIC format"},
    {PIX_ERR_FLIC_MEMORY, "Could not allocate memory for FLIC frame"},
    {PIX_ERR_FLIC_INVALID, "Invalid FLIC file"},
    {PIX_ERR_FLIC_CHUNK_SIZE, "Chunk size is too big"},
    {PIX_ERR_FLIC_ACTIVE, "FLIC file is already active"},
    {PIX_ERR_FLIC_INACTIVE, "No FLIC file active"},
    {PIX_ERR_FLIC_SIZE, "FLIC picture is too big for the boards"},
    {PIX_ERR_FLIC_FRAME, "FLIC frame refused by the boards"},
    {PIX_ERR_OBJECT_TYPE, "Wrong object type"},
};
constexpr qrc::ErrorTable kErrors{"PIX", kTexts};

}  // namespace

INT32 PIX_PrintError(INT32 errorCode) {
    if (errorCode != PIX_OK) kErrors.printUpperCase(errorCode);
    return PIX_OK;
}

const CHAR* PIX_GetErrorText(INT32 errorCode) { return kErrors.text(errorCode); }

VOID PIX_Assert(const CHAR* message, const CHAR* function, const CHAR* file, UINT32 line) {
    pc::print("\nPIX Assertion failed : File %s, line %ld\n", file, line);
    pix::abortProgram(pc::format("\tFunction : %s, %s\n", function, message));
}

VOID PIXI_CriticalError(UINT32 error) {
    pc::print("Critical PIX Error (%ld)\n", error);
    pc::exit(kCriticalStatus);
}

void pix::abortProgram(std::string_view message) {
    pc::write(message);
    pc::exit(kAbortStatus);
}
