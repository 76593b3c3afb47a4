#include "games/PLH/play/game_tick.h"

#include <cmath>
#include <numbers>
#include <string>

#include "games/PLH/core/animation.h"
#include "games/PLH/core/messages.h"
#include "games/PLH/core/player_input.h"
#include "games/PLH/core/settings.h"
#include "games/PLH/defs/models.h"
#include "games/PLH/play/debug_blocks.h"
#include "games/PLH/play/enemies.h"
#include "games/PLH/play/finale.h"
#include "games/PLH/play/hits.h"
#include "games/PLH/play/level_music.h"
#include "games/PLH/play/level_start.h"
#include "games/PLH/play/scores.h"
#include "games/PLH/play/select_music.h"
#include "games/PLH/play/shots.h"
#include "games/PLH/scene/bodies.h"
#include "games/PLH/scene/effects.h"
#include "games/PLH/scene/sound.h"
#include "games/PLH/world/entities.h"
#include "games/PLH/world/grid.h"
#include "games/PLH/world/hud_bitmaps.h"
#include "games/PLH/world/level_builder.h"
#include "games/PLH/world/model_table.h"
#include "games/PLH/world/movement.h"
#include "games/PLH/world/resources.h"
#include "games/PLH/world/views.h"
#include "games/shared/chance.h"
#include "games/shared/geometry.h"
#include "txt.h"

