/*
 * Maps Windows font descriptions to a small set of free families and makes those families
 * available to Qt. SubstituteFor is a pure lookup by face name, then by pitch, family and charset
 * bits. EnsureFontFilesLoaded does the slow part once per process: it asks fontconfig for the
 * files, searches the font folders for the rest and registers them with Qt. The two halves share
 * the family names below, so a family that the mapping can return must also be in the list that
 * LoadFontFiles loads.
 */
#include "font_mapping.h"

#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtGui/QFontDatabase>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <iterator>
#include <mutex>

#include "base/logging.h"
#include "gdi_app.h"

namespace win32::internal {
namespace {

// The Liberation families have the same character widths as Arial, Times New Roman and Courier
// New, and Carlito those of Calibri, so text laid out for the Windows fonts keeps its line
// lengths.
const char kSans[] = "Liberation Sans";
const char kSerif[] = "Liberation Serif";
const char kMono[] = "Liberation Mono";
const char kCalibri[] = "Carlito";
const char kDejaVu[] = "DejaVu Sans";
// FontFace::Build recognises both CJK families by the start of these names when it picks a default
// charset, so a change here must be made there too.
const char kCjkSc[] = "Noto Sans CJK SC";
const char kCjkTc[] = "Noto Sans CJK TC";

// A new value needs a case in SubstituteFor, or its family stays unset. kImpact has no family of
// its own: it becomes DejaVu Sans, narrowed and bold.
enum class Target { kSans, kSerif, kMono, kCalibri, kDejaVu, kImpact, kCjkSc, kCjkTc };

struct FaceEntry {
  std::u16string_view face;  // lower case
  Target target;
};

// The faces the system's code and dialog templates name, and the Windows faces that
// commonly come with them.
constexpr FaceEntry kFaces[] = {
    {u"arial", Target::kSans},
    {u"helvetica", Target::kSans},
    {u"microsoft sans serif", Target::kSans},
    {u"segoe ui", Target::kSans},
    {u"arial unicode ms", Target::kSans},
    {u"times new roman", Target::kSerif},
    {u"times", Target::kSerif},
    {u"courier new", Target::kMono},
    {u"courier", Target::kMono},
    {u"fixedsys", Target::kMono},
    {u"terminal", Target::kMono},
    {u"consolas", Target::kMono},
    {u"lucida console", Target::kMono},
    {u"calibri", Target::kCalibri},
    {u"tahoma", Target::kDejaVu},
    {u"verdana", Target::kDejaVu},
    {u"ms sans serif", Target::kDejaVu},
    {u"ms shell dlg", Target::kDejaVu},
    {u"ms shell dlg 2", Target::kDejaVu},
    {u"system", Target::kDejaVu},
    {u"impact", Target::kImpact},
    {u"simsun", Target::kCjkSc},
    {u"nsimsun", Target::kCjkSc},
    {u"simhei", Target::kCjkSc},
    {u"microsoft yahei", Target::kCjkSc},
    {u"microsoft yahei ui", Target::kCjkSc},
    {u"\u5b8b\u4f53", Target::kCjkSc},              // 宋体
    {u"\u65b0\u5b8b\u4f53", Target::kCjkSc},        // 新宋体
    {u"\u9ed1\u4f53", Target::kCjkSc},              // 黑体
    {u"\u5fae\u8f6f\u96c5\u9ed1", Target::kCjkSc},  // 微软雅黑
    {u"pmingliu", Target::kCjkTc},
    {u"mingliu", Target::kCjkTc},
    {u"microsoft jhenghei", Target::kCjkTc},
    {u"\u65b0\u7d30\u660e\u9ad4", Target::kCjkTc},        // 新細明體
    {u"\u7d30\u660e\u9ad4", Target::kCjkTc},              // 細明體
    {u"\u5fae\u8edf\u6b63\u9ed1\u9ad4", Target::kCjkTc},  // 微軟正黑體
};

// Files to look for when fontconfig does not list a family.
constexpr const char* kFallbackFiles[] = {
    "LiberationSans-Regular.ttf",
    "LiberationSans-Bold.ttf",
    "LiberationSans-Italic.ttf",
    "LiberationSans-BoldItalic.ttf",
    "LiberationSerif-Regular.ttf",
    "LiberationSerif-Bold.ttf",
    "LiberationSerif-Italic.ttf",
    "LiberationSerif-BoldItalic.ttf",
    "LiberationMono-Regular.ttf",
    "LiberationMono-Bold.ttf",
    "LiberationMono-Italic.ttf",
    "LiberationMono-BoldItalic.ttf",
    "Carlito-Regular.ttf",
    "Carlito-Bold.ttf",
    "Carlito-Italic.ttf",
    "Carlito-BoldItalic.ttf",
    "DejaVuSans.ttf",
    "DejaVuSans-Bold.ttf",
    "DejaVuSans-Oblique.ttf",
    "DejaVuSans-BoldOblique.ttf",
    "DejaVuSansCondensed.ttf",
    "DejaVuSansCondensed-Bold.ttf",
    "NotoSansCJK-Regular.ttc",
    "NotoSansCJK-Bold.ttc",
};

// Folds ASCII letters only; the Chinese face names pass through unchanged.
char16_t Lower(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c; }

// Only the first argument is folded, so a capital letter in a kFaces entry would keep that entry
// from matching.
bool EqualsLower(std::u16string_view face, std::u16string_view lower) {
  if (face.size() != lower.size()) return false;
  for (size_t i = 0; i < face.size(); ++i)
    if (Lower(face[i]) != lower[i]) return false;
  return true;
}

// A known face name wins over the other fields. Failing that, the family and pitch bits are tested
// before the charset: an unknown name with FF_ROMAN and GB2312_CHARSET becomes serif, not CJK. The
// high four bits of lfPitchAndFamily hold the family and the low two the pitch, so 0x31 is
// FF_MODERN with FIXED_PITCH.
Target TargetFor(const LOGFONTW& lf) {
  const std::u16string_view face = FaceName(lf);
  for (const FaceEntry& entry : kFaces)
    if (EqualsLower(face, entry.face)) return entry.target;
  const int family = lf.lfPitchAndFamily & 0xF0;
  if (family == FF_ROMAN) return Target::kSerif;
  if (family == FF_MODERN || (lf.lfPitchAndFamily & 0x03) == FIXED_PITCH) return Target::kMono;
  if (lf.lfCharSet == GB2312_CHARSET) return Target::kCjkSc;
  if (lf.lfCharSet == CHINESEBIG5_CHARSET) return Target::kCjkTc;
  return Target::kSans;
}

QStringList FontconfigFiles(const char* family) {
  QStringList files;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, nullptr);
  FcFontSet* found = FcFontList(nullptr, pattern, wanted);
  if (found != nullptr) {
    for (int i = 0; i < found->nfont; ++i) {
      FcChar8* file = nullptr;
      // The string belongs to the font set, so it is copied into a QString before FcFontSetDestroy
      // releases it.
      if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
        files << QString::fromUtf8(reinterpret_cast<const char*>(file));
    }
    FcFontSetDestroy(found);
  }
  FcObjectSetDestroy(wanted);
  FcPatternDestroy(pattern);
  return files;
}

QStringList FontFolders() {
  QStringList folders;
  FcStrList* dirs = FcConfigGetFontDirs(nullptr);
  if (dirs != nullptr) {
    while (FcChar8* dir = FcStrListNext(dirs)) folders << QString::fromUtf8(reinterpret_cast<const char*>(dir));
    FcStrListDone(dirs);
  }
  // The folders may overlap or nest; LoadFontFiles copes by taking each file name once.
  for (const char* standard : {"/usr/share/fonts", "/usr/local/share/fonts"})
    if (!folders.contains(standard)) folders << standard;
  return folders;
}

void LoadFontFiles() {
  constexpr const char* kFamilies[] = {kSans, kSerif, kMono, kCalibri, kDejaVu, kCjkSc, kCjkTc};
  // Where the platform's font database lists every family already (it reads fontconfig), it
  // draws them from these very files: adding them again would cost every process a tenth of
  // a second, most of it reading the character maps of the CJK collections.
  if (std::all_of(std::begin(kFamilies), std::end(kFamilies),
                  [](const char* family) { return QFontDatabase::hasFamily(family); }))
    return;
  // A set, because one collection file can hold several of the families and would otherwise be
  // registered more than once.
  QSet<QString> files;
  for (const char* family : kFamilies)
    for (const QString& file : FontconfigFiles(family)) files.insert(file);
  // Holds bare file names, so a file that fontconfig reported is not added again from another
  // folder; among the folders, the first copy found wins.
  QSet<QString> names;
  for (const QString& file : files) names.insert(QFileInfo(file).fileName());
  for (const QString& folder : FontFolders()) {
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      const QString name = it.fileName();
      for (const char* wanted : kFallbackFiles)
        if (name == wanted && !names.contains(name)) {
          files.insert(path);
          names.insert(name);
        }
    }
  }
  for (const QString& file : files)
    if (QFontDatabase::addApplicationFont(file) < 0) LOG(WARNING) << "font file not loaded: " << file.toStdString();
  // Missing families are logged and not treated as an error: RawFor then falls back to the font Qt
  // chooses.
  for (const char* family : kFamilies)
    if (!QFontDatabase::hasFamily(family))
      LOG(WARNING) << "font family missing, text falls back to Qt's default: " << family;
}

}  // namespace

