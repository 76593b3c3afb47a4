#include "pc/console.h"
#include "pc/file.h"
#include "pc/scan.h"
#include "pix_fixture.h"
#include "tests/support/fresh_process.h"

using namespace std::string_literals;
using testing::HasSubstr;
using testing::Not;

namespace {

class Monitor : public test::PixTest {
protected:
    Monitor() {
        pc.install("system");
        start("PIXPATH c:\\system\n"s + kTwoChannels);
    }

    // All that the monitor says to the lines typed, without its prompts and the echo.
    std::string say(const std::string& lines) {
        pc.type("file c:\\out.txt\r" + lines + "\rquit\r");
        PIX_RunDebugger();
        std::string answer;
        const std::string log = *pc::readTextFile("c:\\out.txt");
        pc::Scanner copy(log);
        while (!copy.rest().empty()) {
            const std::string_view line = copy.restOfLine();
            if (!line.starts_with("PixMon> ")) answer.append(line) += '\n';
        }
        return answer;
    }

    std::string sayToCard(const std::string& lines) {
        say("sb 0x200");
        return say(lines);
    }
};

TEST_F(Monitor, LeavesTheProgramsScreenAsItWas) {
    for (const auto mode : {pc::VideoMode::Text80x25, pc::VideoMode::Graphics640x480}) {
        pc::bios::setVideoMode(mode);
        pc::print("the game's own text");
        const pc::Image before = pc.vga.picture({});
        std::string heard;
        pc.vga.onText = [&](std::string_view text) { heard += text; };
        pc.type("Quit\r");
        PIX_Debugger();
        pc.vga.onText = nullptr;
        EXPECT_THAT(heard, HasSubstr("DB addr [addr/size]  - Display a block of bytes\n"));
        EXPECT_TRUE(pc.vga.picture({}).pixels == before.pixels);
    }
}

// The monitor keeps the card that it was given for the program's life, so this test starts it in a process of its own.
TEST_F(Monitor, NeedsACardAndThenRemembersIt) {
    test::inFreshProcess([&] {
        EXPECT_EQ(say("db 0\rgr a\rdmod 0\rsb 0x123"),
                  "ERROR : No processor card selected.\n\nERROR : No processor card selected.\n"
                  "ERROR : No processor base address set.\nERROR : Could not find processor card at 0x123.\n");
        EXPECT_EQ(
            say("sb\rdb"),
            "\nChannel : 2   Board : 1    Addr : 0x210\n\nProcessor A : STILL RUNNING\nProcessor B : STILL RUNNING\n"
            "ERROR : Not enough parameters.\n");
        EXPECT_EQ(say("act"), "Channel 1\n    proc  1 : 0x0200\nChannel 2\n    proc  1 : 0x0210 *\n");
    });
}

TEST_F(Monitor, PatchesAndDumpsMemory) {
    EXPECT_EQ(sayToCard("wl 0x200004 0x12345678\rWW 0x200008,0xABCD\rwb 0x200009 1\rDL 0x200004 8\rdw 0x200007 3\r"
                        "db 0x200005 2\rww 1"),
              "0x00200000 :          12345678 AB010000 \n"
              "0x00200000 :                5678 AB01 \n"
              "0x00200000 :                34 56 \n"
              "ERROR : Incorrect number of parameters.\n");
    EXPECT_EQ(pc.takeOutput(), "addr   : 0x00200004\nhiword : 0x1234\nloword : 0x5678\n");
    EXPECT_EQ(boardLong(0x200004, 2), 0u);
    say("db 0x1000");
    EXPECT_THAT(say("db"), testing::MatchesRegex("0x00001040 .*0x00001070 [^\n]*\n"));
}

TEST_F(Monitor, SymbolsStandForAddresses) {
    EXPECT_EQ(sayToCard("ds\rls\rls\rns 0x215A\rconv startA\rconv STARTA\rdl channelBit bottomLine"),
              "ERROR : No symbols loaded.\n\nLoaded 26 symbols.\n\nERROR : Symbols already loaded.\n"
              "\nchannelStatus at 0x00002158, offset 0x00000002\n\n"
              "\nDec : 303104, Hex : 0x4A000\n\n\nDec : 0, Hex : 0x0\n\n"
              "0x00002100 :                   00000001 00000000 \n");
    EXPECT_THAT(say("ls\rds"), HasSubstr("0x00000000 : vectorsA            0x00002158 : channelStatus "));
}

TEST_F(Monitor, DamagedSymbolTablesAreHarmless) {
    pc.write("c:\\system\\maina.out", "junk");
    pc.write("c:\\system\\mainb.out", test::bigLongs({0x016D0000, 0, 0, 0, 4}));
    EXPECT_THAT(say("ls"), testing::StartsWith("ERROR : c:\\system\\maina.out magic number.\n"
                                               "ERROR : c:\\system\\mainb.out does not contain symbol data.\n"));
    pc.write("c:\\system\\maina.out", test::bigLongs({0x016D0000, 0, 20, 0x7FFFFFFF, 0, 0, 0xFFFFFFF0, 1, 0, 0}));
    pc.write("c:\\system\\mainb.out", test::bigLongs({0x016D0000, 0, 0xFFFFFF00, 5, 0}));
    EXPECT_EQ(say("ls"), "\nLoaded 1 symbols.\n\n");
}

TEST_F(Monitor, ShowsAStoppedProcessorsRegisters) {
    PIX_WriteBCFIFO(0x230, 0x1234);
    EXPECT_EQ(PIX_GetProcessorStatus(), 5);
    EXPECT_THAT(say("sb 0x200"), HasSubstr("Processor A : !!! Exception 5 !!!\nProcessor B : STILL RUNNING\n"));
    EXPECT_THAT(say("gr a"), HasSubstr("\nr2  : 0x00001234    r18 : 0x00000000 \n"));
    EXPECT_THAT(say("xr A"), HasSubstr("x15 : 0x00000000 (        0.000000)   x31 : 0x00000000 (        0.000000)\n"));
    EXPECT_THAT(say("cr a"), HasSubstr("\ncr8  : ..........        cr40 : 0x00000000 DCMD   \n"));
    EXPECT_EQ(say("gr b\rgr c"), "ERROR : Processor B is still running.\n");
    EXPECT_EQ(pc.takeOutput(), "ERROR : Illegal parameter\n");
}

TEST_F(Monitor, ShowsTheKernelsSceneTables) {
    const QRCMAT matrix{{{1, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 3, 0}, {10, 11, 12.5f, 1}}};
    PIXMODEL model{-1, matrix, {4, 5, 6}, 0, -7, 0, 5, {}, nullptr, 0, PIX_UPDATE_ALL};
    PIXVIEW view{.mat = matrix, .update = 3};
    PIXWINDOW window{0, 350, 1, 246, 175, 123, 90, 0, 1, 900, 0, 6, 0, 0xF};
    PIXLIGHT light{.ambInt = 0.25f, .dirInt = 0.5f, .dirVec = {1, 2, 3}, .update = 3};
    PIXTEXTURE texture{0x20000, PIX_AllocTexture(1, 1, 0), {1, 2, 3}, {1, 1}, 4, 0, {1, 2, 3}, 0, 0, 0x7F};
    const PIXCOL pen{1, 2, 3, 4};
    PIX_SetModel(511, &model);
    PIX_SetView(2, &view);
    PIX_AddModelToView(0, 2);
    PIX_AddModelToView(33, 2);
    PIX_SetWindow(0x8000, &window);
    PIX_SetLightSource(8, &light);
    PIX_SetTexture(255, &texture);
    PIX_SetGlobalPen(8, &pen);
    PIX_UpdateWithoutRender();

    const std::pair<const char*, const char*> cases[] = {
        {"dmod 511", "\nModel : PIX_MODEL512, Address : 0x"},
        {"dmod 511",
         "      ID  : 0xffffffff\n      Mat : 1.00 0.00 0.00\n            0.00 2.00 0.00\n            0.00 0.00 3.00\n"
         "    Pos   : 10.00 11.00 12.50\n    Scale : 4.00 5.00 6.00\n Priority : -7\n\n"
         "Light Src : 0123456789ABCDEF\n            O.O.............\n"},
        {"dview 1",
         "      Pos   : 10.00 11.00 12.50\n\n Model List :   0123456789ABCDEF0123456789ABCDEF\n\n"
         "              0 O...............................\n              2 .O..............................\n"},
        {"dwin 15", "     max Y : 246\n  center X : 175\n  center Y : 123\n  distance : 175.50\n"},
        {"dwin 15", "  Far Clip : 900.00\n\n View List : 0123456789ABCDEF\n             .OO.............\n"},
        {"dlight 3", "    Ambient Int : 0.25\nDirectional Int : 0.50\nDirectional Vec : 1.00 2.00 3.00\n\n"},
        {"dtex 255", "     Type : 0x00020000\n      Map : 0x00161200\n"},
        {"dtex 255", "      Pos : 1.00 2.00 3.00\n    Range : 4.00\n     Mask : 0x00030201\n"},
        {"dpen 7 8", " Pen :   7, Value : 0x00000000\n Pen :   8, Value : 0x04030201\n"},
    };
    for (const auto& [line, answer] : cases) EXPECT_THAT(sayToCard(line), HasSubstr(answer));
    EXPECT_EQ(say("dmod 512\rdwin 16\rdview 16\rdlight 4\rdpen 0 257\rdtex 256"),
              "ERROR : Illegal model number.\nERROR : Illegal window number.\nERROR : Illegal light number.\n"
              "ERROR : Illegal pen number.\nERROR : Illegal texture number.\n");
}

TEST_F(Monitor, ConvertsNumbersAndCopiesToFileAndPrinter) {
    pc.drives.printerFile = pc.folder.path("printer");
    EXPECT_EQ(say("itof 0x3F800000\rprt\rftoi -2\rprt\r\rnonsense\rfile other\rclose\rconv 1"),
              "\nInteger 0x3F800000 : 1.000000 Float\n\n\nFloat -2.000000 : 0xC0000000 Integer\n\n"
              "ERROR : Unknown command.\nERROR : File currently open.\n");
    EXPECT_THAT(pc.folder.read("printer"), testing::AllOf(HasSubstr("0xC0000000"), Not(HasSubstr("0x3F800000"))));
    EXPECT_EQ(pc::openFileCount(), 0);
}

TEST_F(Monitor, EditsTheLineAndRecallsOldOnes) {
    const auto keys = [&](std::initializer_list<const char*> names) {
        for (const char* name : names) pc.press(name);
    };
    pc.type("file out.txt\rjunk");
    keys({"ESC", "o", "n", "v", "SPACE", "1", "3", "x", "BACKSPACE", "LEFT", "2", "HOME", "c", "RETURN"});
    keys({"UP", "UP", "DOWN", "LEFT", "LEFT", "LEFT", "RIGHT", "INSERT", "9", "END", "0", "RETURN"});
    pc.type(std::string(90, 'z') + "\rquit\r");
    PIX_RunDebugger();
    const std::string copy = *pc::readTextFile("out.txt");
    EXPECT_THAT(copy, HasSubstr("PixMon> conv 123\n"));
    EXPECT_THAT(copy, HasSubstr("PixMon> conv 1930\n"));
    EXPECT_THAT(copy, HasSubstr("PixMon> " + std::string(80, 'z') + "\n"));
}

}  // namespace
