#include "games/VK7/core/database_file.h"

#include <algorithm>

#include "games/VK7/core/angles.h"
#include "games/VK7/core/fatal.h"
#include "games/VK7/defs/files.h"
#include "games/shared/field_reader.h"
#include "pc/file.h"

namespace vk7 {
namespace {

constexpr int kEndOfList = -1;

void checkRead(const games::FieldReader& in, std::string_view section) {
    if (!in.ok()) VK7_fatal_exit("Cannot read the %s of the database", section);
}

void checkIndex(int value, int count, std::string_view item) {
    if (!games::isIndex(value, count)) VK7_fatal_exit("Illegal %s %d in the database", item, value);
}

int readCount(games::FieldReader& in, int most, std::string_view item) {
    const int count = in.integer();
    checkRead(in, item);
    checkIndex(count, most + 1, item);
    return count;
}

std::vector<ArenaDatabase::Type> readTypes(games::FieldReader& in) {
    std::vector<ArenaDatabase::Type> types;
    while (true) {
        ArenaDatabase::Type type{ObjectType(in.integer()), std::string(in.word()), in.real(), in.vector()};
        checkRead(in, "model list");
        if (games::numberOf(type.type) == kEndOfList) return types;
        checkIndex(games::numberOf(type.type), kObjectTypeCount, "object type");
        types.push_back(std::move(type));
    }
}

// The record that ends the list may have a file name like the others; what follows it is always a number.
std::vector<ArenaDatabase::NumberedModel> readModels(games::FieldReader& in, int count, std::string_view item) {
    std::vector<ArenaDatabase::NumberedModel> models;
    while (true) {
        const int number = in.integer();
        if (number == kEndOfList && in.atNumber()) return models;
        const auto file = in.word();
        checkRead(in, std::string(item) + " list");
        if (number == kEndOfList) return models;
        checkIndex(number, count, item);
        models.push_back({number, std::string(file)});
    }
}

std::vector<ArenaDatabase::Figure> readFigures(games::FieldReader& in) {
    std::vector<ArenaDatabase::Figure> figures(readCount(in, kMaxFigureTypes, "figure count"));
    for (auto& figure : figures) figure = readModels(in, kFigureParts, "figure part");
    return figures;
}

template <class T>
PerZone<PerZone<T>> readZoneTable(games::FieldReader& in, T (games::FieldReader::*readValue)(),
                                  std::string_view section) {
    PerZone<PerZone<T>> table{};
    const int zones = readCount(in, kZoneCount, "zone count");
    for (int from = 0; from < zones; ++from) {
        for (int to = 0; to < zones; ++to) table[from][to] = (in.*readValue)();
    }
    checkRead(in, section);
    return table;
}

std::vector<ArenaDatabase::Object> readObjects(games::FieldReader& in, const std::vector<ArenaDatabase::Type>& types) {
    std::vector<ArenaDatabase::Object> objects;
    while (true) {
        const ArenaDatabase::Object object{in.vector(), in.real() * kRadiansPerDegree, ObjectType(in.integer()),
                                           in.vector()};
        if (!in.ok()) return objects;
        if (std::ranges::find(types, object.type, &ArenaDatabase::Type::type) == types.end()) {
            VK7_fatal_exit("Object type %d has no model in the database", object.type);
        }
        objects.push_back(object);
    }
}

// The loader keeps these types in tables of four.
void checkCountedTypes(const std::vector<ArenaDatabase::Object>& objects) {
    constexpr int kMost = 4;
    using enum ObjectType;
    for (const ObjectType counted : {OuterPlatform, InnerPit, OuterPit, Nest, DeliveryCup, ScoreBoard, FirstLamp}) {
        const auto isCounted = [&](const ArenaDatabase::Object& object) {
            return counted == (kindOf(object.type) == ObjectKind::Lamp ? FirstLamp : object.type);
        };
        if (std::ranges::count_if(objects, isCounted) > kMost) {
            VK7_fatal_exit("More than %d objects of type %d in the database", kMost, counted);
        }
    }
}

}  // namespace

ArenaDatabase parseArenaDatabase(std::string_view text) {
    games::FieldReader in(text);
    ArenaDatabase database;
    database.types = readTypes(in);

    database.figureNearRadius = in.real();
    database.figureSize = in.vector();
    checkRead(in, "figure sizes");
    for (auto& figures : database.figures) figures = readFigures(in);

    database.wyvornNearRadius = in.real();
    database.wyvornHitBox = in.vector();
    database.wyvornSize = in.vector();
    checkRead(in, "creature sizes");
    database.namedModels = readModels(in, kMaxNamedModels, "named model");

    database.zonePriority = readZoneTable(in, &games::FieldReader::integer, "zone priorities");
    database.zoneVectors = readZoneTable(in, &games::FieldReader::vector, "zone vectors");

    database.objects = readObjects(in, database.types);
    checkCountedTypes(database.objects);
    return database;
}

ArenaDatabase readArenaDatabase() {
    const ReadingFile reading(kDatabaseFile);
    const auto text = pc::readTextFile(kDatabaseFile);
    if (!text) VK7_fatal_exit("Cannot open the database");
    return parseArenaDatabase(*text);
}

}  // namespace vk7
