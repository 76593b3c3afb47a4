#include "boards/graphics/render/raster.h"

#include <cstring>

namespace boards::graphics {

namespace {

static_assert(kCanvasSlack >= kLanes);

using Depth = DepthBuffer::Depth;
using Owner = DepthBuffer::Owner;

// A polygon's depth along one row.
auto depthsAlong(const Polygon& polygon, int y) {
    return [nearness = polygon.nearness, layer = polygon.layer, originX = polygon.originX,
            row = float(y - polygon.originY)](int x) {
        return DepthBuffer::depthOf(layer, nearness.at(x - originX, row));
    };
}

#pragma GCC diagnostic ignored "-Wpsabi"  // the vectors are built into the depth pass, never passed in a call

// Copies `Count` numbers of 32 bits. memcpy moves at most 16 bytes at once, and so moves more as two halves or more.
template <int Count>
void copyBlock(std::uint32_t* to, const std::uint32_t* from) {
    constexpr std::size_t kOneMove = 16;  // bytes
    if constexpr (Count * sizeof *to <= kOneMove) {
        std::memcpy(to, from, Count * sizeof *to);
    } else {
        using Type = VectorsOf<Count>::Stored;
        *reinterpret_cast<Type*>(to) = *reinterpret_cast<const Type*>(from);
    }
}

// Each lane's number, from 0.
template <typename Ints>
constexpr Ints laneNumbers() {
    Ints numbers{};
    for (int lane = 0; lane < int(sizeof numbers / sizeof numbers[0]); ++lane) numbers[lane] = lane;
    return numbers;
}

// The bit of each of the next pixels in a mask, from a table: shifting each lane by its own count takes longer.
constexpr auto kBits = [] {
    std::array<std::uint32_t, DepthBuffer::kSlack> bits{};
    for (int i = 0; i < DepthBuffer::kSlack; ++i) bits[i] = 1u << i;
    return bits;
}();

constexpr std::array<Owner, DepthBuffer::kSlack> kNoOwners{};

// A bit for each of the next pixels that has another owner than the one after it.
std::uint32_t runEnds(const Owner* owners) {
    std::uint32_t ends = 0;
    for (int i = 0; i < DepthBuffer::kSlack; ++i) ends |= choose(owners[i] != owners[i + 1], kBits[i], 0);
    return ends;
}

// Writes `length` pixels, at least one and at most twice `Count`, as two writes of `Count` that overlap as far as they
// must. A shorter run takes half as many at a time.
template <int Count, typename Write>
void writeShort(int length, Write write) {
    if constexpr (Count > 1)
        if (length < Count) return writeShort<Count / 2>(length, write);
    write(0, std::integral_constant<int, Count>{});
    write(length - Count, std::integral_constant<int, Count>{});
}

// Writes a run of `length` pixels, `Lanes` at a time, where `write(i, count)` writes `count` pixels from the i-th. The
// last writes overlap instead of reaching past the run, so no pixel beside it has to be read to be kept.
template <int Lanes, typename Write>
void writeRun(int length, Write write) {
    int i = 0;
    for (; length - i > 2 * Lanes; i += Lanes) write(i, std::integral_constant<int, Lanes>{});
    writeShort<Lanes>(length - i, [=](int at, auto count) { write(i + at, count); });
}

}  // namespace

inline std::pair<int, int> Raster::rowsOf(const Polygon& polygon) const {
    return {std::max(polygon.coverage.top, strip_.clip.top), std::min(polygon.coverage.bottom, strip_.clip.bottom)};
}

// In the processor's vectors, since from a loop over single pixels the compiler works out each group's columns anew
// and orders depths by two instructions instead of one.
template <int Lanes>
inline void Raster::claimPixels(const Polygon& original, Owner owner) {
    using Group = VectorsOf<Lanes>;
    using Ints = Group::Ints;
    using Floats = Group::Floats;
    using Stored = Group::Stored;
    const Polygon polygon = original;  // the compiler can tell that no store changes a copy
    const auto [top, bottom] = rowsOf(polygon);
    if (top >= bottom) return;
    const int stride = buffer_.stride();  // read once, since the stores below could change an int
    Depth* depths = buffer_.depths(top);
    Owner* owners = buffer_.owners(top);
    const Gradient nearness = polygon.nearness;
    const Ints lanes = laneNumbers<Ints>();
    const Ints owning = Ints{} + std::bit_cast<std::int32_t>(owner);
    for (int y = top; y < bottom; ++y, depths += stride, owners += stride) {
        const Span span = spans_.at(polygon.coverage, y);
        const float alongRow = nearness.atOrigin + float(y - polygon.originY) * nearness.perRow;  // as `at` sums
        // Whole numbers, so counted on exactly and compared as the pixels' numbers would be.
        Floats column = __builtin_convertvector(span.left - polygon.originX + lanes, Floats);
        const float end = float(span.right - polygon.originX);
        for (int group = span.left; group < span.right; group += Lanes, column += float(Lanes)) {
            const Ints depth = DepthBuffer::depthsOf<Group>(polygon.layer, column * nearness.perColumn + alongRow);
            // Not copied with memcpy, which could change the spans' store, and so would have them read again each row.
            auto& held = *reinterpret_cast<Stored*>(depths + group);
            auto& owned = *reinterpret_cast<Stored*>(owners + group);
            const Ints loses = (column >= end) | (held > depth + DepthBuffer::kTie);
            held = loses ? held : depth;
            owned = loses ? owned : owning;
        }
    }
}

// A run that is owned always ends within its row, since nothing owns the slack; the run at the end of a row that no
// polygon owns is not listed. The owners are cleared as they are read, while they are in the cache, which leaves the
// whole buffer's owners clear for the next strip: nothing else writes them.
inline void Raster::listRuns() {
    const Rect area = strip_.clip;
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        Owner* const owners = buffer_.owners(y);
        int left = area.left;
        for (int x = left; x < area.right; x += DepthBuffer::kSlack) {
            for (std::uint32_t ends = runEnds(owners + x); ends; ends &= ends - 1) {
                const int last = x + std::countr_zero(ends);
                runs_[count] = {{y, left, last + 1}, std::exchange(lastRuns_[owners[last]], count)};
                ++count;
                left = last + 1;
            }
            for (int i = 0; i < DepthBuffer::kSlack; i += kLanes)  // a fill here would start a slow string store
                copyBlock<kLanes>(owners + x + i, kNoOwners.data() + i);
        }
        unownedFrom_[y - area.top] = left;
    }
}

