#include "net.h"
#include "qrcerror.h"

namespace {

constexpr qrc::ErrorText kTexts[] = {
    {NET_OK, "No error"},
    {NET_ERR_NO_CONFIG_FILE, "Unable to locate config.qrc"},
    {NET_ERR_NOT_RESET, "Network card NOT reset"},
    {NET_ERR_BAD_MEMORY, "Network Card IO Memory Bad"},
    {NET_ERR_NO_PACKET, "No Handler Routine Specified"},
    {NET_ERR_PACKET_FULL, "Packet already full"},
    {NET_ERR_INVALID_ATOM, "Invalid Atom"},
    {NET_ERR_INVALID_HANDLER, "Invalid Atom Handler Specified"},
    {NET_ERR_NOT_JOINED, "Unable to locate handler"},
    {NET_ERR_NO_DESTINATION, "No Destination Specified"},
    {NET_ERR_NO_CARD_CONFIG, "No Network Card Config found"},
    {NET_ERR_NO_CARD, "No Network Card"},
    {NET_ERR_BAD_CONFIG, "Bad Configuration File"},
    {NET_ERR_VERSION, "The NET library says - No, wrong HPP version, try again"},
    {NET_ERR_UNRECOGNIZED, qrc::kUnrecognizedError},
};
constexpr qrc::ErrorTable kErrors{"NET", kTexts};

}  // namespace

const CHAR* NET_GetErrorText(INT32 code) { return kErrors.text(code); }

INT32 NET_PrintError(INT32 code) {
    kErrors.printMixedCase(code);
    return NET_OK;
}
