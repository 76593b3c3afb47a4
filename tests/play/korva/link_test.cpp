// Two pods linked over the cable: their roles, the master's hi-score table on the slave, and games paired across.
#include <array>
#include <functional>
#include <future>

#include "cabinet/site/stepped_link.h"
#include "games/KORVA/core/atom_codec.h"
#include "korva_fixture.h"
#include "tests/support/site_list.h"

namespace korva_play {
namespace {

using testing::HasSubstr;

constexpr char kSettings[] = "home/c/KORVA/runfiles/lastsets.dbs";
constexpr char kScores[] = "home/c/KORVA/runfiles/hiscores.dbs";
const std::string kQuit = "key ESC\nwait 1\n";

std::string table(const std::string& name, int best) {
    std::string text;
    for (int row = 0; row < 20; ++row) text += std::to_string(best - 100 * row) + "    " + name + "\r\n";
    return text;
}

// A third host on the pods' cable, which neither pod has heard of.
class Stranger {
public:
    explicit Stranger(const std::string& list)
        : link_(clock_, cabinet::parseSiteList(list), {.node = 3}, [this](const pc::Bytes& frame) { hear(frame); }) {}

    void step() { clock_.spend(cabinet::kStep); }

    // Whether a pod has sent a row of its hi-score table: the master does so once the pair is up.
    bool heardTableRows() const { return heard_rows_; }

    void send(const std::vector<korva::Atom>& atoms) {
        constexpr std::uint8_t kGroup[] = {1, 'K', 'O', 'R', 'V', 'A'};
        constexpr std::uint8_t kOwnAddress[] = {0, 0, 0xC0, 0x50, 99, 0};
        constexpr std::size_t kShortestFrame = 60;
        pc::ByteWriter data;
        for (const korva::Atom& atom : atoms) {
            const pc::Bytes bytes = korva::encodeAtom(atom);
            data.u8(korva::idOf(atom)).u16(bytes.size()).append(bytes);
        }
        pc::ByteWriter frame;
        frame.append(kGroup).append(kOwnAddress).u16(0).u16(data.size()).append(data.bytes());
        if (frame.size() < kShortestFrame) frame.zeros(kShortestFrame - frame.size());
        link_.send(frame.bytes());
    }

private:
    void hear(pc::ByteSpan frame) {
        constexpr std::size_t kLengthAt = 14;
        pc::ByteReader header(frame.subspan(kLengthAt));
        for (pc::ByteReader in(header.take(header.u16())); in.remaining() > 0;) {
            heard_rows_ = heard_rows_ || in.u8() == korva::idOf(korva::HiscoreAtom{});
            in.take(in.u16());
        }
    }

    pc::Clock clock_;
    cabinet::SteppedLink link_;
    bool heard_rows_ = false;
};

struct Pair : testing::Test {
    // Each pod installed, with the link to the other pod on in its settings.
    Pair() {
        for (const test::ScratchFolder& pod : pods) {
            test::run(pod, {"korva", {}, "off\n"});
            pod.write(kSettings, "0\r\n1\r\n0\r\n");
        }
    }

    // The two pods, master's folder first, switched on together with a station of the test's on the cable, which
    // may send atoms of its own; each outcome once both pods have stopped.
    using Station = std::function<void(Stranger&)>;
    std::array<test::Outcome, 2> together(const std::array<test::Run, 2>& runs, const Station& station = {}) {
        const std::string list = test::freeSiteList(3);
        Stranger stranger(list);
        std::vector<std::future<test::Outcome>> running;
        for (int pod = 0; pod < 2; ++pod) {
            test::Run run = runs[pod];
            run.program = "korva";
            run.script += "off\n";
            run.environment = {{"POD_SITE", list}, {"POD_NODE", std::to_string(pod + 1)}};
            running.push_back(test::start(pods[pod], run));
        }
        const auto stopped = [](auto& pod) {
            return pod.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        };
        while (!std::ranges::all_of(running, stopped)) {
            if (station) station(stranger);
            stranger.step();
        }
        return {running[0].get(), running[1].get()};
    }

    std::string seen(int pod, const std::string& name) const { return pods[pod].read(name + ".txt"); }

