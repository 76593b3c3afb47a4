// Makes PELICAN HEIST's pictures: the heads-up display, the host, the finale, the textures, attract's pages and its
// films.
#include "content/kit/output/output.h"
#include "content/plh/pictures/films.h"
#include "content/plh/pictures/hud.h"

int main(int argc, char** argv) {
    return kit::generate(argc, argv, {.directory = "PLH", .boardBudget = 7 << 19}, [](kit::Output& out) {
        pictures::saveHud(out);
        pictures::saveHost(out);
        pictures::saveFinale(out);
        pictures::saveTextures(out);
        pictures::saveAttract(out);
        pictures::saveFilms(out);
    });
}
