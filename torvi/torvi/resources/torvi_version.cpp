// The program's version record, which the start-up reads for the crash reports' version tag.
#include "win32/version_info.h"

TORVI_VERSION_RECORD({TORVI_VERSION_WORDS}, {TORVI_VERSION_WORDS}, VFT_APP, u"Torvi", u"Torvi trading terminal",
                     u"Torvi", nullptr, u"Torvi", u"Torvi");