namespace plh {
namespace {

constexpr FLOAT32 kPi = std::numbers::pi_v<FLOAT32>;
constexpr FLOAT32 kEarliestCompletion = 4.0F;
constexpr FLOAT32 kShotInterval = 0.2F;
constexpr FLOAT32 kLiftSeconds = 2.0F, kHitClearSeconds = 4.0F;
constexpr FLOAT32 kLiftHeight = 10000;  // a second of the lift
constexpr FLOAT32 kRestHeight = kCrewHipHeight;
constexpr FLOAT32 kDollarRise = 500, kDollarTop = 6000;
constexpr INT32 kDollarsInFront = -10000000;
constexpr FLOAT32 kSpinPeriod = 2.0F;
constexpr FLOAT32 kPulseFlash = 0.1F;
constexpr FLOAT32 kFlashRate = 20, kHitLookRate = 25;
constexpr FLOAT32 kCrosshairReach = 1000;
constexpr FLOAT32 kLastLevelEndTime = -13;  // TimeLeft as the game-over path takes over from the last level
constexpr int kFlashBursts = 3, kFlashesABurst = 20;
constexpr int kTracerFrames = 3;
constexpr int kEndScoreGlyphsOfSeat = 40;

enum TickEvent : INT32 { EventLevelDone = 114, EventGetReady = 135 };

// When each state of a level's end begins, in seconds after the end; the last level's take longer.
struct EndTimes {
    FLOAT32 music, positions, winner, done;
};
constexpr EndTimes kEndTimes{2.0F, 4.0F, 8.0F, 12.0F};
constexpr EndTimes kLastEndTimes{2.0F, 8.0F, 14.0F, 17.0F};

constexpr std::array<const char*, 4> kWinnerNames{"BY JIM", "BY EDDY", "BY HOAGIE", "BY CLAUDIA"};
constexpr std::array<INT32, 4> kWinnerNameShift{-112, -128, -144, -160};
constexpr const char* kBlanks17 = "                 ";
constexpr const char* kBlanks13 = "             ";
constexpr const char* kBlanks10 = "          ";
constexpr const char* kBlanks8 = "        ";
constexpr INT32 kLargeFont = 1;

bool isAuthority(const GAMEDATA& game) { return !(game.NetworkGame && game.GameIsSlave) && !CameraMachine; }
bool inGame(const GAMEDATA& game, int seat) { return game.Console[seat] != kNoConsole; }
bool lastLevel(const GAMEDATA& game) { return game.Level >= kLastLevel; }
bool blinkOff(int phase) { return static_cast<INT32>(Now * 4) % 4 == phase; }

QRCVEC positionOf(int model) { return ModelAt(model).model.mat.row(QRCMAT::Position); }

void setBodyHeight(int seat, FLOAT32 height) { BodyAt(seat).BodyPos.z = height; }

void hideAimMarker(int seat) {
    if (LevelEffects().aimMarkers >= 0) HideModel(LevelEffects().aimMarkers + seat, -1);
}

// Three bursts of flashes go off around the vault's dollar.
void celebrate() {
    const World& world = CurWorld();
    if (world.BigDollarModels.count == 0) return;
    const QRCVEC dollar = positionOf(world.BigDollarModels.models[0]);
    using games::randomBelow;
    for (int burst = 0; burst < kFlashBursts; ++burst) {
        for (int flash = 0; flash < kFlashesABurst; ++flash) {
            if (burst < 2) {
                const FLOAT32 x = dollar.x + FLOAT32(randomBelow(4000) - 2000);
                const FLOAT32 y = dollar.y + FLOAT32(randomBelow(4000) - 2000);
                const FLOAT32 z = FLOAT32(randomBelow(1000));
                const FLOAT32 delay = FLOAT32(randomBelow(1536)) / 512;
                PlaceImpactFlash(x, y, z, burst == 0 ? delay : -delay, kFlashAndPuff);
            } else {
                const FLOAT32 x = dollar.x + FLOAT32(randomBelow(2000) - 1000);
                const FLOAT32 y = dollar.y + FLOAT32(randomBelow(2000) - 1000);
                const FLOAT32 z = FLOAT32(randomBelow(3000) + 1000);
                const FLOAT32 delay = -FLOAT32(randomBelow(256)) / 512;
                PlaceImpactFlash(x, y, z, delay, kFlashAndPuff);
            }
        }
    }
}

void bankScores(GAMEDATA& game) {
    if (isAuthority(game)) game.BankedScore = game.Score;
}

void completeLevel(GAMEDATA& game) {
    if (Now - game.LevelStartTime < kEarliestCompletion || game.Attract) {
        DebugPrint("Suspicious EndLevel !! Game %i \n", game.GameNumber);
        game.LevelWinner = 0;
        return;
    }
    StopSeatSounds(kEverySeat);
    celebrate();
    bankScores(game);
    for (int seat = 0; seat < kSeats; ++seat) {
        if (inGame(game, seat)) hideAimMarker(seat);
        SetBodyAnim(BodyAt(seat), Stand);
        setBodyHeight(seat, kRestHeight);
    }
    game.TimeLeftAtEnd = game.TimeLeft;
    PlayPlayerSound(game.SoundNumbers[EventLevelDone], kEverySeat);
    ShowPopUp(game.LevelWinner - 1, PopUpLevelComplete);
    StartSelectMusic(kEverySeat);
    game.EndLevelTime = Now;
    game.EndLevelState = EndTextShown;
    if (isAuthority(game)) KnockOutLowest();
}

// The two lines that tell the other players who finished the level, in the seat's own text slots.
constexpr INT32 kBlankNameShift = -160;
void drawLevelCompleted(const GAMEDATA& game, int seat, const char* level, const char* by, INT32 byShift) {
    DrawModelText(seat, 0, (game.ScreenWidth - 272) / 2, game.ScreenHeight / 2 + 40, level, kLargeFont, seat);
    DrawModelText(seat, 17, (game.ScreenWidth + byShift) / 2, game.ScreenHeight / 2 + 60, by, kLargeFont, seat);
}

void showScoreboard(GAMEDATA& game) {
    for (int k = 0; k < kSeats * kEndScoreGlyphsOfSeat && LevelEffects().endScores >= 0; ++k)
        HideModel(LevelEffects().endScores + k, -1);
    DebugPrint("\nShowing ScoreBoard2 bitmap background \n");
    if (LevelEffects().endScoreBackground >= 0) {
        ModelAt(LevelEffects().endScoreBackground).model.data = &Hud.endScoreBackground;
        game.ModelDirty[LevelEffects().endScoreBackground] |= PIX_MODEL_DATA;
        ShowModel(LevelEffects().endScoreBackground, -1);
    }
    for (int seat = 0; seat < kSeats; ++seat) drawLevelCompleted(game, seat, kBlanks17, kBlanks10, kBlankNameShift);
    ShowPositions(lastLevel(game) ? 1 : 0);
}

void animateEndBanner(GAMEDATA& game) {
    if (LevelEffects().endGame < 0) return;
    constexpr INT16 kFrameWidth = 24;
    Hud.endGame.srcx = INT16((static_cast<INT32>(Now * 16) % 16) * kFrameWidth);
    game.ModelDirty[LevelEffects().endGame] = kAllDirty;
}

void finishLevel(GAMEDATA& game) {
    if (lastLevel(game)) {
        game.GameOver = LastLevelDone;
        game.LevelWinner = 0;
        game.EndLevelState = EndLevelGameOver;
        game.LevelStartTime = kLastLevelEndTime + Now - FLOAT32(TimeLimitSeconds) - game.CarriedTime;
        return;
    }
    const bool linked = game.NetworkGame || CameraFitted;
    if (!linked) {
        game.GameFinished = 1;
    } else if ((game.NetworkGame && game.GameIsMaster) || (CameraFitted && !CameraMachine && !game.NetworkGame)) {
        if (TickLinks.levelDone) TickLinks.levelDone();
        game.GameFinished = 1;
    }
}

// The level's end, one state after another against the time since it began.
void advanceEndOfLevel(GAMEDATA& game) {
    const EndTimes& times = lastLevel(game) ? kLastEndTimes : kEndTimes;
    const FLOAT32 since = Now - game.EndLevelTime;
    const int winner = game.LevelWinner - 1;
    switch (game.EndLevelState) {
        case EndTextShown:
            if (since <= times.music) break;
            game.EndLevelState = EndMusicPlayed;
            if (lastLevel(game))
                PlayCD(TrackHeistDone, kEverySeat);
            else
                PlayCD(TrackLevelCleared, winner);
            break;
        case EndMusicPlayed:
            if (since <= times.positions) break;
            game.EndLevelState = EndPositions;
            showScoreboard(game);
            break;
        case EndPositions:
            animateEndBanner(game);
            if (since <= times.winner) break;
            game.EndLevelState = EndWinner;
            AnnounceWinner();
            if (game.KnockedOutSeat) PlayCD(TrackFarewell, game.KnockedOutSeat - 1);
            break;
        case EndWinner:
            animateEndBanner(game);
            if (since <= times.done) break;
            game.EndLevelState = EndDone;
            finishLevel(game);
            break;
        default: break;
    }
}

// The other players are told who finished the level.
void blinkLevelCompleted(GAMEDATA& game) {
    const int winner = game.LevelWinner - 1;
    const int character = winner >= 0 ? game.Select[winner].Character & 3 : 0;
    const std::string level = pc::format("LEVEL %i COMPLETED", game.Level);
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!inGame(game, seat) || seat == winner || seat == game.KnockedOutSeat - 1) continue;
        if (!blinkOff(0))
            drawLevelCompleted(game, seat, level.c_str(), kWinnerNames[character], kWinnerNameShift[character]);
        else
            drawLevelCompleted(game, seat, kBlanks17, kBlanks10, kBlankNameShift);
    }
}

