// The monitor's commands that show entries of the kernels' scene tables.
#include "bits.h"
#include "monitor/session.h"
#include "pix_scene.h"

namespace pix::monitor {
namespace {

namespace proc = reg::processor_card;
using namespace reg::kernel;

constexpr UINT32 kVectorSize = 3 * sizeof(FLOAT32);
constexpr UINT32 kMarksShown = 16;
constexpr UINT32 kLastPenShown = 256;

struct Table {
    UINT32 addressWord;
    UINT32 entries;
    UINT32 entrySize;
    const CHAR* title;
    const CHAR* constant;
    const CHAR* refusal;
};
constexpr Table kModelTable{proc::ModelTable, kModels,     model_entry::kSize,
                            "Model",          "PIX_MODEL", "ERROR : Illegal model number.\n"};
constexpr Table kWindowTable{proc::WindowTable, kWindows,     window_entry::kSize,
                             "Window",          "PIX_WINDOW", "ERROR : Illegal window number.\n"};
constexpr Table kViewTable{proc::ViewTable, kViews, view_entry::kSize, "View", "PIX_VIEW", ""};
constexpr Table kLightTable{proc::LightTable, kLights,     light_entry::kSize,
                            "Light",          "PIX_LIGHT", "ERROR : Illegal light number.\n"};
constexpr Table kTextureTable{proc::TextureTable, kTextures,     texture_entry::kSize,
                              "Texture",          "PIX_TEXTURE", "ERROR : Illegal texture number.\n"};

// Prints the fields of one entry, each on a line after its label.
struct Entry {
    Session& session;
    UINT32 address;

    UINT32 read(UINT32 field) const { return session.readLong(address + field); }

    void integer(const CHAR* label, UINT32 field) const { session.print("%s : %ld\n", label, read(field)); }
    void hex(const CHAR* label, UINT32 field) const { session.print("%s : 0x%08lx\n", label, read(field)); }
    void real(const CHAR* label, UINT32 field) const { session.print("%s : %.2f\n", label, readFloat(field)); }
    void vector(const CHAR* label, UINT32 field) const { session.print("%s : %s\n", label, triple(field)); }

    void matrix(std::string_view label, UINT32 field) const {
        session.print("%s : %s\n", label, triple(field));
        for (const UINT32 row : {1, 2}) {
            session.print("%*s   %s\n", label.size(), "", triple(field + row * kVectorSize));
        }
    }

    void bitList(std::string_view label, UINT32 field) const {
        session.print("%s : 0123456789ABCDEF\n", label);
        session.print("%*s   %s\n\n", label.size(), "", marks(read(field), kMarksShown));
    }

private:
    FLOAT32 readFloat(UINT32 field) const { return session.readFloat(address + field); }

    std::string triple(UINT32 field) const {
        return pc::format("%.2f %.2f %.2f", readFloat(field), readFloat(field + sizeof(FLOAT32)),
                          readFloat(field + 2 * sizeof(FLOAT32)));
    }
};

bool checkArguments(Session& session, Arguments arguments, std::size_t most) {
    if (!session.memory.procCard) {
        session.write(kNoBaseAddress);
        return false;
    }
    if (arguments.empty() || arguments.size() > most) {
        session.write(kWrongArgumentCount);
        return false;
    }
    return true;
}

// Prints the heading of the entry that the arguments name, or the reason why there is none.
std::optional<Entry> openEntry(Session& session, Arguments arguments, const Table& table) {
    if (!checkArguments(session, arguments, 1)) return std::nullopt;
    const UINT32 index = session.valueOf(arguments[0]);
    if (index >= table.entries) {
        session.write(table.refusal);
        return std::nullopt;
    }
    const UINT32 address = session.readLong(table.addressWord) + index * table.entrySize;
    session.print("\n%s : %s%ld, Address : 0x%08lX\n\n", table.title, table.constant, index + 1, address);
    return Entry{session, address};
}

}  // namespace

void showModel(Session& session, Arguments arguments) {
    const auto entry = openEntry(session, arguments, kModelTable);
    if (!entry) return;
    entry->hex("      ID ", model_entry::kId);
    entry->matrix("      Mat", model_entry::kRotation);
    entry->vector("    Pos  ", model_entry::kPosition);
    entry->vector("    Scale", model_entry::kScale);
    entry->integer(" Priority", model_entry::kPriority);
    session.print("\n");
    entry->bitList("Light Src", model_entry::kLights);
}

void showWindow(Session& session, Arguments arguments) {
    const auto entry = openEntry(session, arguments, kWindowTable);
    if (!entry) return;
    entry->integer("     min X", window_entry::kMinX);
    entry->integer("     max X", window_entry::kMaxX);
    entry->integer("     min Y", window_entry::kMinY);
    entry->integer("     max Y", window_entry::kMaxY);
    entry->integer("  center X", window_entry::kCenterX);
    entry->integer("  center Y", window_entry::kCenterY);
    entry->real("  distance", window_entry::kDistance);
    entry->real(" Clip minX", window_entry::kClipMinX);
    entry->real(" Clip maxX", window_entry::kClipMaxX);
    entry->real(" Clip minZ", window_entry::kClipMinZ);
    entry->real(" Clip maxZ", window_entry::kClipMaxZ);
    entry->real(" Near Clip", window_entry::kNearClip);
    entry->real("  Far Clip", window_entry::kFarClip);
    session.print("\n");
    entry->bitList(" View List", window_entry::kViews);
}

void showView(Session& session, Arguments arguments) {
    const auto entry = openEntry(session, arguments, kViewTable);
    if (!entry) return;
    entry->matrix("        Mat", view_entry::kRotation);
    entry->vector("      Pos  ", view_entry::kPosition);
    session.print("\n Model List :   0123456789ABCDEF0123456789ABCDEF\n\n");
    for (UINT32 row = 0; row < kModelListLongs; ++row) {
        const UINT32 models = entry->read(view_entry::kModelList + row * sizeof(UINT32));
        session.print("             %2X %s\n", row * kMaskBits / 0x10, marks(models, kMaskBits));
    }
}

void showLight(Session& session, Arguments arguments) {
    const auto entry = openEntry(session, arguments, kLightTable);
    if (!entry) return;
    entry->real("    Ambient Int", light_entry::kAmbient);
    entry->real("Directional Int", light_entry::kDirectional);
    entry->vector("Directional Vec", light_entry::kDirection);
    session.print("\n");
}

void showTexture(Session& session, Arguments arguments) {
    const auto entry = openEntry(session, arguments, kTextureTable);
    if (!entry) return;
    entry->hex("     Type", texture_entry::kType);
    entry->hex("      Map", texture_entry::kMap);
    entry->matrix("      Mat", texture_entry::kMatrix);
    entry->vector("      Pos", texture_entry::kPosition);
    entry->real("    Range", texture_entry::kRange);
    entry->hex("     Mask", texture_entry::kMask);
    entry->hex("     Tint", texture_entry::kTint);
}

void showPens(Session& session, Arguments arguments) {
    if (!checkArguments(session, arguments, 2)) return;
    const UINT32 first = session.valueOf(arguments.front()), last = session.valueOf(arguments.back());
    if (first > kLastPenShown || last > kLastPenShown) return session.print("ERROR : Illegal pen number.\n");
    const UINT32 table = session.readLong(proc::PenTable);
    for (UINT32 pen = first; pen <= last; ++pen) {
        session.print(" Pen : %3d, Value : 0x%08lX\n", pen, session.readLong(table + pen * pen_entry::kSize));
    }
}

}  // namespace pix::monitor
