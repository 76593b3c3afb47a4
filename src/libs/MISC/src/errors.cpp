#include "misc_errors.h"
#include "qrcerror.h"

namespace {

constexpr qrc::ErrorText kTexts[] = {
    {0, "No error"},
    {MISC_ERR_NOT_OPEN, "MISC library not open"},
    {MISC_ERR_MEMORY, "Out of memory"},
    {MISC_ERR_VERSION, "Bad version"},
    {MISC_ERR_CONFIG_FILE, "Could not open config file"},
    {MISC_ERR_TOKEN, "Illegal token"},
    {MISC_ERR_CONFIG_UPDATE, "Illegal config update"},
    {FILE_ERR_EOF, "End of file"},
    {FILE_ERR_NOT_INT, "Not an integer"},
    {FILE_ERR_NOT_FLOAT, "Not a float"},
    {FILE_ERR_NOT_BOOL, "Not a boolean"},
    {FILE_ERR_OPEN, "Could not open file"},
    {FILE_ERR_DISK_FULL, "Disk full"},
    {FILE_ERR_SOURCE, "Source error"},
    {FILE_ERR_DESTINATION, "Destination error"},
    {FILE_ERR_GENERAL, "General error"},
    {FILE_ERR_CREATE, "Could not create file"},
    {FILE_ERR_NOT_OPEN, "File not open"},
    {FILE_ERR_MEMORY, "Out of memory"},
    {TIME_ERR_TIMER, "Illegal clock value"},
    {TIME_ERR_DIRECTION, "Illegal clock direction"},
    {KOB_ERR_NOT_FOUND, "Keyword not found"},
};
constexpr qrc::ErrorTable kErrors{"MISC", kTexts};

}  // namespace

void MISC_PrintError(INT32 code) { kErrors.printUpperCase(code); }

const CHAR* MISC_GetErrorText(INT32 code) { return kErrors.text(code); }