void blinkGetReady(GAMEDATA& game) {
    const bool off = blinkOff(3);
    const INT32 w = game.ScreenWidth;
    DrawModelText(1, 25, (w - 208) / 2, 196, off ? kBlanks13 : "GET READY FOR", kLargeFont, kEverySeat);
    DrawModelText(3, 30, (w - 112) / 2, 214, off ? kBlanks8 : pc::format("LEVEL %i", game.Level + 1).c_str(),
                  kLargeFont, kEverySeat);
    if (NewSecond) PlayPlayerSound(game.SoundNumbers[EventGetReady], kEverySeat);
}

void endOfLevel(GAMEDATA& game, bool& playOn) {
    if (game.KnockedOutSeat) ShowKnockedOut();
    advanceEndOfLevel(game);
    playOn = false;
    if (game.EndLevelState == EndLevelGameOver) return;
    if (game.EndLevelState < EndPositions) blinkLevelCompleted(game);
    if (game.EndLevelState >= EndPositions) {
        ShowPositions(0);
        if (!lastLevel(game)) blinkGetReady(game);
    }
}

void liftAfterHit(GAMEDATA& game, int seat) {
    if (game.HitTime[seat] <= 0) {
        setBodyHeight(seat, kRestHeight);
        return;
    }
    FLOAT32 since = Now - game.HitTime[seat];
    if (since > kHitClearSeconds) game.HitTime[seat] = 0;
    since = std::fmin(since, kLiftSeconds);
    setBodyHeight(seat, (kLiftSeconds - since) * kLiftHeight + kRestHeight);
    MoveHitObject(0, seat);
}

