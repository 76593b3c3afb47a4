#include "content/kit/picture/filters.h"

namespace kit {
namespace {

Picture pixelByPixel(int width, int height, const std::function<Color(int, int)>& colorAt) {
    Picture result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) result.set(x, y, colorAt(x, y));
    }
    return result;
}

// Blurs along the rows and gives them back as columns, so that a second call finishes the job.
Picture blurredAndTransposed(const Picture& picture, int radius) {
    Picture result(picture.height(), picture.width());
    std::vector<Color> row(picture.width());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) row[x] = picture.at(x, y);
        for (int x = 0; x < picture.width(); ++x) {
            Color sum = kClear;
            for (int step = -radius; step <= radius; ++step) {
                const Color color = row[std::clamp(x + step, 0, picture.width() - 1)];
                const double weight = color.alpha * (radius + 1 - std::abs(step)) / ((radius + 1) * (radius + 1));
                sum = {sum.red + color.red * weight, sum.green + color.green * weight, sum.blue + color.blue * weight,
                       sum.alpha + weight};
            }
            if (sum.alpha > 0) result.set(y, x, sum * (1 / sum.alpha));
        }
    }
    return result;
}

}  // namespace

Picture resized(const Picture& picture, int width, int height) {
    Picture result(width, height);
    return result.drawScaled(picture, result.box());
}

Picture enlarged(const Picture& picture, int factor) {
    return pixelByPixel(picture.width() * factor, picture.height() * factor,
                        [&](int x, int y) { return picture.at(x / factor, y / factor); });
}

Picture cropped(const Picture& picture, Box part) {
    return Picture(static_cast<int>(part.width), static_cast<int>(part.height)).draw(picture, {-part.x, -part.y});
}

Picture recolored(const Picture& picture, const std::function<Color(Color)>& change) {
    return pixelByPixel(picture.width(), picture.height(), [&](int x, int y) { return change(picture.at(x, y)); });
}

Picture silhouette(const Picture& picture, const Paint& paint) {
    const Picture ink(picture.width(), picture.height(), paint);
    return pixelByPixel(picture.width(), picture.height(), [&](int x, int y) {
        const Color color = ink.at(x, y);
        return color.withAlpha(color.alpha * picture.at(x, y).alpha);
    });
}

Picture blurred(const Picture& picture, int radius) {
    return blurredAndTransposed(blurredAndTransposed(picture, radius), radius);
}

Picture glowing(const Picture& picture, Color halo, int radius, Point offset) {
    return Picture(picture).draw(blurred(silhouette(picture, halo), radius), offset, 1, Blend::Behind);
}

Picture bevelled(const Picture& picture, int width, double strength) {
    const Picture heights = blurred(picture, width);
    return pixelByPixel(picture.width(), picture.height(), [&](int x, int y) {
        const double rise = heights.at(x + 1, y + 1).alpha - heights.at(x - 1, y - 1).alpha;
        const double light = std::clamp(rise * (width + 1) / 2 * strength, -1.0, 1.0);
        const Color color = picture.at(x, y);
        return mix(color, light > 0 ? kWhite : kBlack, std::abs(light)).withAlpha(color.alpha);
    });
}

Picture cellSheet(int columns, int rows, const Picture& blankCell, const std::function<void(int, Picture&)>& drawCell) {
    Picture sheet(columns * blankCell.width(), rows * blankCell.height());
    for (int index = 0; index < columns * rows; ++index) {
        Picture cell = blankCell;
        drawCell(index, cell);
        sheet.draw(cell, Point(index % columns * cell.width(), index / columns * cell.height()));
    }
    return sheet;
}

}  // namespace kit
