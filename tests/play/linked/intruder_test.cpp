// A station that sends atoms of every type with random contents. This test is at its best under the sanitizers.
#include <gmock/gmock.h>

#include <random>

#include "games/VK7/core/atom_codec.h"
#include "tests/play/linked/link_steps.h"
#include "tests/play/linked/site.h"

namespace linked {
namespace {

using namespace steps;
using namespace vk7;

std::map<int, pc::Bytes> samples;  // a well-formed payload for each id

template <std::size_t... Alternative>
void collectSamples(std::index_sequence<Alternative...>) {
    atomSink = [](UINT8 id, std::span<const UINT8> data) { samples[id].assign(data.begin(), data.end()); };
    (sendAtom(Atom(std::in_place_index<Alternative>)), ...);

    // Those in which zeros won't do.
    using enum EggKind;
    for (const Atom& atom : std::initializer_list<Atom>{
             MachineAtom{Role::Slave, 1, 4}, StepAtom{LinkState::Ready}, GameSetupAtom{.seconds = 90},
             CreatureAtom{.anim = Anim::WyvornFly}, StartTwoAtom{{.seconds = 90}}, StartOneAtom{{.seconds = 90}},
             EggTargetAtom{.kind = Red}, NestEggsAtom{.kind = {Red, Green, Blue, Yellow}}}) {
        sendAtom(atom);
    }
}

class Intruder {
public:
    Intruder(double from, double to) : from_(from), to_(to) {
        collectSamples(std::make_index_sequence<std::variant_size_v<Atom>>());
    }

    void operator()(Wiretap& tap) {
        constexpr int kAtomsPerFrame = 6;
        if (tap.now() < from_ || tap.now() > to_ || below(4) != 0) return;

        // The atoms that end a mode come only late, so that the others meet the mode that is under test.
        const bool isLate = tap.now() > to_ - (to_ - from_) / 3;
        pc::ByteWriter atoms;
        add(atoms, kMachine, samples[kMachine]);
        for (int count = 0; count < kAtomsPerFrame; ++count) {
            const int id = 1 + below(kLastAtomId);
            if (isLate || !std::ranges::count(kDisruptive, id)) add(atoms, id, mutated(id));
        }
        tap.send(atoms.bytes());
    }

private:
    static constexpr int kMachine = 8;
    static constexpr int kDisruptive[] = {3, kMachine, 10, 13, 15, 17, 24};

    int below(std::size_t limit) { return random_() % limit; }

    static void add(pc::ByteWriter& atoms, int id, const pc::Bytes& data) {
        atoms.u8(id).u16(data.size()).append(data);
    }

    std::uint32_t anyWord() {
        constexpr float kReals[] = {0, 1e-30f, 0.5f, -3, 90, 999, -999, 20000, -45000, 1e9f, -1e9f, 1e38f, NAN};
        switch (below(4)) {
            case 0: return below(4);
            case 1: return below(42) - 1;
            case 2: return std::bit_cast<std::uint32_t>(kReals[below(std::size(kReals))]);
            default: return random_();
        }
    }

    // A change that still passes the codec is kept, so the atoms stray ever further from the usual ones.
    pc::Bytes mutated(int id) {
        pc::ByteWriter data;
        data.append(samples[id]).zeros(4);
        data.patch32(below(data.size() / 2 - 1) * 2, anyWord());

        pc::Bytes bytes = data.bytes();
        bytes.resize(below(20) == 0 ? below(bytes.size()) : samples[id].size());
        if (bytes.size() == samples[id].size() && decodeAtom(id, bytes)) samples[id] = bytes;
        return bytes;
    }

    double from_, to_;
    std::mt19937 random_{7};
};

struct Raid {
    const char* name;
    double start;  // from switching on
    GameMode mode;
    Level level = Level::Advanced;
};

constexpr double kRaidSeconds = 12;
const Raid kRaids[] = {
    {"Attract", 15.5, GameMode::Attract},
    {"PreGame", 19, GameMode::CharacterChoice},
    {"Lesson", 45, GameMode::Lesson, Level::Beginner},
    {"Play", 62, GameMode::Play},
};

class RandomAtoms : public testing::TestWithParam<Raid> {};
INSTANTIATE_TEST_SUITE_P(In, RandomAtoms, testing::ValuesIn(kRaids), [](const auto& info) { return info.param.name; });

TEST_P(RandomAtoms, DoNoHarm) {
    const Raid& raid = GetParam();
    constexpr double kStartUp = 15;
    const auto endure = [&](double from) {
        Script script = wait(from);
        for (int second = 0; second < kRaidSeconds + 2; ++second) script += glimpse(1, "raid") + wait(0.9);
        return script;
    };
    const auto play = [&](Node pod) {
        const Script game = raid.mode == GameMode::Attract ? "" : linkUp(pod, raid.level);
        return switchOn(pod) + together(game, endure(raid.start - kStartUp)) + quit();
    };
    const Site site(
        {play(Master), play(Slave), kStopDrawing + endure(raid.start) + "key ESC\n" + until("User break", 1)},
        Intruder(raid.start, raid.start + kRaidSeconds));
    EXPECT_EQ(site.traffic.modeAt(Master, raid.start), raid.mode);
}

}  // namespace
}  // namespace linked