// The seat's gun: the hand's tracker turned by the body's heading, from where the body stands.
TRKREC gunRay(const GAMEDATA& game, int seat) {
    const Body& body = BodyAt(seat);
    TRKREC ray = game.SeatTrackers[game.Console[seat] & 3][Hand];
    ray.az += body.Heading;
    const QRCVEC at = body.MainModel >= 0 ? positionOf(body.MainModel) : body.BodyPos;
    ray.x = at.x;
    ray.y = at.y;
    ray.z = at.z;
    return ray;
}

void fireOrAim(GAMEDATA& game, int seat) {
    const Body& body = BodyAt(seat);
    const TRKREC ray = gunRay(game, seat);
    EffectState& effects = CurEffects();
    const bool trigger = (game.seatButtons(seat) & TriggerBit) != 0;
    const bool hit = game.HitTime[seat] > 0;
    if (trigger && Now >= game.NextShotTime[seat] && !game.SeatNoFire[seat] && !hit) {
        game.LastShotTime[seat] = Now;
        effects.FlashFailed = 0;
        TraceShot(ray, kSeatShot, seat, body.GunModel, 1);
        if (effects.FlashFailed) DebugPrint("Fire Error..\n");
        game.NextShotTime[seat] = Now + kShotInterval;
    } else if (!hit) {
        effects.FlashFailed = 0;
        TraceShot(ray, kSeatShot, seat, body.GunModel, 0);
        if (effects.FlashFailed) DebugPrint("Fire Error..(X-hair)\n");
        if (!game.LevelWinner && !game.GameOver && LevelEffects().aimMarkers >= 0) {
            if (CurEffects().CrosshairShown[seat] == 1)
                ShowModel(LevelEffects().aimMarkers + seat, seat);
            else
                HideModel(LevelEffects().aimMarkers + seat, seat);
        }
    }
}

void tickSeat(GAMEDATA& game, int seat) {
    liftAfterHit(game, seat);
    if (game.seatActive(seat) && inGame(game, seat)) {
        Body& body = BodyAt(seat);
        if (game.seatButtons(seat) & MoveBit) {
            SetBodyAnim(body, Walk);
            if (!game.SeatFrozen[seat] && game.HitTime[seat] <= 0) MoveBody(seat);
            game.LastMoveTime[seat] = Now;
        } else {
            SetBodyAnim(body, Stand);
        }
    }
    if (game.DebugBlock) TXT_SetScreenPos(0, 21);
    if (inGame(game, seat) && game.seatActive(seat)) fireOrAim(game, seat);
    if (game.DebugBlock && inGame(game, seat)) ShowSeatDebugBlock(game, seat, UINT32(seat % 2) * 20, 1);
    CrosshairCheck(seat);
}

void spinModels(GAMEDATA& game) {
    FLOAT32 degrees = std::trunc(std::fmod(Now, kSpinPeriod) * 180);
    if (degrees > 359) degrees -= 360;
    const auto turn = [&](int model, FLOAT32 angle, UINT8 bits) {
        games::MAT_from_angle(ModelAt(model).model.mat.m, angle * kPi / 180);
        game.ModelDirty[model] |= bits;
    };
    const World& world = CurWorld();
    for (int k = 0; k < world.CoinModels.count; ++k) turn(world.CoinModels.models[k], degrees, PIX_MODEL_ROTATION);
    for (int k = 0; k < world.BalloonModels.count; ++k)
        turn(world.BalloonModels.models[k], degrees, PIX_MODEL_ROTATION);
    const bool ending = game.EndLevelState > EndLevelOff;
    const bool rising = game.EndLevelState == EndTextShown || game.EndLevelState == EndMusicPlayed;
    for (int k = 0; k < world.BigDollarModels.count; ++k) {
        const int model = world.BigDollarModels.models[k];
        turn(model, ending ? degrees * 3 : degrees, PIX_MODEL_ROTATION);
        if (!rising) continue;
        QRCVEC at = positionOf(model);
        at.z += kDollarRise;
        ModelAt(model).model.mat.setRow(QRCMAT::Position, at);
        if (at.z > kDollarTop) ModelAt(model).sortBias = kDollarsInFront;
        game.ModelDirty[model] |= PIX_MODEL_POSITION;
    }
}

// The looks of each owner's targets, before and after they are shot: a seat's colour, or the common ones.
struct TargetLooks {
    std::array<std::array<INT32, 2>, kTargetOwners> identifiers{};
    INT32 final = 0;