template <int Lanes>
inline void Raster::fillRun(const Run& run, const std::array<std::uint32_t, kLanes>& colours) {
    std::uint32_t* const pixels = strip_.row(run.y) + run.left;
    writeRun<Lanes>(run.right - run.left,
                    [=, &colours](int i, auto count) { copyBlock<count.value>(pixels + i, colours.data()); });
}

template <int Lanes>
inline void Raster::fillUnowned(const UnownedFill& fill) {
    std::array<std::uint32_t, kLanes> colours;
    colours.fill(fill.colour);
    const Rect area = strip_.clip;
    const auto fills = [&](int y) { return fill.rows >> (y - area.top) & 1; };
    for (int number = lastRuns_[DepthBuffer::kNoOwner]; number != kNoRun; number = runs_[number].previous)
        if (const Run run = runs_[number].run; fills(run.y)) fillRun<Lanes>(run, colours);
    for (int y = area.top; y < area.bottom; ++y)
        if (const int left = unownedFrom_[y - area.top]; fills(y) && left < area.right)
            fillRun<Lanes>({y, left, area.right}, colours);
}

template <int Lanes>
inline void Raster::paintBatch(const Polygon& polygon) {
    const std::uint32_t* colours = shader_.shade(polygon);
    for (const Run& run : shader_.runs()) {
        std::uint32_t* const pixels = strip_.row(run.y) + run.left;
        const int length = run.right - run.left;
        writeRun<Lanes>(length, [=](int i, auto count) { copyBlock<count.value>(pixels + i, colours + i); });
        colours += length;
    }
    shader_.clear();
}