    std::array<test::ScratchFolder, 2> pods;
};

TEST_F(Pair, TheSlaveTakesTheMastersHiScoreTableAndSavesIt) {
    pods[0].write(kScores, table("MAS", 9000));
    pods[1].write(kScores, table("SLV", 1900));
    const auto [master, slave] =
        together({{{.arguments = {"/NM"}, .script = kStartUp + "wait 3\n" + screen("master") + kQuit},
                   {.arguments = {"/NS"}, .script = kStartUp + "wait 3\n" + screen("slave") + kQuit}}});
    EXPECT_EQ(master.status, 0) << master.errors;
    EXPECT_EQ(slave.status, 0) << slave.errors;
    EXPECT_THAT(seen(0, "master"), HasSubstr("KORVA : Master"));
    EXPECT_THAT(seen(1, "slave"), HasSubstr("KORVA : Slave"));
    EXPECT_EQ(pods[1].read(kScores), table("MAS", 9000));
    EXPECT_EQ(pods[0].read(kScores), table("MAS", 9000));  // a master keeps its own
}

// Without /NM or /NS the pods wait for each other and elect: the greater Ethernet address is the master.
TEST_F(Pair, TwoPodsThatWaitForTheLinkElectOneMaster) {
    const std::string script = kStartUp + "wait 2\n" + screen("roles") + kQuit;
    const auto [first, second] =
        together({{{.arguments = {"/NL"}, .script = script}, {.arguments = {"/NL"}, .script = script}}});
    EXPECT_EQ(first.status, 0) << first.errors;
    EXPECT_EQ(second.status, 0) << second.errors;
    const std::string one = seen(0, "roles"), two = seen(1, "roles");
    EXPECT_THAT(one + two, HasSubstr("KORVA : Master"));
    EXPECT_THAT(one + two, HasSubstr("KORVA : Slave"));
    EXPECT_NE(one.find("KORVA : Master") != one.npos, two.find("KORVA : Master") != two.npos);
}

// A rider on each pod starts, the slave's 4 s after the master's. With /NL the slave's game asks for a partner, the
// master's answers with its countdown, and both leave the wait together: 17 s after the slave's rider came, where a
// game alone waits 21.
TEST_F(Pair, WithTheLinkWaitAGameOnEachPodPairsAndTheyStartTogether) {
    const std::string attract = "until \"Game Mode : ATTRACT_MODE\" 30\n";
    const std::string ride = "coin 1\nwait 1\ntap 1 start\nuntil \"Game Mode : WAITING_GAME\" 5\n";
    for (const bool paired : {true, false}) {
        SCOPED_TRACE(paired);
        std::vector<std::string> master{"/NM"}, slave{"/NS"};
        if (paired) master.push_back("/NL"), slave.push_back("/NL");
        const auto [first, second] = together(
            {{{.arguments = master, .script = attract + ride + "wait 22\n" + kQuit},
              {.arguments = slave, .script = attract + "wait 4\n" + ride + "wait 18.5\n" + screen("waited") + kQuit}}});
        EXPECT_EQ(first.status, 0) << first.errors;
        EXPECT_EQ(second.status, 0) << second.errors;
        EXPECT_EQ(seen(1, "waited").find("WAITING_GAME") == std::string::npos, paired);
    }
}

// Once the pair is up, a stranger on the group sends hi-score rows of its own and tells the pods to be slaves, which
// would have the master take the rows too. Neither pod obeys, and both keep the master's table.
TEST_F(Pair, AStrangerOnTheGroupIsNotObeyed) {
    pods[0].write(kScores, table("MAS", 9000));
    pods[1].write(kScores, table("SLV", 1900));
    const auto stranger = [steps = 0](Stranger& station) mutable {
        if (!station.heardTableRows() || ++steps % 100 != 0) return;
        using namespace korva;
        station.send({HiscoreAtom{0, 99990, {25, 25, 25}}, CommandAtom{kCommandBeSlave, 0, 0, 0},
                      CommandAtom{kCommandCreditMode, 0, 1, 0}});
    };
    const std::string script = kStartUp + "wait 6\n" + kQuit;
    const auto [master, slave] =
        together({{{.arguments = {"/NM"}, .script = script}, {.arguments = {"/NS"}, .script = script}}}, stranger);
    EXPECT_EQ(master.status, 0) << master.errors;
    EXPECT_EQ(slave.status, 0) << slave.errors;
    EXPECT_EQ(pods[0].read(kScores), table("MAS", 9000));
    EXPECT_EQ(pods[1].read(kScores), table("MAS", 9000));
}

}  // namespace
}  // namespace korva_play