    TargetLooks() {
        for (int owner = 0; owner < kTargetOwners; ++owner)
            identifiers[owner] = {ModelIdentifier(kTargetModels[owner]), ModelIdentifier(kShotTargetModels[owner])};
        final = ModelIdentifier(kTargetModels[SpecialTarget]);
    }
    int ownerOf(INT32 identifier) const {
        for (int owner = 0; owner < kTargetOwners; ++owner)
            if (identifiers[owner][0] == identifier || identifiers[owner][1] == identifier) return owner;
        return kCommonTargets;
    }
};

void pulseTargets() {
    const FLOAT32 p = std::fmod(Now * 2, 1.0F);
    const World& world = CurWorld();
    const HitObjectPool& pool = CurHitObjects();
    const TargetLooks looks;
    const INT32 finalLook = looks.final;
    for (int k = 0; k < world.TargetList.count; ++k) {
        const int model = world.TargetList.models[k];
        const INT32 look = ModelAt(model).model.id;
        bool shot = false;
        if (look != finalLook) {
            const TargetTable& table = pool.Targets[looks.ownerOf(look)];
            int slot = 0;
            while (slot < kTargetSlots && table.TargetModel[slot] != model) ++slot;
            if (slot == kTargetSlots) {
                DebugPrint("\nCould not find target \n");
                continue;  // it keeps the colour it has
            }
            shot = table.TargetHit[slot] != 0;
        }
        if (shot) continue;
        if (p < kPulseFlash) {
            SetModelPen(model, 0, 255, 255, 255);
            continue;
        }
        const Rgb colour = PlayerColours[looks.ownerOf(look)];
        const FLOAT32 scale = std::fabs(p - 0.5F) + 0.5F;
        SetModelPen(model, 0, UINT8(FLOAT32(colour.red) * scale), UINT8(FLOAT32(colour.green) * scale),
                    UINT8(FLOAT32(colour.blue) * scale));
    }
}

void playFlashes(GAMEDATA& game) {
    if (LevelEffects().flashes < 0) return;
    for (int k = 0; k < kFlashes; ++k) {
        const FLOAT32 entry = game.FlashStart[k];
        if (entry == 0) continue;
        const bool hitLook = entry < 0;
        const FLOAT32 start = hitLook ? -entry : entry;
        const int frame = static_cast<int>(std::trunc((Now - start) * (hitLook ? kHitLookRate : kFlashRate)));
        if (frame < 0) continue;
        const int model = LevelEffects().flashes + k;
        if (frame >= kFlashFrames) {
            game.FlashStart[k] = 0;
            HideModel(model, -1);
        } else {
            ModelAt(model).model.data = hitLook ? &Hud.largeExplosions[frame] : &Hud.explosions[frame];
            ShowModel(model, -1);
        }
        game.ModelDirty[model] |= PIX_MODEL_DATA;
    }
}

void playTracers(GAMEDATA& game) {
    static constexpr std::array<std::string_view, kTracerFrames> kFrames{"flash1", "flash2", "flash3"};
    TracerRing& ring = TracersOf(game);
    if (LevelEffects().tracers < 0) return;
    for (int k = 0; k < kTracers; ++k) {
        INT8& age = ring.Age[k];
        if (age < 0) continue;
        const int model = LevelEffects().tracers + k;
        if (age >= kTracerFrames) {
            age = kTracerIdle;
            HideModel(model, -1);
        } else {
            ModelAt(model).model.id = ModelIdentifier(kFrames[age]);
            ShowModel(model, -1);
            ++age;
        }
        game.ModelDirty[model] |= PIX_MODEL_ID;
    }
}

void timeRunsOut(GAMEDATA& game) {
    ShowPopUp(kEverySeat, PopUpGameOver);
    game.EndLevelTime = Now;
    PlayCD(TrackTimeUp, kEverySeat);
    game.SeatFrozen.fill(1);
    game.GameOver = TimeRanOut;
    StopSeatSounds(kEverySeat);
    StartSelectMusic(kEverySeat);
    bankScores(game);
    for (int seat = 0; seat < kSeats; ++seat) SetBodyAnim(BodyAt(seat), Stand);
}

void showClock(GAMEDATA& game, INT32 seconds) {
    if (LevelEffects().timers < 0) return;
    seconds = std::max(seconds, 0);
    const std::array<INT32, 3> digits{seconds / 60 % 10, seconds % 60 / 10, seconds % 10};
    constexpr INT16 kDigitWidth = 19;
    for (int k = 0; k < 3; ++k) {
        Hud.timers[k].srcx = INT16(digits[k] * kDigitWidth);
        game.ModelDirty[LevelEffects().timers + k] = PIX_MODEL_DATA;
    }
}

