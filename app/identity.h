// Who the program is, for its title bars, the debug log and the About box.
#pragma once

#include "platform/core/istring.h"

inline const IString programTitle = "Zemvo Transfer Utility for OS/2";
inline const IString programVersion = "1.0.0";
inline const IString releaseDate = "2026 December 26";
inline const IString authorName = "Varnholt";
inline const IString contactAddress = "zemvo@example.org";
