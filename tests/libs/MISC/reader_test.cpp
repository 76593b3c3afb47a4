#include <gmock/gmock.h>

#include "misc.h"
#include "tests/support/test_pc.h"

namespace {

using testing::ElementsAre;
using Tokens = std::vector<std::string>;

class Reader : public testing::Test {
protected:
    ~Reader() override { FILE_Fclose(file); }

    void open(std::string_view text) {
        FILE_Fclose(file);
        pc.write("c:\\data.txt", text);
        file = FILE_Fopen("c:\\data.txt", "r");
    }

    Tokens rest() {
        Tokens tokens;
        while (FILE_GetToken(file, token) >= 0) tokens.push_back(token);
        return tokens;
    }

    test::Pc pc;
    pc::File* file = nullptr;
    char token[200] = "";
};

TEST_F(Reader, SplitsTokensAndDropsComments) {
    const std::pair<std::string, Tokens> cases[] = {
        {",,, ;x", {}},
        {"a,b\t\v\fc\r\nd", {"a", "b", "c", "d"}},
        {"KEY=1 x;y a//b", {"KEY=1", "x;y", "a//b"}},
        {"x ;y\nz // w\n", {"x", "z"}},
        {"/v / */", {"/v", "/", "*/"}},
        {"; see a/b\nc", {"c"}},
        {"/* a\n * b **/KEY", {"KEY"}},
        {"/* ; */ KEY 1\nnext", {"next"}},
        {"/* ;\n */ KEY", {"KEY"}},
        {"a /* never closed\nb", {"a"}},
        {"a \x1A b", {"a"}},
        {std::string(250, 'x'), {std::string(199, 'x'), std::string(51, 'x')}},
    };
    for (const auto& [text, tokens] : cases) {
        open(text);
        EXPECT_EQ(rest(), tokens) << text;
    }
}

TEST_F(Reader, NewlineModeBelongsToOneFileAndCountsLines) {
    open("A 1\r\n\r\nX ; c\r\n/* \r\n */ B");
    pc::File other("c:\\data.txt", pc::Access::Read, pc::Content::Text);
    FILE_GetNewLines(file, TRUE);

    EXPECT_THAT(rest(), ElementsAre("A", "1", "\n", "\n", "X", "\n", "B"));
    EXPECT_EQ(FILE_GetLineNumber(file), 5);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(FILE_GetToken(&other, token), 0);
    EXPECT_EQ(FILE_GetLineNumber(&other), 3);
    EXPECT_EQ(FILE_Fclose(&other), 0);
    EXPECT_EQ(FILE_GetToken(&other, token), -10010);
}

TEST_F(Reader, TheEndLeavesTheBufferAlone) {
    open("last");
    EXPECT_EQ(FILE_GetToken(file, token), 0);
    EXPECT_EQ(FILE_GetToken(file, token), -10000);
    EXPECT_STREQ(token, "last");
}

TEST_F(Reader, ConvertsWholeTokensOnly) {
    open("0x1F 010 -5 12abc  1.5 -2e2 1e99 2f  yes False 1 On");
    INT32 ints[4] = {0, 0, 0, 77};
    EXPECT_EQ(FILE_GetInts(file, 4, ints), -10001);
    EXPECT_THAT(ints, ElementsAre(31, 8, -5, 77));
    EXPECT_EQ(FILE_GetLastToken(file, token), -10001);
    EXPECT_STREQ(token, "12abc");

    FLOAT32 floats[2];
    EXPECT_EQ(FILE_GetFloats(file, 2, floats), 0);
    EXPECT_EQ(FILE_GetFloat(file, floats), -10002);
    EXPECT_EQ(FILE_GetFloat(file, floats), -10002);
    EXPECT_THAT(floats, ElementsAre(1.5f, -200.0f));

    VBOOL flags[4] = {7, 7, 7, 7};
    EXPECT_EQ(FILE_GetBools(file, 4, flags), -10003);
    EXPECT_THAT(flags, ElementsAre(1, 0, 1, 7));
    EXPECT_EQ(FILE_GetInt(file, ints), -10000);
}

TEST_F(Reader, LineListsStopAtTheLineEndOrTheCount) {
    open("1 2\n3 x\n4 5 6 7\n8");
    INT32 ints[3];
    FLOAT32 floats[3];
    EXPECT_EQ(FILE_GetLineFloats(file, 3, floats), 2);
    EXPECT_EQ(FILE_GetLineInts(file, 3, ints), -10001);
    EXPECT_EQ(FILE_GetLineInts(file, 3, ints), 0);
    EXPECT_EQ(FILE_GetLineInts(file, 3, ints), 3);
    EXPECT_THAT(ints, ElementsAre(4, 5, 6));
    EXPECT_THAT(rest(), ElementsAre("7", "8"));
}

TEST_F(Reader, GetLineKeepsCommentsAndTrims) {
    open("NAME  Foo, bar ; c  \r\nnext");
    FILE_GetToken(file, token);
    EXPECT_EQ(FILE_GetLine(file, token), 0);
    EXPECT_STREQ(token, "Foo, bar ; c");
    FILE_GetNewLines(file, TRUE);
    EXPECT_EQ(FILE_GetLine(file, token), 1);
    EXPECT_STREQ(token, "");
}

TEST_F(Reader, GapsAndTokensRebuildTheFile) {
    const std::string text = " ; top a/b\n[TRK], /* x\n **/ /v 1 // end\n\nlast ";
    for (const VBOOL newLines : {FALSE, TRUE}) {
        open(text);
        FILE_GetNewLines(file, newLines);
        std::string copy = FILE_GetUntilToken(file);
        while (FILE_GetToken(file, token) >= 0) copy += token + std::string(FILE_GetUntilToken(file));
        EXPECT_EQ(copy, text);
        EXPECT_EQ(FILE_GetLineNumber(file), 5);
    }
}

}  // namespace
