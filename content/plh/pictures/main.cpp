// Makes PELICAN HEIST's pictures: the heads-up display, the host and the finale.
#include "content/kit/output/output.h"
#include "content/plh/pictures/hud.h"

int main(int argc, char** argv) {
    return kit::generate(argc, argv, {.directory = "PLH"}, [](kit::Output& out) {
        pictures::saveHud(out);
        pictures::saveHost(out);
        pictures::saveFinale(out);
    });
}
