#include "qrcerror.h"
#include "snd.h"

namespace {

constexpr qrc::ErrorText kTexts[] = {
    {0, "No error"},

    // The kernel's refusals.
    {1, "Sample number out of range"},
    {2, "Sample memory allocation failed"},
    {3, "Patch number out of range"},
    {4, "Voice number out of range"},
    {5, "Unable to allocate voice for wave playback"},
    {6, "Wave channel transfer is pending"},
    {7, "Wave data queue is full"},
    {8, "Wave channel is not open"},
    {9, "Wave channel is already playing"},
    {10, "Wave channel is already stopped"},
    {11, "No sample dump request is pending"},
    {12, "RecordPrep command must be sent first"},
    {13, "Command not allowed in record mode"},
    {14, "MIDI channel out of range"},
    {15, "Command not allowed on this sample type"},
    {16, "Command not supported on this hardware"},
    {17, "Control number out of range"},
    {18, "No data in playback buffer"},
    {19, "Sample rate out of range"},
    {20, "Parameter out of range"},
    {21, "A/D calibration failed"},
    {22, "Wave channel is busy"},

    {SND_ERR_PROGRAM_DOWNLOAD, "Program Download Failed"},
    {SND_ERR_SAMPLE_DOWNLOAD, "Sample Download Failed"},
    {SND_ERR_PATCH_DOWNLOAD, "Patch Download Failed"},
    {SND_ERR_SAMPLE_TYPE, "UnSupported Sample Type"},
    {SND_ERR_DOWNLOAD, "General download error"},
    {SND_ERR_SAMPLE_NUMBER, "Bad Sample Number"},
    {SND_ERR_SAMPLE_MEMORY, "Out of Sample Memory"},
    {SND_ERR_PATCH_NUMBER, "Bad Patch Number"},
    {SND_ERR_MIDI_CHANNEL, "Bad Midi Channel"},
    {SND_ERR_PITCH, "Invalid Pitch Level"},
    {SND_ERR_NO_REPLY, "Timeout waiting for RxReady"},
    {SND_ERR_NO_BOARD, "No board detected at this address"},
    {SND_ERR_NOT_RUNNING, "Board is not in operating mode"},
    {SND_ERR_HOST_PORT, "Error writing to Host Port"},
    {SND_ERR_OPEN_DRIVER, "Failed to open driver"},
    {SND_ERR_CLOSE_DRIVER, "Failed to close driver"},
    {SND_ERR_CODE_FILE, "Error reading code file"},
    {SND_ERR_OUT_OF_MEMORY, "Out of memory"},
    {SND_ERR_CARDS_NOT_OPEN, "All specified cards NOT successfully opened"},
    {SND_ERR_VERSION, "The SND library says - No, wrong HPP version, try again"},
    {SND_ERR_CARD_CLOSED, "Card Has Not Been Initalised"},
    {SND_ERR_WRITE_TIMEOUT, "Timeout Waiting for Tx Ready"},
    {SND_ERR_ACK_TIMEOUT, "Timeout waiting for Ack"},
    {SND_ERR_PARAMETER, "Parameter Out Of Range"},
    {SND_ERR_IRQ, "Invalid IRQ Number"},
    {SND_ERR_READ_TIMEOUT, "Read Timeout"},
    {SND_ERR_CARD_NUMBER, "Invalid Card specified"},
    {SND_ERR_FILE_OPEN, "Unable to open file"},
    {SND_ERR_FILE_HEADER, "Bad File Header"},
    {SND_ERR_FILE_TYPE, "Bad file type"},
    {SND_ERR_NOT_WAV, "Not a WAV format file"},
    {SND_ERR_DOS_MEMORY, "Memory Allocation Error"},
    {SND_ERR_FILE_READ, "Error reading file"},
    {SND_ERR_DMA_CLOSED, "File Not Open"},
    {SND_ERR_FREE_MEMORY, "Unable to free memory"},
    {SND_ERR_NOT_FREED, "Memory Not freed"},
    {SND_ERR_NO_DMA_CHANNEL, "All channels are busy"},
    {SND_ERR_ODIE_CHANNEL, "Invalid Odie channel specified"},
    {SND_ERR_ODIE_BUSY, "Odie channel is busy"},
    {SND_ERR_DMA_CHANNEL, "Invalid DMA channel specified"},
    {SND_ERR_DMA_IN_USE, "DMA channel already in use"},
    {SND_ERR_ODIE_CLOSED, "Odie channel not open"},
    {SND_ERR_DMA_IN_PROGRESS, "DMA operation already in progress"},
    {SND_ERR_NO_WORKSPACE, "No Workspace allocated"},
    {SND_ERR_DMA_TIMEOUT, "Timeout waiting for DMA complete"},
    {SND_ERR_DMA_TRIGGER, "Failed to trigger DMA"},
};
constexpr qrc::ErrorTable kErrors{"SND", kTexts};

}  // namespace

const CHAR* SND_GetErrorText(INT32 code) { return kErrors.text(code, qrc::kUnrecognizedError); }

INT32 SND_PrintError(INT32 code) {
    if (code < 0) kErrors.printMixedCase(code);
    return 0;
}