template <int Lanes>
inline void Raster::paintRuns(const Polygon& polygon, int last) {
    if (polygon.plain()) {
        const Vec3 levels = polygon.shade * 255 + Vec3{0.5f, 0.5f, 0.5f};
        std::array<std::uint32_t, kLanes> colours;
        colours.fill(pc::rgb(levels.x, levels.y, levels.z));
        for (int number = last; number != kNoRun; number = runs_[number].previous)
            fillRun<Lanes>(runs_[number].run, colours);
        return;
    }
    for (int number = last; number != kNoRun; paintBatch<Lanes>(polygon)) {
        do {
            shader_.add(runs_[number].run);
            number = runs_[number].previous;
        } while (number != kNoRun && !shader_.full());
    }
}

template <int Lanes>
inline void Raster::overlayBatchIn(const Polygon& polygon) {
    const unsigned opacity = polygon.paint.opacity;
    const bool opaque = opacity == kOpaque;
    const std::uint32_t* colours = shader_.shade(polygon);
    for (const Run run : shader_.runs()) {
        Depth* const depths = buffer_.depths(run.y);
        std::uint32_t* const pixels = strip_.row(run.y);
        inLanes<Lanes>(run.left, run.right, [=, depthAt = depthsAlong(polygon, run.y)](int x) {
            const std::uint32_t colour = colours[x - run.left];
            const Depth depth = depthAt(x);
            const bool shows = (x < run.right) & (colour < Shader::kLeftOut) & (depth + DepthBuffer::kTie >= depths[x]);
            depths[x] = (shows & opaque) ? depth : depths[x];
            pixels[x] = shows ? blend(pixels[x], colour, opacity) : pixels[x];
        });
        colours += run.right - run.left;
    }
    shader_.clear();
}

LANES_FUNCTION void Raster::overlayBatch(const Polygon& polygon) {
    inSuitableLanes([&](auto lanes) { overlayBatchIn<lanes>(polygon); });
}

LANES_FUNCTION void Raster::begin(const Canvas& strip) {
    strip_ = strip;
    buffer_.clear(strip.clip);
    for (int y = strip.clip.top; y < strip.clip.bottom; ++y)  // the pixels reach the cache while owners are settled
        for (int x = strip.clip.left; x < strip.clip.right; x += kLanes) __builtin_prefetch(strip.row(y) + x);
    runs_.resize(std::max<std::size_t>(runs_.size(), strip.clip.width() * strip.clip.height()));
}

template <int Lanes>
inline void Raster::drawOpaqueIn(std::span<const Polygon> polygons, std::span<const std::int32_t> chosen,
                                 const UnownedFill& fill) {
    Owner owner = DepthBuffer::kNoOwner;
    for (const std::int32_t number : chosen) claimPixels<Lanes>(polygons[number], ++owner);

    lastRuns_.assign(owner + 1, kNoRun);
    listRuns();
    if (fill.rows) fillUnowned<Lanes>(fill);

    owner = DepthBuffer::kNoOwner;
    for (const std::int32_t number : chosen)
        if (const int last = lastRuns_[++owner]; last != kNoRun) paintRuns<Lanes>(polygons[number], last);
}

LANES_FUNCTION void Raster::drawOpaque(std::span<const Polygon> polygons, std::span<const std::int32_t> chosen,
                                       const UnownedFill& fill) {
    if (chosen.empty()) return;
    buffer_.willWrite();
    inSuitableLanes([&](auto lanes) { drawOpaqueIn<lanes>(polygons, chosen, fill); });
}

void Raster::overlay(const Polygon& polygon) {
    if (polygon.paint.opacity == kOpaque) buffer_.willWrite();  // a masked polygon leaves its depth
    for (auto [y, bottom] = rowsOf(polygon); y < bottom; ++y) {
        if (const auto [left, right] = spans_.at(polygon.coverage, y); left < right) shader_.add({y, left, right});
        if (shader_.full() || y + 1 == bottom) overlayBatch(polygon);
    }
}

}  // namespace boards::graphics
