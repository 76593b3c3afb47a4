#include "play_queue.h"

#include <algorithm>

#include "mitsumi.h"
#include "requests.h"

using namespace reg::mscdex;

namespace {

// A drive that gives no clear answer counts as busy.
bool isBusy(const cdi::Drive& drive) { return CD_GetStatus(drive.number, CD_STATUS_PLAYING) != 0; }

// Whether plays are waiting, and the newcomer outranks none of them.
bool CDI_QIt(const cdi::Drive& drive, INT32 Priority) {
    const auto outranked = [&](const CDIQRECORD& waiting) { return waiting.Priority < Priority; };
    return !drive.queue.empty() && std::ranges::none_of(drive.queue, outranked);
}

CDIQRECORD CDI_RetrieveFirst(cdi::Drive& drive) {
    const CDIQRECORD first = drive.queue.front();
    drive.queue.pop_front();
    return first;
}

UINT32 lengthOf(const CDIQRECORD& play) {
    if (play.OpType == CD_RANGE_LENGTH) return play.Frames;
    return play.OpType == CD_RANGE_END && play.Frames > play.StartFrame ? play.Frames - play.StartFrame : 0;
}

void selectChannels(const cdi::Drive& drive, INT32 channels) {
    constexpr auto kFull = static_cast<INT8>(kFullVolume);
    if (channels == CD_CHANNELS_BOTH) CD_ChannelControl(drive.number, kFull, kFull);
    if (channels == CD_CHANNELS_LEFT) CD_ChannelControl(drive.number, kFull, 0);
    if (channels == CD_CHANNELS_RIGHT) CD_ChannelControl(drive.number, 0, kFull);
}

INT32 CDI_MakePlayCall(cdi::Drive& drive, const CDIQRECORD& play) {
    CDDebugPrint("\nMaking play call to drive %d\n", drive.number);
    if (drive.isMitsumi()) return MakeMitsumiPlayCall(drive, play);

    selectChannels(drive, play.Channels);
    CDDebugPrint("Playing Mscdex Drive %d, Priority %d\n", drive.number, play.Priority);
    CDDebugPrint("Playing from frame %d for %d frames\n", play.StartFrame, lengthOf(play));
    CDIAUDIOPLAY request{cdi::headerOf<CDIAUDIOPLAY>(PlayAudio), Hsg, play.StartFrame, lengthOf(play)};
    drive.CurrentPriority = play.Priority;
    return cdi::errorOf(CD_Dev_Req(drive, cdi::bytesOf(request)));
}

}  // namespace

INT32 CDI_AddToQ(cdi::Drive& drive, const CDIQRECORD& play) {
    drive.queue.push_back(play);
    return 0;
}

INT32 CDI_IntPlayRangeFrames(cdi::Drive& drive, const CDIQRECORD& play) {
    const bool urgent = play.Priority == CD_PRIORITY_NOW;
    if (!urgent && CDI_QIt(drive, play.Priority)) return CDI_AddToQ(drive, play);

    // A play that has driven others out of the queue also interrupts one of its own rank.
    const INT32 current = drive.CurrentPriority;
    const bool outranks = drive.queue.empty() ? play.Priority > current : play.Priority >= current;
    const bool interrupts = urgent || (outranks && current != CD_PRIORITY_NOW);
    drive.queue.clear();
    return interrupts || !isBusy(drive) ? CDI_MakePlayCall(drive, play) : CDI_AddToQ(drive, play);
}

INT32 CD_ProcessQueues() {
    for (cdi::Drive& drive : cdi::allDrives()) {
        if (isBusy(drive) || drive.queue.empty()) continue;
        if (drive.isMitsumi() && drive.calledLately()) continue;  // the head would go to the tail
        CDI_MakePlayCall(drive, CDI_RetrieveFirst(drive));
    }
    return 0;
}

INT32 CD_FlushQueue(INT32 Q) {
    if (cdi::Drive* drive = cdi::findDrive(Q)) drive->queue.clear();
    return 0;
}
