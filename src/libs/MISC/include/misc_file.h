// The file layer: the token reader for the configuration file and other text data, the search path for
// data files, and three helpers.
//
// Tokens are separated by white space and commas. Where a token could begin, ";" and "//" begin a comment
// that runs to the end of the line, and "/*" one that runs to "*/".
#pragma once

#include <string>

#include "misc_errors.h"
#include "pc/file.h"
#include "qrctypes.h"

// Every token or line buffer holds this many characters, the NUL included. Longer runs come in pieces.
inline constexpr INT32 FILE_TOKEN_SIZE = 200;
// In newline mode, the status of the token "\n". The other statuses are 0 and the FILE_ERR codes.
inline constexpr INT32 FILE_NEWLINE = 1;

// mode is as for fopen: "r", "w", "a" or "r+", with "b" for binary. Null if the file cannot be opened.
pc::File* FILE_Fopen(const CHAR* name, const CHAR* mode);
// The reader also takes a pc::File of the caller's own. Close that here too, to drop its reading state.
INT32 FILE_Fclose(pc::File* file);

// A null name means the file named by QRCCONFIGFILE, or else c:\config.qrc.
pc::File* FILE_OpenConfigFile(const CHAR* name);
INT32 FILE_CloseConfigFile(pc::File* file);
const CHAR* FILE_GetConfigFileName();

// At the end of the file the buffer is left as it was.
INT32 FILE_GetToken(pc::File* file, CHAR* token);
// From the next token to the end of its line, comments included, without trailing blanks.
INT32 FILE_GetLine(pc::File* file, CHAR* line);
// The raw text before the next token, which stays unread. It lasts until the next read of any file.
const CHAR* FILE_GetUntilToken(pc::File* file);

// A bad value uses up its token and leaves the variable alone. Integers may be decimal, 0x... or octal.
INT32 FILE_GetInt(pc::File* file, INT32* value);
INT32 FILE_GetFloat(pc::File* file, FLOAT32* value);
INT32 FILE_GetBool(pc::File* file, VBOOL* value);

// The status of the first read that gives no value, else 0.
INT32 FILE_GetInts(pc::File* file, INT32 count, INT32* values);
INT32 FILE_GetFloats(pc::File* file, INT32 count, FLOAT32* values);
INT32 FILE_GetBools(pc::File* file, INT32 count, VBOOL* values);

// The number of values found on the rest of the line, or an error.
INT32 FILE_GetLineInts(pc::File* file, INT32 maxCount, INT32* values);
INT32 FILE_GetLineFloats(pc::File* file, INT32 maxCount, FLOAT32* values);

// Newline mode: whether line ends are tokens.
INT32 FILE_GetNewLines(pc::File* file, VBOOL on);
// Returns the status of the read that gave the token.
INT32 FILE_GetLastToken(pc::File* file, CHAR* token);
INT32 FILE_GetLineNumber(pc::File* file);

// The name in the first directory of the search path that has it, else the name itself. The search path is
// the variable <experience code>PATH. The result lasts until the next call.
const CHAR* FILE_ConstructName(const CHAR* name);

enum : INT32 { FILE_ABSENT, FILE_IS_FILE, FILE_IS_DIRECTORY };
// With wildcards, tells of the first match.
INT32 FILE_Exists(const CHAR* path);

// Makes every missing level. After FILE_ERR_CREATE the two variables say which failed, and why.
INT32 FILE_MakeDir(const CHAR* path);
extern std::string FILEI_errorFile;
extern pc::DosError FILEI_errno;

// A copy that fails leaves the destination as it was.
INT32 FILE_Copy(const CHAR* source, const CHAR* destination, VBOOL makeDirectories);
