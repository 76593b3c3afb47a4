// The statistics file, c:\stats\stats.dat: a header, then a chain of typed records. A record's position is
// the offset of its data, and a type is four characters. Failures are the STAT_ERR codes; every length
// is checked against the file, and a damaged chain gives STAT_ERR_READ.
#pragma once

#include "pc/bytes.h"
#include "pc/file.h"
#include "qrctypes.h"
#include "stat_errors.h"

// Makes the directory and the file, where they are missing.
INT32 STAT_FileExists();
// Starts an empty file, in place of any that is there.
INT32 STAT_CreateStatFile();
INT32 STAT_OpenStatsFile(pc::File* file);

enum LenUpdate { LEN_ABS, LEN_REL };

// The length in use, as the header has it.
INT32 STAT_FileLength(pc::File* file);
INT32 STAT_UpdateFileLength(pc::File* file, UINT32 length, LenUpdate how);

// These return 0, or STAT_ERR_EOF after the last record.
INT32 STAT_GetFirstRecordPos(INT32* position, pc::File* file);
INT32 STAT_GetNextRecordPos(INT32* position, pc::File* file);

// These return the position, and leave the file there.
INT32 STAT_GetFirstTypedRecord(const CHAR* type, pc::File* file);
INT32 STAT_GetNextTypedRecord(INT32* position, const CHAR* type, pc::File* file);

INT32 STAT_GetDataLength(INT32 position, pc::File* file);

// The header's length grows last, so a record that was not written whole is not in the chain.
INT32 STAT_AddRecord(pc::ByteSpan data, const CHAR* type, pc::File* file);
// Rewrites the start of a record. Data longer than the record is refused.
INT32 STAT_UpdateRecord(INT32 position, pc::ByteSpan data, pc::File* file);
