// A fresh PC for one test, with drives c: and d: in a temporary folder. Plug boards into it, then
// call the libraries:
//
//     test::Pc pc;
//     boards::FormatCard card{pc, ...};
//     pc.write("c:\\config.qrc", "[CTRL]\n...");
#pragma once

#include <string>
#include <string_view>

#include "pc/bytes.h"
#include "pc/machine/machine.h"
#include "tests/support/scratch_folder.h"

namespace test {

class Pc : public pc::Machine {
public:
    Pc();

    // These take DOS paths and exact bytes. `write` makes the directories; a missing file reads as "".
    void write(std::string_view path, std::string_view bytes);
    void write(std::string_view path, pc::ByteSpan bytes) { write(path, pc::charactersOf(bytes)); }
    std::string read(std::string_view path);
    bool exists(std::string_view path);

    // Copies a file or directory of a new pod's disk to the same place here: install("system").
    void install(std::string_view path);

    void press(std::string_view keyName);  // "F1", "shift+ESC"
    void type(std::string_view text);      // a key a character; '\r' is RETURN

    std::string takeOutput();  // what has been printed on the console since the last call

    const ScratchFolder folder;

private:
    std::string output_;
};

}  // namespace test
