// Which installed font stands in for a face name the system asks for, and the loading of
// those fonts' files. Private to win32_ui.

#ifndef PLATFORM_WIN32_UI_SRC_FONT_MAPPING_H_
#define PLATFORM_WIN32_UI_SRC_FONT_MAPPING_H_

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <string_view>

#include "win32/gdi.h"

namespace win32::internal {

struct FontSubstitute {
  QString family;           // the installed family that draws the text
  QStringList fallbacks;    // families for characters `family` lacks, in order
  int stretch = 100;        // QFont stretch: 100 normal, below it condensed
  bool force_bold = false;  // a heavy face drawn from a regular family's bold
  bool fixed_pitch = false;
  BYTE pitch_and_family = FF_SWISS;
};

FontSubstitute SubstituteFor(const LOGFONTW& lf);

// The face name of a LOGFONTW, without the terminator and without a leading "@"
// (vertical text faces are drawn upright here).
std::u16string_view FaceName(const LOGFONTW& lf);

// Registers the files of every family SubstituteFor can answer with Qt, once per process.
// The files are found through fontconfig by family name, so the result does not depend
// on the machine's font preferences (aliases, substitutions, rejections); fontconfig's
// font folders are searched by file name when it does not list a family. Returns false
// when no GUI application can be had.
bool EnsureFontFilesLoaded();

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_FONT_MAPPING_H_
