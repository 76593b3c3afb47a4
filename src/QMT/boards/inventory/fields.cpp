#include "QMT/boards/inventory/fields.h"

#include "QMT/boards/stepping.h"
#include "QMT/frame/qmt_key.h"
#include "QMT/screen/screen.h"

void drawFields(INT32 x, INT32 y, INT32 indent, std::initializer_list<Field> fields) {
    for (const Field& field : fields) {
        SCR_PrintAt(x, y, ink::kLabel, "%s", field.label);
        SCR_PrintAt(x + indent, y, ink::kText, "%s", field.value);
        y += SCR_CharY;
    }
}

void setupHardwareScreen(std::string_view title) {
    setupScreen(title);
    SCR_Line(16, 160, 623, 160, ink::kText);
}

void browseCards(INT32 cards, void (*displayCard)(INT32 x, INT32 y, INT32 index)) {
    displayKey(kFieldX, 400, "PgUp", "Previous card");
    displayKey(kFieldX, 416, "PgDn", "Next card");
    INT32 index = 0;
    for (QrcKeyCode key = NO_KEY; key != ESC; key = awaitKey()) {
        if (key == PGUP || key == PGDN) index = stepWithin(index, key, cards);
        displayCard(kFieldX, kCardY, index);
    }
}
