// The roles of a pod pair, and the atoms that a pod takes from its partner and from nobody else.
#include "games/KORVA/shell/link.h"

#include "games/KORVA/core/atom_codec.h"
#include "games/KORVA/core/options.h"
#include "games/KORVA/shows/hiscores.h"
#include "pod.h"

namespace korva {
namespace {

using Address = std::array<UINT8, 6>;

std::vector<Atom> sent;

class Link : public Pod {
protected:
    Link() {
        restart();
        node_id = {2, 5, 9, 1, 1, 3};
        is_master = 1;
        role_decided = link_established = camera_build = 0;
    }
    ~Link() override { atomSink = nullptr; }

    // A new link, which has heard nobody yet and sends into `sent`.
    static void restart() {
        NETGAME_open();
        atomSink = [](UINT8 id, pc::ByteSpan data) { sent.push_back(*decodeAtom(id, data)); };
        sent.clear();
    }

    static void take(const Address& from, const Atom& atom) { NETGAME_take(from.data(), idOf(atom), encodeAtom(atom)); }
};

constexpr Address kLower{2, 5, 9, 1, 1, 1}, kGreater{2, 5, 9, 1, 1, 7};

TEST_F(Link, ThePodWithTheGreaterIdBecomesMasterAndItsOwnIdSettlesNothing) {
    const struct {
        Address theirs;
        bool settled, master;
    } cases[] = {{kGreater, true, false}, {kLower, true, true}, {{2, 5, 9, 1, 1, 3}, false, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(int(each.theirs[5]));
        restart();
        role_decided = link_established = 0;
        is_master = 1;
        take(each.theirs, IdAtom{each.theirs});
        EXPECT_EQ(role_decided == 1, each.settled);
        EXPECT_EQ(link_established == 1, each.settled);
        EXPECT_EQ(is_master == 1, each.master);
    }
}

TEST_F(Link, ASettledPodAnswersAnIdWithTheRoleThatTheOtherTakes) {
    for (const INT16 master : {1, 0}) {
        restart();
        role_decided = 1;
        is_master = master;
        take(kGreater, IdAtom{kGreater});
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(std::get<CommandAtom>(sent[0]).command, master ? kCommandBeSlave : kCommandBeMaster);
        EXPECT_EQ(is_master, master);
    }
}

TEST_F(Link, ASlaveTakesTheRowsOfItsPartnerAndAMasterKeepsItsOwn) {
    hiscore_table[3] = {};
    is_master = 1;
    take(kGreater, HiscoreAtom{3, 4200, {7, 0, 25}});
    EXPECT_EQ(hiscore_table[3].score, 0);

    is_master = 0;
    take(kGreater, HiscoreAtom{3, 4200, {7, 0, 25}});
    EXPECT_EQ(hiscore_table[3].score, 4200);
    EXPECT_EQ(hiscore_table[3].letter, (std::array<INT16, 3>{7, 0, 25}));

    take(kLower, HiscoreAtom{3, 9999, {1, 1, 1}});  // not the partner, which the first atom made kGreater
    EXPECT_EQ(hiscore_table[3].score, 4200);
    take(kGreater, HiscoreAtom{3, -5, {1, 1, 1}});  // a score below 0 is no score
    EXPECT_EQ(hiscore_table[3].score, 4200);
}

// A stranger heard while the roles are open doesn't keep the pod from the pod that settles them, by its id or by its
// answer to this pod's id; from then on only that pod is heard.
TEST_F(Link, ThePodThatSettlesTheRolesIsThePartnerWhoeverWasHeardBefore) {
    constexpr Address kStranger{2, 5, 9, 1, 1, 9};
    const Atom settling[] = {IdAtom{kGreater}, CommandAtom{kCommandBeSlave, 0, 0, 0}};
    for (const Atom& settle : settling) {
        SCOPED_TRACE(idOf(settle));
        restart();
        role_decided = link_established = 0;
        is_master = 1;
        take(kStranger, AliveAtom{0});
        take(kGreater, settle);
        EXPECT_EQ(role_decided, 1);
        EXPECT_EQ(is_master, 0);
        hiscore_table[5] = {};
        take(kStranger, HiscoreAtom{5, 7777, {1, 1, 1}});
        EXPECT_EQ(hiscore_table[5].score, 0);
        take(kGreater, HiscoreAtom{5, 4200, {1, 1, 1}});
        EXPECT_EQ(hiscore_table[5].score, 4200);
    }
}

TEST_F(Link, AShortAtomIsDroppedBeforeAnyHandlerSeesIt) {
    is_master = 0;
    hiscore_table[0] = {};
    pc::Bytes row = encodeAtom(HiscoreAtom{0, 500, {1, 2, 3}});
    row.pop_back();
    NETGAME_take(kGreater.data(), 8, row);
    EXPECT_EQ(hiscore_table[0].score, 0);
}

}  // namespace
}  // namespace korva
