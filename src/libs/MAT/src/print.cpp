#include <initializer_list>
#include <string>

#include "operands.h"
#include "pc/console.h"
#include "pc/file.h"

using namespace mat;

namespace {

using NumberFormat = pc::Format<FLOAT32>;
constexpr NumberFormat kFourPlaces = "%10.4f  ";
constexpr NumberFormat kFivePlaces = "%10.5f ";

std::string line(std::initializer_list<FLOAT32> numbers, NumberFormat format) {
    std::string text;
    for (const FLOAT32 number : numbers) text += pc::format(format, number);
    return text + '\n';
}

std::string line(QRCVEC v) { return line({v.x, v.y, v.z}, kFourPlaces); }

std::string lines(const QRCMAT& m, NumberFormat format) {
    std::string text;
    for (const auto& row : m.m) text += line({row[0], row[1], row[2], row[3]}, format);
    return text;
}

}  // namespace

void MAT_Print(const QRCMAT* m) { pc::write(lines(load(m), kFourPlaces)); }

void MAT_PrintMat3(const QRCMAT3* m) {
    for (const QRCVEC& row : load(m).rows) pc::write(line(row));
}

void MAT_PrintVec(const QRCVEC* v) { pc::write(line(load(v))); }

void MAT_Fprint(pc::File* file, const QRCMAT* m) {
    if (file) file->write(lines(load(m), kFourPlaces));
}

void MAT_FprintVec(pc::File* file, const QRCVEC* v) {
    if (file) file->write(line(load(v)));
}

void MAT_FprintMatrix(pc::File* file, const QRCMAT* m) {
    if (file) file->write(lines(load(m), kFivePlaces));
}

void MAT_FprintRecord(pc::File* file, const TRKREC* rec) {
    const TRKREC r = load(rec);
    if (file) file->write(line({r.x, r.y, r.z, r.az, r.el, r.rl}, kFivePlaces));
}