// Returns a view into lf, so it must not outlive that struct. The scan stops at LF_FACESIZE if the
// name has no terminator. A leading @, which marks the vertical-writing variant of a font, is
// dropped, so @SimSun maps like SimSun.
std::u16string_view FaceName(const LOGFONTW& lf) {
  size_t length = 0;
  while (length < LF_FACESIZE && lf.lfFaceName[length] != 0) ++length;
  std::u16string_view face(lf.lfFaceName, length);
  if (!face.empty() && face.front() == u'@') face.remove_prefix(1);
  return face;
}

FontSubstitute SubstituteFor(const LOGFONTW& lf) {
  FontSubstitute result;
  // Traditional Chinese is chosen only for the Big5 charset; with any other, including
  // DEFAULT_CHARSET, Han characters missing from the main font come from the SC family.
  const QString cjk = lf.lfCharSet == CHINESEBIG5_CHARSET ? kCjkTc : kCjkSc;
  result.fallbacks = {cjk, kDejaVu};
  switch (TargetFor(lf)) {
    case Target::kSans:
      result.family = kSans;
      break;
    case Target::kSerif:
      result.family = kSerif;
      result.pitch_and_family = FF_ROMAN;
      break;
    case Target::kMono:
      result.family = kMono;
      result.fixed_pitch = true;
      result.pitch_and_family = FF_MODERN;
      break;
    case Target::kCalibri:
      result.family = kCalibri;
      break;
    case Target::kDejaVu:
      result.family = kDejaVu;
      break;
    case Target::kImpact:
      result.family = kDejaVu;
      result.stretch = 87;  // the stretch of DejaVu Sans Condensed
      // Build raises the weight to at least FW_BOLD: 400 becomes 700, while 900 stays.
      result.force_bold = true;
      result.pitch_and_family = FF_DECORATIVE;
      break;
    case Target::kCjkSc:
      result.family = kCjkSc;
      // The main font already covers CJK, so only the DejaVu fallback is kept.
      result.fallbacks = {kDejaVu};
      break;
    case Target::kCjkTc:
      result.family = kCjkTc;
      result.fallbacks = {kDejaVu};
      break;
  }
  return result;
}

// Concurrent callers wait until the first has finished, so loaded is settled before it is read.
// The application object must exist before Qt's font database is used; if it cannot be created,
// nothing is loaded, and later calls return false without trying again.
bool EnsureFontFilesLoaded() {
  static std::once_flag once;
  static bool loaded = false;
  std::call_once(once, [] {
    if (!EnsureGuiApplication()) return;
    LoadFontFiles();
    loaded = true;
  });
  return loaded;
}

}  // namespace win32::internal
