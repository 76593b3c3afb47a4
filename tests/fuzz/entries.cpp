#include "tests/fuzz/entries.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "boards/ethernet/ethernet_card.h"
#include "boards/format/format_card.h"
#include "cd.h"
#include "config/config.h"
#include "ctrl.h"
#include "exp.h"
#include "games/KORVA/core/atom_codec.h"
#include "games/KORVA/core/track_files.h"
#include "games/KORVA/scene/animation.h"
#include "games/KORVA/scene/resources.h"
#include "games/KORVA/scene/sound.h"
#include "games/KORVA/shows/hiscores.h"
#include "games/KORVA/shows/settings.h"
#include "games/KORVA/shows/stats.h"
#include "games/PLH/core/animation.h"
#include "games/PLH/core/games.h"
#include "games/PLH/core/hiscores.h"
#include "games/PLH/core/level_files.h"
#include "games/PLH/core/link_atoms.h"
#include "games/PLH/core/settings.h"
#include "games/PLH/defs/files.h"
#include "games/PLH/play/hits.h"
#include "games/PLH/scene/sound.h"
#include "games/PLH/shows/hiscore_file.h"
#include "games/PLH/world/resources.h"
#include "games/VK7/core/animation.h"
#include "games/VK7/core/atom_codec.h"
#include "games/VK7/core/database_file.h"
#include "games/VK7/core/hiscores.h"
#include "games/VK7/core/look_points.h"
#include "games/VK7/core/settings.h"
#include "games/VK7/core/sound_files.h"
#include "games/VK7/core/texture_list.h"
#include "games/VK7/defs/files.h"
#include "libs/CTRL/src/cards.h"
#include "libs/NET/src/settings.h"
#include "libs/SND/src/config.h"
#include "libs/TRK/src/config.h"
#include "net.h"
#include "pc/file.h"
#include "pc/runtime.h"
#include "snd.h"
#include "startup/kernel_loader.h"
#include "stat.h"
#include "tests/boards/graphics/stage/stage.h"
#include "tests/support/sound/sound_rig.h"
#include "tools/gratten/targa/targa.h"
#include "tools/polywend/asc_reader.h"
#include "tools/polywend/mff_writer.h"

