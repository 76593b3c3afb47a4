#include "tools/drive_survey/drive_survey.h"

namespace tools {
namespace {

std::optional<std::uint8_t> criticalError;

void errorHandler(std::uint16_t /*deviceError*/, std::uint16_t errorCode) {
    criticalError = static_cast<std::uint8_t>(errorCode);
}

bool exists(char letter) {
    pc::selectDrive(letter);
    return pc::currentDrive() == letter;
}

}  // namespace

std::vector<Drive> surveyDrives() {
    pc::setCriticalErrorHandler(errorHandler);
    const char start = pc::currentDrive();
    std::vector<Drive> drives;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (!exists(letter)) continue;
        criticalError.reset();
        const auto space = pc::diskSpace(letter);
        drives.push_back({letter, criticalError ? std::nullopt : space, criticalError == pc::kDriveNotReady});
    }
    pc::selectDrive(start);
    return drives;
}

}  // namespace tools
