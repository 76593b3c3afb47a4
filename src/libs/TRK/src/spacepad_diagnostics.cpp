// Questions to a SpacePad whose answers go to the log.
#include "log.h"
#include "spacepad.h"

namespace {

namespace sp = reg::spacepad;
using trk::SpacePadCommand;
using trk::Words;

constexpr int kCheckedReceivers[] = {1, 2};
constexpr FLOAT32 kExamineSeconds = 2;
constexpr FLOAT32 kDrainSeconds = 0.5f;
constexpr std::size_t kDrainWords = 10;
constexpr UINT16 kTestParallel = 1;
constexpr UINT16 kTestPerpendicular = 10;

constexpr struct {
    sp::Parameter parameter;
    const CHAR* description;
} examineList[] = {
    {sp::ReceiverUse, "FBB configuration"},     {sp::SystemStatus, "Bird system status"},
    {sp::Model, "System model identification"}, {sp::AutoConfiguration, "FBB Auto configuration"},
    {sp::FilterVm, "Filter constant table"},    {sp::Frequency, "Current frequency"},
    {sp::Compensation, "Metal compensation"},
};

Words readCompensation(int receiver) {
    SpacePadCommand::to(receiver).examine(sp::Compensation).send(sp::kDiagnosticsPort);
    return TRKI_SP_GetDataTimed(trk::kReplySeconds, sp::kDiagnosticsPort, sp::kCompensationWords);
}

void logCompensation(int receiver) {
    Words words = readCompensation(receiver);
    words.resize(sp::kCompensationWords);
    TRKI_PrintToLogFile("Received %04x %04x\n", words[0], words[1]);
}

}  // namespace

void TRKI_SP_GetConfiguration(UINT32 address) {
    for (const auto& [parameter, description] : examineList) {
        SpacePadCommand().examine(parameter).send(address);
        const pc::Bytes reply = trk::bytesOf(TRKI_SP_GetDataTimed(kExamineSeconds, address, trk::kLongestReply));
        TRKI_PrintToLogFile("%s\n%ld bytes\n%s\n\n", description, reply.size(), TRKI_FormatData(reply));
    }
}

void TRKI_SP_ReadCompensation() {
    const Words stale = TRKI_SP_GetDataTimed(kDrainSeconds, sp::kDiagnosticsPort, kDrainWords);
    if (!stale.empty()) TRKI_PrintToLogFile("%ld words cleared from buffer\n", stale.size());
    TRKI_PrintToLogFile("Reading compensation settings\n");
    for (const int receiver : kCheckedReceivers) logCompensation(receiver);
}

void TRKI_SP_TestCompensation() {
    TRKI_PrintToLogFile("Testing compensation settings\n");
    for (const int receiver : kCheckedReceivers) {
        SpacePadCommand::to(receiver)
            .change(sp::Compensation)
            .word(kTestParallel)
            .word(kTestPerpendicular)
            .send(sp::kDiagnosticsPort);
        logCompensation(receiver);
    }
}

void TRKI_SP_CheckCompensation2(const CHAR* file, INT32 line) {
    const bool cleared = readCompensation(1) == Words(sp::kCompensationWords, 0);
    TRKI_PrintToLogFile("File %s line %ld\n", file, line);
    TRKI_PrintToLogFile("Compensation data %s\n", cleared ? "OK" : "bad");
}
