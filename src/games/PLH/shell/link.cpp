#include "games/PLH/shell/link.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "games/PLH/core/animation.h"
#include "games/PLH/core/bodies.h"
#include "games/PLH/core/games.h"
#include "games/PLH/core/hiscores.h"
#include "games/PLH/core/link.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/core/player_input.h"
#include "games/PLH/core/settings.h"
#include "games/PLH/defs/grid.h"
#include "games/PLH/play/game_tick.h"
#include "games/PLH/play/hits.h"
#include "games/PLH/shell/keys.h"
#include "games/PLH/shell/main_loop.h"
#include "games/PLH/shell/shut_down.h"
#include "games/PLH/shows/credits.h"
#include "games/PLH/shows/select.h"
#include "games/PLH/world/entities.h"
#include "games/PLH/world/hit_objects.h"
#include "games/shared/geometry.h"
#include "games/shared/overloaded.h"
#include "key.h"
#include "misc.h"
#include "net.h"
#include "pc/timing.h"

namespace plh {
namespace {

using Address = std::array<UINT8, NET_ADDRESS_SIZE>;

constexpr char kMasterNode[] = "PLH_M";
constexpr char kSlaveNode[] = "PLH_S";
constexpr std::int32_t kHelloTicks = 100;  // of the process clock: one second
constexpr char kStars[] = "\n *************************************************************\n\n";
constexpr FLOAT32 kPartnerSilence = 5.0f;  // seconds without a word before the other PC counts as gone
constexpr UINT8 kSlaveBase = 2;

NETPACKET packet;
bool opened = false;
Address ownAddress{};

// A player PC's partner comes from the handshake; a camera machine follows the first two player PCs it hears.
std::optional<Address> partner;
std::array<std::optional<Address>, 2> playerPcs;
std::array<FLOAT32, 2> lastHeard{};  // Now, of the partner (0) or of each followed PC
bool partnerGone = false;

bool helloReceived = false;
bool answerReceived = false;

Address addressOf(const UINT8* from) {
    Address address{};
    std::copy_n(from, address.size(), address.begin());
    return address;
}

bool linkedPlayerPc() { return !CameraMachine && LinkRoleSetting != LinkNone; }

// The one atom a player PC takes from a station it does not know yet: the other side of the handshake.
bool learnsPartner(INT32 type, pc::ByteSpan data) {
    if (!linkedPlayerPc() || partner || type != MessageAtomType) return false;
    const auto atom = DecodeLinkAtom(type, data);
    if (!atom) return false;
    const INT32 wanted = IsMaster ? CodeAnswer : CodeHello;
    return std::get<MessageAtom>(*atom).code == wanted;
}

// Whether an atom from this station may be taken at all.
bool trusted(const Address& from, INT32 type, pc::ByteSpan data) {
    if (from == ownAddress) return false;
    if (CameraMachine) {
        for (std::size_t pc = 0; pc < playerPcs.size(); ++pc) {
            if (!playerPcs[pc]) playerPcs[pc] = from;
            if (*playerPcs[pc] != from) continue;
            lastHeard[pc] = Now;
            return true;
        }
        return false;
    }
    if (!partner) {
        if (!learnsPartner(type, data)) return false;
        partner = from;
    }
    if (*partner != from) return false;
    lastHeard[0] = Now;
    partnerGone = false;
    return true;
}

void handlerLine(const char* text) {
    if (NetOutput) DebugPrint("(HANDLER) %s", text);
}

// A game that the atom names and that is open here, made current; null otherwise.
GAMEDATA* gameOf(INT32 number) {
    GAMEDATA* game = GetGame(number);
    if (game) CurGame = game;
    return game;
}

bool inPlay(const GAMEDATA& game) { return game.Playing && !game.Attract; }

// The other PC's MachineBase, which a player PC takes seats from; a camera machine takes both.
bool fromOtherPc(UINT8 senderBase) { return CameraMachine || senderBase == kSlaveBase - MachineBase; }

void takeBeginner(GAMEDATA& game, INT8 value) {
    if (game.BeginnerFlag == -1) {
        game.BeginnerFlag = value;
        return;
    }
    DebugPrint("Beginnerflag conflict ! \n");
    if (IsSlave || CameraMachine) game.BeginnerFlag = value;
}

void takeMessage(const MessageAtom& atom) {
    if (atom.code == CodeHello) {
        helloReceived = true;
        if (IsSlave && opened) SendMessage(0, CodeAnswer, true);  // a master started again hears its answer too
    } else if (atom.code == CodeAnswer) {
        answerReceived = true;
    } else if (atom.code == CodeEndProgram) {
        DebugPrint("End Program requested\n");
        ExitRequested = true;
    } else if (GAMEDATA* game = gameOf(atom.game)) {
        switch (atom.code) {
            case CodeBeginner: takeBeginner(*game, 1); break;
            case CodeAdvanced: takeBeginner(*game, 0); break;
            case CodeGameFinished: game->GameFinished = 1; break;
            case CodeFinaleDone: game->LevelFlag8 = 1; break;
            case CodeSelectRelease: game->SelectRelease = 1; break;
            default: break;  // the third flag, which nothing reads
        }
    }
    handlerLine("Received Message.\n");
}

void takeText(const TextAtom& atom) {
    const std::string_view text(atom.text);
    if (NetOutput) DebugPrint("(HANDLER) Data = %s\n", text.substr(0, text.find('\0')));
}

// A body that no enemy of this PC stands for has no hit object to move: the hit objects end the program when
// asked to move one.
bool hasEntity(INT16 model) {
    const auto& entities = CurEntities().Entities;
    return model >= 0 && std::ranges::find(entities, model, &Entity::Model_ID) != entities.end();
}

void takeBody(const BodyAtom& atom) {
    GAMEDATA* game = gameOf(atom.game);
    if (!game || !game->levelReady() || !inPlay(*game) || atom.section < 0) return;
    if (atom.body >= game->BodyCount) return;  // no body of this level: there is nothing to move
    if (!Anims[atom.anim]) return;             // posing it would end the program
    Body& body = BodiesOf(*game)[atom.body];
    body.BodyClass = atom.bodyClass;
    body.Anim = atom.anim;
    body.Action = atom.action;
    body.NextAction = atom.nextAction;
    body.Heading = atom.heading;
    body.AnimTime = atom.animTime;
    body.BodyPos = {static_cast<FLOAT32>(atom.x), static_cast<FLOAT32>(atom.y), static_cast<FLOAT32>(atom.z)};
    game->BodyGridX[atom.body] = static_cast<INT16>((atom.x + kHalfCell) / kCellSize);
    game->BodyGridY[atom.body] = static_cast<INT16>((atom.y + kHalfCell) / kCellSize);
    const bool seat = atom.body < kSeats;
    if (seat) game->HeadAzimuth[atom.body] = static_cast<INT16>(atom.headAzimuth);
    if (body.Inactive != 0) return;
    if (seat) return MoveHitObject(0, atom.body);
    if (hasEntity(body.MainModel)) MoveHitObject(body.MainModel, -1);
}

void takeTrackers(const TrackerAtom& atom) {
    GAMEDATA* game = gameOf(atom.game);
    if (!game || !fromOtherPc(atom.machineBase)) return;
    for (int unit = 0; unit < kUnits; ++unit) {
        const int seat = atom.machineBase + unit;
        game->Buttons[seat] = static_cast<UINT16>(static_cast<INT16>(atom.buttons[unit]));
        for (int sensor = 0; sensor < kSensorsOfSeat; ++sensor) {
            const TRKREC& record = atom.trackers[unit * kSensorsOfSeat + sensor];
            game->SeatTrackers[seat][sensor] = record;
            QRCMAT& mat = game->SeatTrackerMats[seat][sensor];
            mat = MAT_IDENTITY;
            games::MAT_from_euler4(mat.m, record.az, record.el, record.rl);
            mat.setRow(QRCMAT::Position, {record.x, record.y, record.z});
        }
    }
}

void takeHit(const HitAtom& atom) {
    GAMEDATA* game = gameOf(atom.game);
    if (!game || !inPlay(*game)) return;
    handlerLine("Object Shot \n");
    if (const auto record = DecodeHitRecord(atom.record)) RemoteHit(*record);
}

void takeStart(const StartAtom& atom) {
    handlerLine("Game number \n");
    if (CameraMachine) {
        PlayerIn = atom.playerIn;
        return StartCameraGame(atom.game, atom.network);
    }
    if (IsSlave && !atom.noticeOnly) {
        PlayerIn = atom.playerIn;
        StartRemoteGame(atom.game, atom.network);
    }
}

void takeAttract(const AttractStateAtom& atom) {
    AttractAtom taken;
    for (int unit = 0; unit < kUnits; ++unit) {
        taken.seatBusy[unit] = atom.seatBusy[unit];
        taken.seatWaiting[unit] = atom.seatWaiting[unit];
    }
    taken.exitRequested = atom.exitRequested;
    taken.netStartTime = atom.netStartTime;
    taken.machineBase = atom.machineBase;
    taken.timeLimitSeconds = atom.timeLimitSeconds;
    AttractAtomReceived(taken);
    handlerLine("IntroSt  \n");
}

void takeChoice(const ChoiceAtom& atom) {
    GAMEDATA* game = gameOf(atom.game);
    if (!game || game->Attract || !fromOtherPc(atom.machineBase)) return;
    for (int character = 0; character < kCharacters; ++character) {
        const UINT8 chooser = atom.chosenBy[character];
        if (chooser != 0 && game->ChosenBy[character] == 0) SelectCharacter(chooser - 1, character);
    }
    for (int unit = 0; unit < kUnits; ++unit) {
        const int seat = atom.machineBase + unit;
        game->Select[seat].SelectStage = atom.selectStage[unit];
        game->SeatReady[seat] = atom.seatReady[unit];
        game->SeatNoFire[seat] = atom.seatNoFire[unit];
        game->SeatFrozen[seat] = atom.seatFrozen[unit];
    }
    game->SignAngle = atom.signAngle;
    handlerLine("CChosen  \n");
}

// Only the PC that keeps the game's clock sends it; the others copy it.
void takeGameData(const GameDataAtom& atom) {
    GAMEDATA* game = gameOf(atom.game);
    if (!game) return;
    handlerLine("GenGame \n");
    if (!IsSlave && !CameraMachine) {
        if (!game->Attract) DebugPrint("**** GenGame data sent to Master !!! ****\n");
        return;
    }
    game->TimeLeft = atom.timeLeft;
    KeepHiscores = atom.keepHiscores;
    if (game->EndLevelState == EndLevelOff) game->LevelWinner = atom.levelWinner;
    std::ranges::copy(atom.bankedScore, game->BankedScore.begin());
    std::ranges::copy(atom.score, game->Score.begin());
    game->KnockedOutSeat = static_cast<INT8>(atom.knockedOutSeat);
}

// The enemies' decisions of the PC that decides the game, taken into this PC's copy.
void takeLaser(const LaserAtom& atom) {
    if (!gameOf(atom.game)) return;
    CurEntities().Lasers[atom.laser].NextTime = Now + atom.secondsToChange;
}
void takeBalloon(const BalloonTimeAtom& atom) {
    if (!gameOf(atom.game)) return;
    CurEntities().Balloons[atom.balloon].NextLaunch = Now;
}
void takeSpecialSeat(const SpecialSeatAtom& atom) {
    if (!gameOf(atom.game)) return;
    EntityTable& table = CurEntities();
    table.SpecialEnemy = atom.value == kNoSpecial ? INT8{-1} : static_cast<INT8>(atom.value);
    table.SpecialCount = kSpecialCountdown;
}
void takeSpecialCountdown(const SpecialCountdownAtom& atom) {
    if (!gameOf(atom.game)) return;
    EntityTable& table = CurEntities();
    table.SpecialTime = Now;
    table.SpecialCount = atom.countdown;
    if (atom.countdown == kNoSpecial) table.SpecialEnemy = -1;
}

void takeHiscores(const HiscoreAtom& atom) {
    for (INT32 number = 0; number < kGameNumbers; ++number) {
        const GAMEDATA* game = GetGame(number);
        if (game && inPlay(*game) && game->GameOver) return;
    }
    MergeHiscores(HiscoreTable, atom.entries);
}

void takeGameSwitch(const GameSwitchAtom& atom) {
    const INT32 n = atom.game;
    if (atom.on) {
        DebugPrint("GAME NUMBER %i ALLOCATED BY ANOTHER MACHINE \n", n);
        if (UsedGame[n] != GameFree)
            DebugPrint("\a\a\a\a\a\a\a\a\a\aBUT ALREADY ALLOCATED - UsedGame[%i] = %i . Setting to 2 \n", n,
                       UsedGame[n]);
        UsedGame[n] = GameElsewhere;
        return;
    }
    DebugPrint("GAME NUMBER %i DE-ALLOCATED BY ANOTHER MACHINE \n", n);
    if (UsedGame[n] == GameHere)
        DebugPrint("\a\a\a\a\a\a\a\a\a\aBUT ALLOCATED BY THIS MACHINE - UsedGame[%i] = %i . Setting to 0\n", n,
                   UsedGame[n]);
    UsedGame[n] = GameFree;
}

void receive(const LinkAtom& atom) {
    std::visit(games::Overloaded{
                   [](const MessageAtom& a) { takeMessage(a); },
                   [](const TextAtom& a) { takeText(a); },
                   [](const PadAtom& a) {
                       NetPad += a.length;
                       if (NetOutput) DebugPrint("(HANDLER) Padding received. size  %i.\n", a.length);
                   },
                   [](const BodyAtom& a) { takeBody(a); },
                   [](const TrackerAtom& a) { takeTrackers(a); },
                   [](const HitAtom& a) { takeHit(a); },
                   [](const StartAtom& a) { takeStart(a); },
                   [](const AttractStateAtom& a) { takeAttract(a); },
                   [](const ChoiceAtom& a) { takeChoice(a); },
                   [](const GameDataAtom& a) { takeGameData(a); },
                   [](const LaserAtom& a) { takeLaser(a); },
                   [](const BalloonTimeAtom& a) { takeBalloon(a); },
                   [](const SpecialSeatAtom& a) { takeSpecialSeat(a); },
                   [](const SpecialCountdownAtom& a) { takeSpecialCountdown(a); },
                   [](const HiscoreAtom& a) { takeHiscores(a); },
                   [](const GameSwitchAtom& a) { takeGameSwitch(a); },
               },
               atom);
}

// The library doesn't tell a handler the atom's type, so each type has a handler of its own.
template <AtomType Type>
void handleAtom(UINT8* from, UINT8*, UINT32 length, UINT8* data) {
    if (!from || (!data && length > 0)) return;
    TakeAtom(from, Type, {data, length});
}

template <std::size_t... Index>
void addHandlers(std::index_sequence<Index...>) {
    (NET_AddAtomHandler(NET_BROADCAST, kAtomTypes[Index], handleAtom<kAtomTypes[Index]>), ...);
}

void addToPacket(UINT8 type, pc::ByteSpan data) {
    if (const INT32 result = NET_AddToPacket(&packet, type, data.data(), static_cast<UINT16>(data.size())))
        NET_PrintError(result);
}

void sendPacket() {
    if (const INT32 result = NET_SendPacket(&packet)) NET_PrintError(result);
}

bool escapePressed() {
    QrcKey key;
    if (!key.getKey() || key.value() != ESC) return false;
    LogMessage("\n**** USER ABORTED LINK SYNC ****\n");
    return true;
}

void processWithSetupGame() {
    GAMEDATA* setup = CurGame;
    NET_ProcessPackets();
    CurGame = setup;
}

void waitForSlave() {
    LogMessage("Waiting for Slave to reply... \n");
    answerReceived = false;
    std::int32_t lastHello = pc::processClock() - kHelloTicks - 1;
    while (!answerReceived) {
        if (pc::processClock() - lastHello > kHelloTicks) {
            SendMessage(0, CodeHello, true);
            LogMessage("Hello..\n");
            lastHello = pc::processClock();
        }
        if (escapePressed()) return;
        processWithSetupGame();
    }
    LogMessage("Slave Responded !\n");
}

void waitForMaster() {
    LogMessage("Waiting to hear from Master.. \n");
    helloReceived = false;
    while (!helloReceived) {
        if (escapePressed()) return;
        processWithSetupGame();
    }
    SendMessage(0, CodeAnswer, true);
    LogMessage("Master found !\n");
}

// The other PC's seats leave every network game here, which then goes on as a game of this PC alone.
void letGoOfPartnersGames() {
    const INT32 otherBase = kSlaveBase - MachineBase;
    for (INT32 seat = otherBase; seat < otherBase + kUnits; ++seat) SeatBusy[seat] = SeatWaiting[seat] = 0;
    for (INT32 number = 0; number < kGameNumbers; ++number) {
        GAMEDATA* game = GetGame(number);
        if (!game || !game->NetworkGame) continue;
        DebugPrint("GAME %i: THE OTHER MACHINE HAS GONE\n", number);
        game->NetworkGame = 0;
        for (INT32 seat = otherBase; seat < otherBase + kUnits; ++seat) {
            game->SeatFlags[seat] &= ~(SeatInGame | SeatAtOtherPc);
            game->Console[seat] = kNoConsole;
        }
        UsedGame[number] = GameHere;
        if (std::ranges::none_of(game->SeatFlags, [](UINT32 flags) { return flags & SeatInGame; })) {
            game->GameOver = TimeRanOut;
            game->GameFinished = 1;
        }
    }
}

// A camera machine ends the games it follows once both player PCs are silent.
void endSilentFollowedGames() {
    const bool anyHeard = std::ranges::any_of(lastHeard, [](FLOAT32 heard) { return Now - heard <= kPartnerSilence; });
    if (anyHeard) return;
    for (INT32 number = 0; number < kGameNumbers; ++number) {
        GAMEDATA* game = GetGame(number);
        if (!game || !inPlay(*game) || game->GameFinished) continue;
        DebugPrint("GAME %i: NOTHING HEARD OF IT\n", number);
        game->GameOver = TimeRanOut;
        game->GameFinished = 1;
    }
}

void addGameData(const GAMEDATA& game) {
    GameDataAtom atom{.game = static_cast<UINT8>(game.GameNumber),
                      .timeLeft = game.TimeLeft,
                      .keepHiscores = KeepHiscores,
                      .levelWinner = static_cast<UINT8>(std::clamp<INT16>(game.LevelWinner, 0, kSeats)),
                      .knockedOutSeat = static_cast<UINT8>(std::clamp<INT8>(game.KnockedOutSeat, 0, kSeats))};
    std::ranges::copy(game.BankedScore, atom.bankedScore.begin());
    std::ranges::copy(game.Score, atom.score.begin());
    SendAtom(atom, false);
}

void addTrackers(const GAMEDATA& game) {
    TrackerAtom atom{.game = static_cast<UINT8>(game.GameNumber), .machineBase = static_cast<UINT8>(MachineBase)};
    for (int unit = 0; unit < kUnits; ++unit) {
        const int seat = MachineBase + unit;
        atom.trackers[unit * 2] = TrackerRecs[seat][Head];
        atom.trackers[unit * 2 + 1] = TrackerRecs[seat][Hand];
        atom.buttons[unit] = static_cast<INT8>(game.Buttons[seat] & 0xFF);
    }
    SendAtom(atom, false);
}

// Whether this PC speaks for the body: its own seats, the other PC's seats that are not in the game (the master's
// computer players), and the enemies unless the other PC decides them.
bool speaksFor(const GAMEDATA& game, int body) {
    if (body >= kSeats) return !game.NetworkGame || !IsSlave;
    const bool atOther = (game.SeatFlags[body] & SeatAtOtherPc) != 0;
    const bool inGame = (game.SeatFlags[body] & SeatInGame) != 0;
    if (!IsSlave) return !atOther || !inGame;
    return (!atOther && inGame) || !game.NetworkGame;
}

void addBody(const GAMEDATA& game, int index) {
    const Body& body = BodiesOf(game)[index];
    SendAtom(BodyAtom{.game = static_cast<UINT8>(game.GameNumber),
                      .body = static_cast<UINT8>(index),
                      .bodyClass = static_cast<UINT8>(body.BodyClass & 0xF),
                      .inactive = body.Inactive != 0,
                      .anim = static_cast<UINT8>(body.Anim & 0xF),
                      .action = static_cast<INT8>(body.Action & 7),
                      .nextAction = body.NextAction,
                      .x = static_cast<INT32>(body.BodyPos.x),
                      .y = static_cast<INT32>(body.BodyPos.y),
                      .z = static_cast<INT16>(body.BodyPos.z),
                      .heading = body.Heading,
                      .headAzimuth = index < kSeats ? static_cast<FLOAT32>(game.HeadAzimuth[index]) : 0.0f,
                      .section = body.BodySection,
                      .animTime = body.AnimTime},
             false);
}

// The modules below the link send through these; until the link opens they send nothing.
void fillHooks() {
    StartLink.sendStart = [](INT32 number, UINT32 playerIn, bool network, bool noticeOnly) {
        SendAtom(StartAtom{static_cast<UINT8>(number), playerIn, network, noticeOnly}, true);
    };
    StartLink.sendAttract = [](const AttractAtom& own) {
        AttractStateAtom atom{.exitRequested = own.exitRequested,
                              .netStartTime = own.netStartTime,
                              .machineBase = static_cast<UINT8>(own.machineBase),
                              .timeLimitSeconds = static_cast<INT16>(own.timeLimitSeconds)};
        for (int unit = 0; unit < kUnits; ++unit) {
            atom.seatBusy[unit] = static_cast<INT8>(own.seatBusy[unit]);
            atom.seatWaiting[unit] = static_cast<UINT8>(own.seatWaiting[unit] != 0);
        }
        SendAtom(atom, true);
    };
    TickLinks.sendFrameData = SendFrameData;
    TickLinks.levelDone = [] { SendMessage(CurGame->GameNumber, CodeGameFinished, true); };
    LinkOut.sendNow = [](INT32 code) { SendMessage(CurGame->GameNumber, code, true); };
    LinkOut.queue = [](INT32 code) { SendMessage(CurGame->GameNumber, code, false); };
    LinkOut.queueAtom = [](INT32 type, std::span<const UINT8> bytes) {
        SendAtom(static_cast<UINT8>(type), bytes, false);
    };
}

}  // namespace

void TakeAtom(const UINT8* from, INT32 type, std::span<const UINT8> data) {
    NetBytes += static_cast<INT32>(data.size());
    if (!trusted(addressOf(from), type, data)) return;
    if (const auto atom = DecodeLinkAtom(type, data)) receive(*atom);
}

bool LinkOpen() { return opened; }

void InitLink() {
    partner.reset();
    playerPcs = {};
    partnerGone = false;
    if (const INT32 result = NET_Open(NET_VERSION); result != 0) {
        NET_PrintError(result);
        LogMessage("No link: this machine plays alone\n");
        return;
    }
    DebugPrint("NET Opened OK\n");
    NETCONFIG config{};
    NET_GetConfig(&config);
    std::copy_n(config.nodeID, ownAddress.size(), ownAddress.begin());
    if (!CameraMachine) {
        NET_RegisterAddress(IsMaster ? kMasterNode : kSlaveNode);
        if (const INT32 result = NET_CreatePacket(NET_BROADCAST, &packet); result != 0) {
            NET_PrintError(result);
        } else {
            Port = {addToPacket, sendPacket};
        }
    }
    addHandlers(std::make_index_sequence<kAtomTypes.size()>());
    PacketBytes = 0;
    opened = true;
    fillHooks();
    if (CameraMachine || LinkRoleSetting == LinkNone) return;

    LogMessage("%s", kStars);
    LogMessage("NET Sync...\n\n");
    CurGame = GetGame(0);
    if (IsMaster) {
        waitForSlave();
    } else {
        waitForMaster();
    }
    LogMessage("%s", kStars);
    lastHeard[0] = Now;
}

void SendFrameData() {
    const GAMEDATA& game = *CurGame;
    if (!Port.add) return;
    if (NetOutput) DebugPrint("Sending Data \n");
    addTrackers(game);
    if (game.EndLevelState < EndMusicPlayed)
        for (int body = 0; body < std::min<int>(game.BodyCount, kBodies); ++body)
            if (speaksFor(game, body)) addBody(game, body);
    if (!game.NetworkGame || !IsSlave) addGameData(game);
    const EntityTable& enemies = EntitiesOf(game);
    for (int echo = 0; echo < std::min<int>(enemies.EchoCount, kMostEnemyAtoms); ++echo) {
        const EnemyAtom& atom = enemies.Echo[echo];
        SendAtom(atom.type, pc::ByteSpan(atom.bytes).first(std::min<std::size_t>(atom.length, atom.bytes.size())),
                 false);
    }
    const HitState& hits = HitsOf(game);
    for (int record = 0; record < std::min<int>(hits.RemoteHitCount, kMostRemoteHits); ++record) {
        const auto bytes = EncodeHitRecord(hits.RemoteHits[record]);
        SendAtom(HitAtomType, bytes, false);
    }
}

void CheckPartner() {
    if (!opened) return;
    if (CameraMachine) return endSilentFollowedGames();
    if (!partner || partnerGone || Now - lastHeard[0] <= kPartnerSilence) return;
    partnerGone = true;
    LogMessage("The other machine is silent: its seats leave\n");
    letGoOfPartnersGames();
}

}  // namespace plh
