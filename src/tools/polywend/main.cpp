// polywend: turns a scene exported as ASC text into MFF model text, merging faces where it can.
#include "pc/file.h"
#include "qrcversion.h"
#include "tools/polywend/asc_reader.h"
#include "tools/polywend/fatal_error.h"
#include "tools/polywend/mff_writer.h"

namespace {

using namespace polywend;

constexpr auto kMarkers = qrc::Markers::program("POLYWEND tool v01.03.00");

Mesh readSource(const Settings& settings) {
    pc::print("Reading file %s\n", settings.source);
    const auto text = pc::readTextFile(settings.source);
    if (!text) {
        pc::print("\n\n\nUnable to open file %s\n\n", settings.source);
        pc::exit(kExitFailure);
    }
    return readAsc(*text, settings);
}

void writeDestination(const Model& model, const Settings& settings) {
    if (pc::isSameFile(settings.source, settings.destination)) ASC_fatal_error("The destination is the source file");
    if (!pc::saveTextFile(settings.destination, mffText(model, settings.gouraud))) {
        pc::print("\n\nCannot open file %s\n\n", settings.destination);
        pc::exit(kExitFailure);
    }
}

void printReduction(const char* things, std::size_t before, std::size_t after) {
    pc::print("\tLoaded in %d %s, which were reduced to %d (%3.1f%%)\n", before, things, after, 100.0 * after / before);
}

}  // namespace

int programMain(int argc, char* argv[]) {
    kMarkers.keep();
    pc::print("3D Studio ASC to Quillotane MFF file conversion program\n");
    pc::print("Version %s\n\n", "01.03.00");
    const Settings settings = readCommandLine({argv + 1, argv + argc});
    reportSettings(settings);
    pc::print("\nSource file:\t%s\n", settings.source);
    pc::print("Dest'n file:\t%s\n\n", settings.destination);

    const Mesh mesh = readSource(settings);
    pc::print("Processing:\n");
    const Model model = MESH_process(mesh, settings);
    pc::print("Writing file %s\n", settings.destination);
    if (model.faces.empty()) return 0;
    writeDestination(model, settings);
    printReduction("vertices", mesh.vertices.points.size(), model.points.size());
    printReduction("faces", mesh.faces.size(), model.faces.size());
    pc::print("\n");
    return 0;
}