void keepClock(GAMEDATA& game) {
    if (game.Level == 0 || game.Attract) return;
    if (isAuthority(game)) game.TimeLeft = FLOAT32(TimeLimitSeconds) + game.LevelStartTime + game.CarriedTime - Now;
    const INT32 seconds = static_cast<INT32>(std::trunc(game.TimeLeft));
    if (game.GameOver) ShowScoreboard2(seconds);
    if (seconds < 0 && !game.GameOver && !game.LevelWinner) timeRunsOut(game);  // after a whole second of 0
    if (!game.LevelWinner) showClock(game, seconds);
}

// Every cell a seat's unit sees shows what stands in it, afresh.
void applyVisibility(GAMEDATA& game) {
    World& world = CurWorld();
    const auto apply = [&](int seat, int unit) {
        for (int s = 0; s < world.SectionCount; ++s) {
            const MapCell& cell = world.MapCells[world.Sections[s].cell];
            ShowCellModels(cell, seat, cell.Visible[unit] != 0);
        }
    };
    if (CameraMachine && !game.Attract) {
        if (game.DebugEntity >= 0 && game.DebugEntity < kSeats) apply(game.DebugEntity, 0);
        return;
    }
    // The demo's followed seat is a computer player's, shown on this PC's unit all the same.
    for (int seat = 0; seat < kSeats; ++seat)
        if (inGame(game, seat) && seat != game.KnockedOutSeat - 1 && (game.Attract || game.seatActive(seat)))
            apply(seat, unitOfConsole(game.Console[seat]));
}

}  // namespace

void CrosshairCheck(INT32 seat) {
    if (LevelEffects().aimMarkers < 0) return;
    const int model = LevelEffects().aimMarkers + seat;
    const QRCVEC marker = positionOf(model), body = BodyAt(seat).BodyPos;
    const bool away =
        std::fabs(marker.x - body.x) >= kCrosshairReach || std::fabs(marker.y - body.y) >= kCrosshairReach;
    UINT8& shown = CurEffects().CrosshairShown[seat];
    if (away && shown != 1) {
        shown = 1;
        ShowModel(model, seat);
    } else if (!away && shown != 0) {
        shown = 0;
        HideModel(model, seat);
    }
}

void UpdateGame() {
    GAMEDATA& game = *CurGame;
    bool playOn = true;
    if (!game.levelReady()) return InitLevel();
    if (!CameraMachine && !game.Attract) CopyPlayerInput();
    if (game.GameOver) playOn = false;
    if (game.LevelWinner && !game.GameOver && game.EndLevelState == EndLevelOff) {
        completeLevel(game);
        if (game.EndLevelState != EndLevelOff) playOn = false;
    }
    if (game.EndLevelState > EndLevelOff) endOfLevel(game, playOn);
    CurHits().RemoteHitCount = 0;
    UpdateDoors(game, CurWorld());
    if (playOn && !game.Attract && !CameraMachine)
        for (int seat = 0; seat < kSeats; ++seat) tickSeat(game, seat);
    if (!game.Attract)
        for (int seat = 0; seat < kSeats; ++seat)
            if (game.seatActive(seat)) UpdatePopUp(seat);
    spinModels(game);
    pulseTargets();
    playFlashes(game);
    playTracers(game);
    keepClock(game);
    if (!CameraMachine) UpdateLevelMusic(game);
    if ((game.AIEnabled || game.Attract) && !game.Induction && playOn && game.EndLevelState == EndLevelOff &&
        !game.GameOver)
        AI_Control();
    if (playOn && game.VisibilityDirty) {
        game.VisibilityDirty = 0;
        applyVisibility(game);
    }
    if (game.EndLevelState >= EndPositions) {
        for (int b = 0; b < game.BodyCount; ++b) BodiesOf(game)[b].PoseHeading = BodiesOf(game)[b].Heading;
    } else {
        UpdateBodies();
    }
    if (game.DebugBlock) ShowTickDebugBlock(game);
    if (!game.DebugBlock && game.DumpEntity) ShowDebugEntity(game);
    if (!CameraMachine && !game.Attract && (CameraFitted || game.NetworkGame) && TickLinks.sendFrameData)
        TickLinks.sendFrameData();
    UpdatePuffs();
    UpdateExplosions();
}

}  // namespace plh
