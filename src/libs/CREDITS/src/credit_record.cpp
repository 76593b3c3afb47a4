#include "credit_record.h"

#include <algorithm>

#include "filing.h"
#include "pc/text.h"

namespace {

using StoredPeriod = std::array<UINT8, sizeof(TimeRec)>;

}  // namespace

pc::Bytes STAT_EncodeCreditRecord(const CreditRecord& record) {
    pc::ByteWriter out;
    out.text(pc::textOf(record.ExpCode), sizeof record.ExpCode);
    out.u16(record.Day).u16(record.Month).u16(record.Year).u16(record.Wday);
    for (const TimeRec& period : record.DaysPlay) out.append(std::bit_cast<StoredPeriod>(period));
    return out.bytes();
}

std::optional<CreditRecord> STAT_ReadCreditRecord(INT32 position, pc::File* file) {
    std::array<UINT8, STAT_CREDIT_RECORD_SIZE> bytes;
    if (STAT_GetDataLength(position, file) < std::ssize(bytes)) return std::nullopt;
    if (!file->seek(position) || file->read(bytes) != bytes.size()) return std::nullopt;

    pc::ByteReader in(bytes);
    CreditRecord record{};
    pc::copyText(record.ExpCode, in.text(sizeof record.ExpCode));
    for (UINT16* field : {&record.Day, &record.Month, &record.Year, &record.Wday}) *field = in.u16();
    for (TimeRec& period : record.DaysPlay) {
        StoredPeriod stored{};
        std::ranges::copy(in.take(stored.size()), stored.begin());
        period = std::bit_cast<TimeRec>(stored);
    }
    return record;
}
