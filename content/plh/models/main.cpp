// Makes PELICAN HEIST's models: the bank's rooms and tunnels, what stands in them, the crew and the guards.
#include "content/kit/output/output.h"
#include "content/plh/models/crew.h"
#include "content/plh/models/props.h"
#include "content/plh/models/sections.h"

int main(int argc, char** argv) {
    return kit::generate(argc, argv, {.directory = "PLH"}, [](kit::Output& out) {
        models::saveSections(out);
        models::saveProps(out);
        models::saveCrew(out);
        models::saveGuards(out);
    });
}
