// Display objects: the model slots that they share, the views that they are shown in, and how bitmaps are sized.
#include "games/KORVA/scene/display_object.h"

#include "games/KORVA/core/world.h"
#include "games/KORVA/scene/bitmap_text.h"
#include "games/KORVA/scene/loading.h"
#include "games/KORVA/scene/resources.h"
#include "stage.h"

namespace korva {
namespace {

using Objects = Stage;

TEST_F(Objects, AFullSlotTableRefusesEveryDefinitionUntilOneIsFreed) {
    startGraphics();
    std::vector<GAMEOBJ> objects(kModelSlots);
    for (GAMEOBJ& object : objects) ASSERT_EQ(OBJ_define_model(&object, 0), 0);

    GAMEOBJ spare;
    EXPECT_EQ(OBJ_define_model(&spare, 0), -1);
    EXPECT_EQ(OBJ_define_bitmap(kScreenBitmap, &spare, 0, 1), -1);
    EXPECT_EQ(OBJ_define_track(&spare, 0), -1);
    EXPECT_EQ(spare.defined, 0);
    EXPECT_EQ(textAt(1, 31, 34), "Error creating model, no id's free");

    OBJ_free(&objects[300]);
    EXPECT_EQ(OBJ_define_model(&spare, 0), 0);
    EXPECT_EQ(spare.index, 300);
    EXPECT_EQ(model_slots_in_use, kModelSlots);
}

TEST_F(Objects, TheSearchTakesTheFirstFreeSlotFromWhereItStoodAndWraps) {
    std::array<GAMEOBJ, 4> objects{};
    model_slot_search = 510;
    for (GAMEOBJ& object : objects) OBJ_define_model(&object, 0);
    EXPECT_EQ(std::tuple(objects[0].index, objects[1].index, objects[2].index, objects[3].index),
              std::tuple(510, 511, 0, 1));

    OBJ_free(&objects[1]);
    GAMEOBJ next;
    OBJ_define_model(&next, 0);
    EXPECT_EQ(next.index, 2);  // the search stood on slot 1, and goes on from there
    EXPECT_EQ(model_slot_search, 2);
}

TEST_F(Objects, EvenGamesAreSeenOnTheFirstChannelAndOddOnTheSecond) {
    startGraphics(2);
    loadLetters();
    GAMEOBJ square;
    OBJ_define_bitmap(kScreenBitmap, &square, 0, 2.0f);
    square.bitmap->dstx = 40;
    square.bitmap->dsty = 50;
    OBJ_send_bitmap(&square, PIX_UPDATE_ALL);

    OBJ_show(&square, 2);
    EXPECT_EQ(std::tuple(pixel(0, 70, 85), pixel(1, 70, 85)), std::tuple(kWhite, kNothing));
    EXPECT_EQ(pixel(0, 72, 85), kNothing);  // 32 wide at scale 2
    OBJ_hide(&square, 0);
    OBJ_show(&square, 3);
    EXPECT_EQ(std::tuple(pixel(0, 70, 85), pixel(1, 70, 85)), std::tuple(kNothing, kWhite));
    EXPECT_THAT(square.shown, testing::ElementsAre(0, 1));
}

TEST_F(Objects, ABitmapInTheSceneIsScaledAndCentredOnItsPosition) {
    bitmap_table[7] = {.handle = 5,
                       .mode = kDrawPlain,
                       .srcx = 3,
                       .srcy = 4,
                       .width = 32,
                       .height = 16,
                       .masked = 1,
                       .red = 255,
                       .green = 0,
                       .blue = 255};
    GAMEOBJ sprite;
    ASSERT_EQ(OBJ_define_bitmap(kSceneBitmap, &sprite, 7, 2.0f), 0);
    const PIXBITMAP& bitmap = *sprite.bitmap;
    EXPECT_EQ(sprite.model.data, sprite.bitmap);
    EXPECT_EQ(std::tuple(bitmap.dstdx, bitmap.dstdy, bitmap.dstoffx, bitmap.dstoffy), std::tuple(64, 32, 32, 16));
    EXPECT_EQ(std::tuple(bitmap.srcx, bitmap.srcy, bitmap.srcdx, bitmap.srcdy), std::tuple(3, 4, 32, 16));
    EXPECT_EQ(bitmap.mode, 0x0004 | 0x0020);  // the mask colour, and centred
    EXPECT_EQ(std::tuple(bitmap.maskcolor.red, bitmap.maskcolor.blue), std::tuple(255, 255));
    EXPECT_EQ(sprite.model.priority, 1000);

    bitmap_table[8] = {.handle = 6, .mode = kDrawColour, .width = 10, .height = 12};
    OBJ_set_bitmap(&sprite, 8);
    EXPECT_EQ(std::tuple(bitmap.bitmap, bitmap.dstdx, bitmap.dstdy), std::tuple(6, 10, 12));  // unscaled
}

TEST_F(Objects, DefiningTwiceChangesNothingAndSaysSo) {
    GAMEOBJ object;
    OBJ_define_model(&object, 0);
    const INT32 slot = object.index;
    EXPECT_EQ(OBJ_define_bitmap(kScreenBitmap, &object, 0, 1), 0);
    EXPECT_EQ(object.index, slot);
    EXPECT_EQ(object.bitmap, nullptr);
    EXPECT_EQ(textAt(1, 31, 22), "Bitmap already defined");

    GAMEOBJ unused;
    EXPECT_EQ(OBJ_change_model(&unused, 0), -1);
    EXPECT_EQ(textAt(1, 32, 35), "Cannot change id! Model not defined");
}

TEST_F(Objects, ASecondReleaseNamesWhatHeldTheSlotAndTheGameGoesOn) {
    model_files.push_back({"gate.bin", 44});
    track_list.push_back({"crypt1.bin", 45});
    bitmap_table[12].handle = 46;
    GAMEOBJ letter;
    OBJ_define_bitmap(kScreenBitmap, &letter, 12, 1);
    OBJ_free(&letter);
    letter.bitmap = new PIXBITMAP{.bitmap = 46};

    OBJ_delete(17, 44);
    OBJ_delete(18, 45);
    OBJ_free(&letter);
    OBJ_delete(19, 99);
    EXPECT_EQ(textAt(1, 31, 24), "Model gate.bin already d");
    EXPECT_EQ(textAt(1, 32, 26), "Track crypt1.bin already d");
    EXPECT_EQ(textAt(1, 33, 25), "Bitmap 12 already deleted");
    EXPECT_EQ(textAt(1, 34, 37), "Object already free index = 19, id = ");
    EXPECT_EQ(model_slots_in_use, 0);
    track_list.clear();
}

TEST_F(Objects, TheLastObjectOfAnAnimatedModelStopsItsAnimation) {
    model_by_number[3] = 70;
    texanim_recs.push_back({.model = 70, .frameCount = 2});
    GAMEOBJ first, second;
    OBJ_define_model(&first, 3);
    OBJ_define_model(&second, 3);
    EXPECT_EQ(texanim_active_count, 2);
    EXPECT_EQ(texanim_recs[0].active, 1);
    OBJ_free(&first);
    OBJ_free(&second);
    EXPECT_EQ(texanim_active_count, 0);
    EXPECT_EQ(texanim_recs[0].active, 0);

    texanim_recs[0].active = 1;  // a count out of step with the objects
    GAMEOBJ third;
    third.model.id = 70;
    EXPECT_EQ(exitReasonOf([&] { OBJ_free(&third); }), "Anim textures error");
}

TEST_F(Objects, ATrackLitByTheMovingLightCountsWhileItIsDefined) {
    light2_models = {80, 81};
    GAMEOBJ lit, plain;
    OBJ_define_track(&lit, 80);
    OBJ_define_track(&plain, 82);
    EXPECT_EQ(std::tuple(lit.model.lights, plain.model.lights), std::tuple(PIX_LIGHT2, PIX_LIGHT1));
    EXPECT_EQ(light2_active_count, 1);
    OBJ_free(&lit);
    EXPECT_EQ(light2_active_count, 0);

    model_by_number[9] = 81;  // a model file may be named too
    GAMEOBJ model;
    OBJ_define_model(&model, 9);
    EXPECT_EQ(std::tuple(model.model.lights, light2_active_count), std::tuple(PIX_LIGHT1, 1));
    OBJ_free(&model);
    EXPECT_EQ(light2_active_count, 0);

    GAMEOBJ broken;
    EXPECT_EQ(OBJ_define_track(&broken, -3), -1);
    EXPECT_EQ(model_slots_in_use, 1);  // the slot taken for it has gone back
}

TEST_F(Objects, ClearingAllAtStartUpLeavesWhatStillHoldsASlotForItsOwner) {
    static std::array<GAMEOBJ, 2> table{};  // enrolled for the program's life
    OBJ_enrol(table.data(), 2);
    OBJ_define_bitmap(kScreenBitmap, &load_bar_front, 0, 1);
    table[1] = {.defined = 1, .index = 40};  // left over, its slot long free
    text_slot[1][7].letter.defined = 1;
    OBJ_clear_all();
    EXPECT_EQ(std::tuple(load_bar_front.defined, table[1].defined, text_slot[1][7].letter.defined),
              std::tuple(1, 0, 0));
    OBJ_free(&load_bar_front);
    EXPECT_EQ(model_slots_in_use, 0);
}

TEST_F(Objects, TheQueueOfPrioritiesStopsGrowingAtItsLastEntry) {
    for (int pair = 0; pair < 600; ++pair) PRIORITY_queue(pair, -pair);
    EXPECT_EQ(priority_count, 511);
    EXPECT_EQ(priority_array[511].slot, 599);
}

}  // namespace
}  // namespace korva
