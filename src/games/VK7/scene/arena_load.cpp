#include "games/VK7/scene/arena_load.h"

#include <map>

#include "games/VK7/core/angles.h"
#include "games/VK7/core/fatal.h"
#include "games/VK7/core/slots.h"
#include "games/VK7/scene/arena_colours.h"
#include "games/VK7/scene/graphics.h"
#include "games/VK7/scene/scenery.h"
#include "pc/console.h"

namespace vk7 {
namespace {

using Line = ArenaDatabase::Object;
using TypeTable = games::EnumArray<ObjectType, const ArenaDatabase::Type*, kObjectTypeCount>;

TypeTable typesOf(const ArenaDatabase& database) {
    TypeTable types{};
    for (const auto& type : database.types) types[type.type] = &type;
    return types;
}

// Characters may share a part's file, and it is loaded once.
void loadFigureParts(const ArenaDatabase& database) {
    std::map<std::string, INT32> handles;
    for (const int detail : {Detail::Near, Detail::Far}) {
        for (int character = 0; const auto& figure : database.figures[detail]) {
            for (const auto& [part, file] : figure) {
                const auto [known, isNew] = handles.try_emplace(file);
                if (isNew) known->second = GFX_load_model(file);
                figurePartModels[character][part][detail] = known->second;
                if (part == Part::EggHand && detail == Detail::Near) figureHeadModel = known->second;
            }
            ++character;
        }
    }
}

ZoneBox boxOf(const Line& line, QRCVEC typeSize) {
    QRCVEC halfSize{line.scale.x * typeSize.x, line.scale.y * typeSize.y, line.scale.z * typeSize.z};
    if (isPlatform(line.type)) halfSize.z = 0;

    // The cups never stand still, so each has the whole centrepiece for its box.
    if (line.type == ObjectType::DeliveryCup) {
        return {{kDeliveryHalfSize, kDeliveryHalfSize, halfSize.z}, {0, 0, line.position.z}};
    }
    return {turned(halfSize, line.heading), line.position};
}

// Notes where the rules will find an object that they move or restyle.
void remember(const Line& line, int ordinal, ZoneSlot place) {
    using enum ObjectKind;
    switch (kindOf(line.type)) {
        case InnerPit: type11List[ordinal] = place; break;
        case OuterPit: type16List[ordinal] = place; break;
        case Delivery: type40Slots[ordinal] = place.slot; break;
        case ScoreBoard: scoreBoardSlots[Character(ordinal)] = place.slot; break;
        case Lamp: type50Slots[ordinal] = place.slot; break;
        case Lift: type22SlotByZone[place.zone] = place.slot; break;
        case TargetCage: type56SlotByZone[place.zone] = place.slot; break;
        case Target: type57SlotByZone[place.zone] = place.slot; break;
        case Roof: (line.type == ObjectType::CentreRoof ? type12Height : type14Height) = line.position.z; break;
        default:
            if (line.type == ObjectType::Hub) type18Slot = place.slot;
    }
}

// Fills the current slot's arena, a line of the database at a time.
class ArenaBuilder {
public:
    explicit ArenaBuilder(const TypeTable& types) : types_(types) {
        platformCount[curGame] = 0;
        zoneCount[curGame] = {};
    }

    void add(const Line& line) {
        const int ordinal = countLine(line.type);
        zone_ = isPlatform(line.type) ? openZone() : zoneUnder(line);
        int& count = zoneCount[curGame][zone_];
        if (count == kZoneObjects) {
            pc::print("ZONE %ld HAS TOO MANY OBJECTS\n", zone_);
            return;
        }
        zoneBoxes[curGame][zone_][count] = boxOf(line, types_[line.type]->size);
        build(arenaObjects[curGame][zone_][count], line, ordinal);
        remember(line, ordinal, {zone_, count});
        ++count;
    }

    void reserveBillboards() {
        for (int& number : billboardModelNumbers[curGame]) number = nextModelNumber_++;
    }

private:
    // How many of its type came before. The lamps have a type each, and are counted together.
    int countLine(ObjectType type) { return lines_[kindOf(type) == ObjectKind::Lamp ? ObjectType::FirstLamp : type]++; }

    int openZone() const {
        if (platformCount[curGame] < kZoneCount) return platformCount[curGame]++;
        pc::write("TOO MANY PLATFORMS FOR ZONE ARRAY\n");
        return zone_;
    }

    static int zoneUnder(const Line& line) {
        const int zone = MOVE_floor_height(line.position);
        if (zone == Zone::None) {
            const auto [x, y, z] = line.position;
            VK7_fatal_exit("Object of type %d at %.0f %.0f %.0f is over no platform", line.type, x, y, z);
        }
        return zone;
    }

    void build(ARENAOBJ& object, const Line& line, int ordinal) {
        object = {};
        object.reset(nextModelNumber_++, arenaModels[line.type]);
        if (nextModelNumber_ > slots::lastArena(curGame)) pc::write("INDEX TOO BIG\n");

        object.kind = games::nth(kindOf(line.type), line.type == ObjectType::Nest ? ordinal : 0);
        object.active = startsActive(object.kind);
        object.typeValue = types_[line.type]->value;
        object.setPosition(line.position);
        object.setRotation(orientation(line.heading));
        object.setScale(line.scale);
        for (int pen = 0; const Rgb colour : pensOf(line.type, ordinal)) object.setPen(pen++, colour);
        object.send();
    }

    const TypeTable& types_;
    games::EnumArray<ObjectType, int, kObjectTypeCount> lines_{};
    int zone_ = Zone::Centre;  // of the line before
    int nextModelNumber_ = slots::firstArena(curGame);
};

void emptyScoreBoards(int slot) {
    for (int number = 0; number < kPlayableCharacters; ++number) {
        const auto character = Character(number);
        if (scoreBoard(slot, character).kind == ObjectKind::ScoreBoard) SCORE_BOARD_set(slot, character, 0);
    }
}

}  // namespace

void ARENA_build(const ArenaDatabase& database) {
    const TypeTable types = typesOf(database);
    figureValues = {database.figureNearRadius, database.figureSize};
    creatureValues = {database.wyvornNearRadius, database.wyvornSize, database.wyvornHitBox};
    zonePriority = database.zonePriority;
    zoneVectors = database.zoneVectors;

    for (curGame = 0; curGame < kSlots; ++curGame) {
        ArenaBuilder arena(types);
        for (const Line& line : database.objects) arena.add(line);
        arena.reserveBillboards();
        emptyScoreBoards(curGame);
    }
    curGame = 0;
}

void ARENA_load_database() {
    const ArenaDatabase database = readArenaDatabase();
    for (const auto& type : database.types) arenaModels[type.type] = GFX_load_model(type.file);
    loadFigureParts(database);
    for (const auto& [number, file] : database.namedModels) namedModels[number] = GFX_load_model(file);
    ARENA_build(database);

    billboardModel = GFX_load_model(kBillboardModelFile);
    ARENA_send_palettes();
}

}  // namespace vk7
