#include "games/shared/field_reader.h"

#include <gtest/gtest.h>

namespace games {
namespace {

using Comments = FieldReader::Comments;

TEST(FieldReader, ReadsARecordAndAfterAMissingFieldGivesZeros) {
    FieldReader in("SOUND 12 0.5 x\n1 2 3");
    in.literal("SOUND");
    EXPECT_EQ(in.integer(), 12);
    EXPECT_EQ(in.real(), 0.5f);
    EXPECT_TRUE(in.ok());
    EXPECT_FALSE(in.atNumber());
    EXPECT_EQ(in.integer(), 0);  // x is no number
    EXPECT_FALSE(in.ok());
    EXPECT_EQ(in.word(), "");
    EXPECT_EQ(in.vector(), (QRCVEC{0, 0, 0}));

    FieldReader huge("1e39");
    EXPECT_EQ(huge.real(), 0);
    EXPECT_FALSE(huge.ok());
}

// Any word that begins so is a comment, REMOVED too.
TEST(FieldReader, AWordThatBeginsWithRemCommentsOutTheRestOfItsLine) {
    const std::string_view text =
        "REM the volumes\n"
        "VOLUME 3 100 rem a loud one, 4 5\n"
        "\n"
        "   Remark: REM twice\n"
        "REMOVED 7\n"
        "VOLUME 4 90 REM";
    FieldReader in(text, Comments::Rem);
    for (const auto& [index, volume] : {std::pair{3, 100}, {4, 90}}) {
        in.literal("VOLUME");
        EXPECT_EQ(in.integer(), index);
        EXPECT_EQ(in.integer(), volume);
    }
    EXPECT_TRUE(in.ok());
    EXPECT_TRUE(in.atEnd());

    // Without the rule a REM is a word like any other.
    FieldReader plain("REM 1", Comments::None);
    EXPECT_EQ(plain.word(), "REM");
    EXPECT_TRUE(plain.atNumber());
}

TEST(FieldReader, ACommentCannotHideTheEndOfAFile) {
    FieldReader in("5 REM nothing follows", Comments::Rem);
    EXPECT_EQ(in.integer(), 5);
    EXPECT_FALSE(in.atNumber());
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(in.integer(), 0);
    EXPECT_FALSE(in.ok());
}

}  // namespace
}  // namespace games