namespace fuzz {
namespace {

// A parser that gives up ends the program, which is a sound answer to bad bytes.
template <class Action>
void survive(const Action& action) {
    try {
        action();
    } catch (const pc::ProgramExit&) {
    }
}

std::string_view textOf(pc::ByteSpan bytes) { return pc::charactersOf(bytes); }

void configuration(pc::ByteSpan bytes) {
    test::Pc pc;
    pc.write("c:\\config.qrc", bytes);
    PIXI_ConfigReset();
    PIXI_ReadConfig();
    SNDCONFIG sound{};
    SND_DefaultConfig(&sound);
    SND_ReadConfig(&sound);
    CTRLI_InitConfig();
    TRKI_ReadConfigFile();
    CDCONFIG cd{};
    CD_GetConfig(&cd);
    EXP_ReadBacklightConfig();
    net::readSettings();
}

// The graphics library running on both channels, as the programs start it. Starting the boards takes most of
// a run, so they stay up, and start again after a run that stopped a processor. A run leaves nothing loaded.
test::Stage& stage() {
    static std::unique_ptr<test::Stage> stage;
    if (!stage || PIX_GetProcessorStatus() != 0) {
        stage.reset();
        stage = std::make_unique<test::Stage>();
    }
    return *stage;
}

constexpr char kInputFile[] = "c:\\input";

void onTheBoards(pc::ByteSpan bytes, const auto& use) {
    test::Stage& boards = stage();
    boards.pc.write(kInputFile, bytes);
    use();
    boards.frame();
    PIX_CloseFlic();
    PIX_DeleteAll();
}

void show(PIXMODEL model) {
    model.update = PIX_UPDATE_ALL;
    PIX_SetModel(0, &model);
    PIX_AddModelToView(0, PIX_VIEW1);
}

void model(pc::ByteSpan bytes) {
    onTheBoards(bytes, [] {
        const INT32 handle = PIX_LoadModel(kInputFile);
        if (handle >= 0) show({.id = handle, .mat = MAT_IDENTITY, .scale = {1, 1, 1}});
    });
}

void texture(pc::ByteSpan bytes) {
    onTheBoards(bytes, [] {
        const INT32 handle = PIX_LoadTexture(kInputFile);
        if (handle < 0) return;
        PIXTEXTURE slot{.type = PIX_TEXTURE_XZ, .map = handle, .scale = {1, 1}, .update = PIX_UPDATE_ALL};
        PIX_SetTexture(0, &slot);
    });
}

void targa(pc::ByteSpan bytes) {
    static PIXBITMAP bitmap;  // the scene holds on to it
    onTheBoards(bytes, [] {
        for (const UINT16 format : {PIX_FORMAT_TGA, PIX_FORMAT_1BIT, PIX_FORMAT_2BIT}) {
            const INT32 handle = PIX_LoadBitmap(kInputFile, format);
            if (handle < 0) continue;
            bitmap = {.bitmap = handle, .srcdx = 16, .srcdy = 16, .dstdx = 16, .dstdy = 16};
            show({.id = PIX_ID_SCREEN_BLIT, .mat = MAT_IDENTITY, .data = &bitmap});
        }
        PIX_LoadFont(kInputFile, PIX_FORMAT_TGA);
        PIX_LoadBackdrop(kInputFile, PIX_FORMAT_TGA, 0);
    });
}

// The bitmap that the texture tool converts, with all its mipmaps.
void grattenTarga(pc::ByteSpan bytes) {
    const auto targa = gratten::TGA_read_header(bytes);
    if (!targa) return;
    const auto bitmap = gratten::TGA_read(*targa);
    if (!bitmap) return;
    gratten::TEX_encode(gratten::TEX_make_maps(*bitmap, gratten::TexelSize::Bits16, true), gratten::TexelSize::Bits16);
}

void coff(pc::ByteSpan bytes) {
    onTheBoards(bytes, [] {
        PIXI_GetFileVersion(kInputFile);
        PIXI_LoadCoffFile(PIX_CHANNEL1, kInputFile);
    });
}

void flic(pc::ByteSpan bytes) {
    onTheBoards(bytes, [] {
        PIXFLICINFO info{};
        if (PIX_OpenFlic(kInputFile, PIX_FLIC_SCREEN, &info) < 0) return;
        for (int frame = 0; frame < 4; ++frame) {
            PIX_ShowFlicFrame(0, 0, FALSE, &info);
            PIX_RenderSwap();
            PIX_SyncRender();
        }
    });
}

// Words for the broadcast FIFO, as the library sends them, then a frame drawn by what they left. The boards
// start afresh, since words that were cut short would run into the next run's.
void kernelFifo(pc::ByteSpan bytes) {
    constexpr UINT32 kBroadcastFifo = 0x230;  // where test::Stage's configuration puts it
    test::Stage boards;
    pc::ByteReader in(bytes);
    while (in.remaining() >= 2) PIX_WriteBCFIFO(kBroadcastFifo, in.u16());
    boards.frame();
}

void wav(pc::ByteSpan bytes) {
    test::SoundRig rig;
    rig.configure(rig.kSoundSection);
    if (SND_Open(SND_VERSION) != 0) return;
    rig.write("c:\\sound.wav", bytes);
    if (SND_LoadSound("sound.wav", 1, FALSE, 1) >= 0) {
        SND_StartSound(1, 127, 127, 1);
        rig.wait(0.1);
    }
    SND_Close();
}

// The mixer's settings, which the controls library reads as it opens, and saves again as the volume screen does.
void mixerSettings(pc::ByteSpan bytes) {
    test::Pc pc;
    boards::FormatCard seat1{pc, 0x300, 0xC8000};
    boards::FormatCard seat2{pc, 0x308, 0xC8800};
    pc.write("c:\\config.qrc",
             "[CTRL]\nFORMAT1 FORMAT_CARD IO_ADDRESS 0x300 MEM_ADDRESS 0xC8000\n"
             "FORMAT2 FORMAT_CARD IO_ADDRESS 0x308 MEM_ADDRESS 0xC8800\n");
    pc.write("c:\\runfiles\\volumes", bytes);
    if (CTRL_Open(CTRL_VERSION) == CTRL_OK) CTRL_SaveAudio(nullptr);
    CTRL_Close();
}

void asc(pc::ByteSpan bytes) {
    test::Pc pc;
    survive([&] {
        const polywend::Settings settings;
        polywend::mffText(polywend::MESH_process(polywend::readAsc(textOf(bytes), settings), settings), true);
    });
}

void statistics(pc::ByteSpan bytes) {
    test::Pc pc;
    pc.write("c:\\stats\\stats.dat", bytes);
    if (STAT_Open("00.01.13") != 0) return;
    STAT_StartTimer(1);
    pc.clock.spend(std::chrono::seconds(30));
    STAT_StopTimer(1);
    STAT_Save();
    STAT_Close();
}

// Each of the game's data files in turn is these bytes.
void vk7Data(pc::ByteSpan bytes) {
    test::Pc pc;
    const std::string_view text = textOf(bytes);
    for (const std::string_view file : {vk7::kLookFile, vk7::kVolumesFile, vk7::kSoundScriptFile}) {
        pc.write("c:\\" + std::string(file), bytes);
    }
    survive([&] { vk7::parseArenaDatabase(text); });
    survive([&] { vk7::parseTextureList(text); });
    survive([] { vk7::readSoundScript(vk7::kSoundScriptFile); });
    survive([] { vk7::SOUND_load_volumes(); });
    survive([] { vk7::FILE2_read(); });
    survive([&] { vk7::ANIM_load_mantype(text); });
    survive([&] { vk7::ANIM_load_anim(text); });
    vk7::ANIM_free_all();
}

void vk7Saved(pc::ByteSpan bytes) {
    test::Pc pc;
    pc.write("c:\\runfiles\\hiscores.vk7", bytes);
    pc.write("c:\\runfiles\\defaults.vk7", bytes);
    survive([] {
        vk7::HISCORE_read();
        vk7::HISCORE_insert(0);
        vk7::HISCORE_write();
    });
    survive([] {
        vk7::DEFAULTS_read();
        vk7::DEFAULTS_write();
    });
}

// KORVA's track files: the bytes are the aim points, a stage of the ride and the stage times in turn.
void korvaWorld(pc::ByteSpan bytes) {
    test::Pc pc;
    pc.write("c:\\runfiles\\track.dbs", "runfiles\\stage.dbs runfiles\\stage.dbs");
    pc.write("c:\\runfiles\\stage.dbs", bytes);
    pc.write("c:\\runfiles\\path.dbs", bytes);
    const korva::TrackHooks hooks{.loadModel = [](const CHAR*) { return INT32(1); }};
    static_cast<void>(korva::TRACK_load_all(korva::kTrackListFile, hooks));
    static_cast<void>(korva::TRACK_load_stage_times("runfiles\\stage.dbs"));
}

// KORVA's files that the program reads as words and numbers: the hi-score table, the last settings and the
// statistics, the sound script and its volumes, and a figure's man type and animation.
void korvaFiles(pc::ByteSpan bytes) {
    test::Pc pc;
    for (const std::string_view file : {korva::kHiscoreFile, korva::kLastSettingsFile, korva::kStatsFile})
        pc.write(file, bytes);
    pc.write("runfiles\\sound.dbs", bytes);
    pc.write("runfiles\\figure.dbs", bytes);
    survive([] { korva::HI_load(korva::kHiscoreFile); });
    survive([] { korva::OPER_load_settings(korva::kLastSettingsFile); });
    survive([] { korva::STATS_load(); });
    survive([] { static_cast<void>(korva::SOUND_load_script("runfiles\\sound.dbs")); });
    survive([] { static_cast<void>(korva::SOUND_load_volumes("runfiles\\sound.dbs")); });
    survive([] { static_cast<void>(korva::ANIM_load_mantype("runfiles\\figure.dbs")); });
    survive([] { static_cast<void>(korva::ANIM_load_anim("runfiles\\figure.dbs")); });
}

// KORVA's resource lists, read on the boards: textures, models, bitmaps, animated textures and the models lit by
// the second light. A list names its files; the input stands for each of them too.
void korvaResources(pc::ByteSpan bytes) {
    onTheBoards(bytes, [] {
        korva::texture_files.clear();
        korva::model_files.clear();
        korva::texanim_recs.clear();
        korva::light2_models.clear();
        for (const auto load : {korva::TEX_load_file, korva::MODEL_load_file, korva::BITMAP_load_file,
                                korva::TEXANIM_load_file, korva::LIGHT2_load_file}) {
            survive([load] { load(kInputFile); });
        }
    });
}

void korvaAtom(pc::ByteSpan bytes) {
    if (bytes.empty()) return;
    if (const auto atom = korva::decodeAtom(bytes[0], bytes.subspan(1))) static_cast<void>(korva::encodeAtom(*atom));
}

// PELICAN HEIST's three files of a level, as the start of a level reads them: its records, what each cell sees, and
// the routes.
void plhLevel(pc::ByteSpan bytes) {
    test::Pc pc;
    pc.type("xxx");  // for the key that a fatal exit waits for
    static std::array<plh::LevelRecord, plh::kMostLevelRecords> records;
    plh::GAMEDATA& game = plh::GameRecords[0];
    for (const char* file : {"levels\\Level001.BIN", "levels\\Level001.VYW", "levels\\Level001.RTE"})
        pc.write(file, bytes);
    survive([&] { static_cast<void>(plh::LoadLevelFile(1, records)); });
    survive([&] { plh::LoadViewFile(1, game); });
    survive([&] { plh::LoadRouteFile(1, game); });
}

void plhConfiguration(pc::ByteSpan bytes) {
    if (const auto values = plh::ParseConfig(bytes)) {
        plh::Config = *values;
        plh::TakeConfig();
    }
}

// The operator's settings and the high-score table, as start-up reads them, and saved again as the operator's screen
// and the end of a game save them.
void plhSaved(pc::ByteSpan bytes) {
    test::Pc pc;
    pc.write(plh::kConfigFile, bytes);
    pc.write(plh::kHiscoreFile, bytes);
    plh::ApplyConfig();
    plh::KeepHiscores = true;
    plh::LoadHiscores();
    plh::RankIntoTable(plh::HiscoreTable, 12000);
    static_cast<void>(pc::saveFile(plh::kHiscoreFile, plh::HiscoreBytes(plh::HiscoreTable)));
    plh::SaveConfig();
}

// The animation database, with a second file that the first may name.
void plhAnimations(pc::ByteSpan bytes) {
    test::Pc pc;
    pc.type("xxx");
    pc.write("runfiles\\animdata.dbs", bytes);
    pc.write("runfiles\\more.dbs", bytes);
    plh::AnimReset();
    survive([] { static_cast<void>(plh::LoadAnimDatabase("runfiles\\animdata.dbs")); });
    plh::AnimFree();
}

void plhSoundScript(pc::ByteSpan bytes) {
    test::Pc pc;
    pc.type("xxx");
    pc.write("runfiles\\sound.dbs", bytes);
    survive([] { static_cast<void>(plh::LoadSoundScript("runfiles\\sound.dbs")); });
}

void plhTextureList(pc::ByteSpan bytes) {
    std::string_view text = textOf(bytes);
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        static_cast<void>(plh::ParseTextureLine(text.substr(0, end)));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

// A frame sent to this pod's card, from its source address on. Every atom's data is read to the end.
UINT32 atomBytesSeen = 0;

void ethernetFrame(pc::ByteSpan bytes) {
    test::Pc pc;
    boards::EthernetCard card{pc, 7};
    pc.write("c:\\config.qrc", "[NET]\nio_address 0x280\nmem_address 0xD0000\nirq 5\n");
    if (NET_Open(NET_VERSION) != 0) return;
    NET_RegisterAddress(vk7::kAtomGroup);
    NET_SetDefaultHandler([](UINT8*, UINT8*, UINT32 length, UINT8* data) {
        for (UINT32 i = 0; i < length; ++i) atomBytesSeen += data[i];
    });
    constexpr std::uint8_t kOwnAddress[] = {0x00, 0x00, 0xC0, 0x50, 0x07, 0x00};
    pc::Bytes frame(std::begin(kOwnAddress), std::end(kOwnAddress));
    frame.insert(frame.end(), bytes.begin(), bytes.end());
    card.receive(frame);
    NET_ProcessPackets();
    NET_Close();
}

// A hit record as atom 9 carries it: whatever it accepts it writes back the same.
void plhHitRecord(pc::ByteSpan bytes) {
    const auto record = plh::DecodeHitRecord({bytes.data(), bytes.size()});
    if (!record) return;
    const auto again = plh::EncodeHitRecord(*record);
    if (plh::DecodeHitRecord(again) != record) throw std::logic_error("a hit record changed on its way back");
}

// An atom of the link between two PELICAN HEIST PCs: the first byte is its type, as its handler knows it, the rest
// its data. Whatever the decoder takes it writes back in a form that decodes to the same bytes again.
void plhLinkAtom(pc::ByteSpan bytes) {
    if (bytes.empty()) return;
    const auto atom = plh::DecodeLinkAtom(bytes[0], bytes.subspan(1));
    if (!atom) return;
    if (plh::TypeOf(*atom) != bytes[0]) throw std::logic_error("a link atom changed its type");
    const pc::Bytes encoded = plh::EncodeLinkAtom(*atom);
    const auto again = plh::DecodeLinkAtom(bytes[0], encoded);
    if (!again || plh::EncodeLinkAtom(*again) != encoded) throw std::logic_error("a link atom changed on its way back");
}

// The first byte is the atom's id, as its handler knows it.
void atom(pc::ByteSpan bytes) {
    if (bytes.empty()) return;
    vk7::decodeAtom(bytes[0], bytes.subspan(1));
}

constexpr Entry kEntries[] = {
    {"configuration", ".qrc", configuration},
    {"model", ".bin", model},
    {"texture", ".tex", texture},
    {"targa", ".vst", targa},
    {"gratten-targa", ".vst", grattenTarga},
    {"coff", ".out", coff},
    {"flic", ".flc", flic},
    {"kernel-fifo", "", kernelFifo},
    {"wav", ".wav", wav},
    {"mixer-settings", "volumes", mixerSettings},
    {"asc", "", asc},
    {"statistics", "", statistics},
    {"vk7-data", ".vk7 .dbs .anm .dat", vk7Data},
    {"vk7-saved", ".vk7", vk7Saved},
    {"korva-world", ".dbs", korvaWorld},
    {"korva-files", ".dbs", korvaFiles},
    {"korva-resources", ".dbs .tsc", korvaResources},
    {"korva-atom", "", korvaAtom},
    {"plh-level", ".BIN .VYW .RTE", plhLevel},
    {"plh-configuration", "", plhConfiguration},
    {"plh-saved", "", plhSaved},
    {"plh-animations", ".dbs", plhAnimations},
    {"plh-sound-script", ".dbs", plhSoundScript},
    {"plh-texture-list", ".tsc", plhTextureList},
    {"plh-hit-record", "", plhHitRecord},
    {"plh-link-atom", "", plhLinkAtom},
    {"ethernet-frame", "", ethernetFrame},
    {"atom", "", atom},
};

}  // namespace

std::span<const Entry> entries() { return kEntries; }

const Entry* entryNamed(std::string_view name) {
    const auto found = std::ranges::find(kEntries, name, &Entry::name);
    return found == std::end(kEntries) ? nullptr : found;
}

}  // namespace fuzz
