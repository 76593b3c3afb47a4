// Makes VK7's bitmaps and its film.
#include "content/kit/bitmap/bitmap_file.h"
#include "content/vk7/pictures/backdrops.h"
#include "content/vk7/pictures/film.h"
#include "content/vk7/pictures/lesson.h"
#include "content/vk7/pictures/logos.h"
#include "content/vk7/pictures/menu.h"
#include "content/vk7/pictures/portraits.h"
#include "content/vk7/pictures/sprites.h"
#include "content/vk7/pictures/stencils.h"

namespace pictures {
namespace {

// Every bitmap but those that come in runs.
Picture drawSingle(Bitmap bitmap) {
    switch (bitmap) {
        case Bitmap::Panorama: return panorama();
        case Bitmap::Colon: return clockColon();
        case Bitmap::Menu: return menuPage();
        case Bitmap::Sight: return roundSight();
        case Bitmap::SecondSight: return diamondSight();
        case Bitmap::Smoke: return smoke();
        case Bitmap::Grip: return grip();
        case Bitmap::TriggerArrow: return triggerArrow();
        case Bitmap::WalkArrow: return walkArrow();
        case Bitmap::GaugeBar: return gaugeBar();
        case Bitmap::GaugeFrame: return gaugeFrame();
        case Bitmap::Title: return titleLogo();
        case Bitmap::Subtitle: return subtitleEmblem();
        case Bitmap::ShowBackdrop: return showBackdrop();
        case Bitmap::GameOver: return gameOver();
        case Bitmap::MakerLogo: return makerLogo();
        case Bitmap::Copyright: return copyrightLine();
        case Bitmap::Delete: return keyCap(bitmap, "DEL");
        case Bitmap::End: return keyCap(bitmap, "END");
        case Bitmap::Stop: return glyph(bitmap, '.');
        case Bitmap::Dash: return glyph(bitmap, '-');
        case Bitmap::Percent: return glyph(bitmap, '%');
        case Bitmap::InsertCoin: return message(bitmap, "INSERT COIN");
        case Bitmap::TriggerToSelect: return message(bitmap, "PRESS TRIGGER\nTO SELECT");
        case Bitmap::PressStart: return message(bitmap, "PRESS THE\nSTART BUTTON");
        case Bitmap::Focus: return message(bitmap, "FOCUS HEADSET");
        case Bitmap::TriggerToContinue: return message(bitmap, "PRESS TRIGGER\nTO CONTINUE");
        case Bitmap::Waiting: return message(bitmap, "WAITING FOR\nPLAYERS");
        case Bitmap::HiScores: return message(bitmap, "HI-SCORES");
        case Bitmap::PortraitComputer: return computerPortrait();
        case Bitmap::Versus: return versus();
        default: fail(vk7::kBitmapFiles[bitmap].name, "nothing draws it");
    }
}

Picture draw(Bitmap bitmap) {
    const auto within = [bitmap](Bitmap first, Bitmap end) { return bitmap >= first && bitmap < end; };
    const auto from = [bitmap](Bitmap first) { return games::numberOf(bitmap) - games::numberOf(first); };

    if (within(Bitmap::TimerDigit0, Bitmap::Colon)) return clockDigit(from(Bitmap::TimerDigit0));
    if (within(Bitmap::DefaultsBox, Bitmap::Menu)) {
        return from(Bitmap::DefaultsBox) % 2 == 0 ? choiceFrame(bitmap) : cursorFrame(bitmap);
    }
    if (within(Bitmap::LetterA, Bitmap::Digit0)) return glyph(bitmap, 'A' + from(Bitmap::LetterA));
    if (within(Bitmap::Digit0, Bitmap::Delete)) return glyph(bitmap, '0' + from(Bitmap::Digit0));
    if (within(Bitmap::NameSting, Bitmap::Eggs1)) return nameSign(bitmap, kNames[from(Bitmap::NameSting)]);
    if (within(Bitmap::Eggs1, Bitmap::Explosion1)) return eggStack(1 + from(Bitmap::Eggs1));
    if (within(Bitmap::Explosion1, Bitmap::Portrait1)) return explosion(from(Bitmap::Explosion1));
    if (within(Bitmap::Portrait1, Bitmap::PortraitComputer)) return playerPortrait(from(Bitmap::Portrait1));
    return drawSingle(bitmap);
}

std::optional<StoredColor> keyOf(vk7::Mask mask) {
    if (mask == vk7::Mask::None) return {};
    if (mask == vk7::Mask::Black) return kBlackMask;
    return StoredColor{vk7::kMaskGreen.red, vk7::kMaskGreen.green, vk7::kMaskGreen.blue};
}

void save(Output& out, Bitmap bitmap) {
    const vk7::BitmapFile& file = vk7::kBitmapFiles[bitmap];
    const std::string name = std::string(vk7::kBitmapDirectory).append(file.name);
    const bool isGauge = bitmap == Bitmap::GaugeBar || bitmap == Bitmap::GaugeFrame;
    const Picture picture = draw(bitmap);
    require(picture.width() == file.width && picture.height() == file.height, name, "the game expects another size");

    switch (file.format) {
        case vk7::BitmapFormat::FullColour: return saveBitmap(out, name, picture, {.mask = keyOf(file.mask)});
        case vk7::BitmapFormat::OneBit: return saveStencil(out, name, picture);
        case vk7::BitmapFormat::TwoBits: return savePaletted(out, name, picture, isGauge ? kGaugeInks : kEggInks);
    }
}

}  // namespace
}  // namespace pictures

int main(int argc, char** argv) {
    return kit::generate(argc, argv, {.directory = "VK7", .gamma = 1.8}, [](kit::Output& out) {
        for (int number = 0; number < vk7::kBitmapCount; ++number) pictures::save(out, vk7::Bitmap(number));
        pictures::saveFilm(out);
    });
}
