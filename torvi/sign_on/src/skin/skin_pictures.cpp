#include "skin/skin_pictures.h"

#include <map>
#include <memory>
#include <set>
#include <string>

#include "base/logging.h"

#include "skin/skin.h"
#include "win32/code_page.h"
#include "win32/file.h"
#include "win32/gdi_object.h"

namespace sign_on {
namespace {

struct KeptPicture {
  KeptPicture() = default;
  KeptPicture(const KeptPicture&) = delete;
  KeptPicture& operator=(const KeptPicture&) = delete;
  ~KeptPicture() {
    if (over_white != nullptr) ::DeleteObject(over_white);
  }

  // The file's bytes when the picture was decoded: the same bytes from another folder are
  // the same picture.
  std::string bytes;
  std::unique_ptr<Gdiplus::Bitmap> picture;
  // Made at its first use.
  HBITMAP over_white = nullptr;
};

// By file name: one picture per name, whichever folder it came from last.
std::map<std::u16string, std::unique_ptr<KeptPicture>>& Kept() {
  static auto* kept = new std::map<std::u16string, std::unique_ptr<KeptPicture>>;
  return *kept;
}

// The names already written to the log as missing.
std::set<std::u16string>& Missing() {
  static auto* missing = new std::set<std::u16string>;
  return *missing;
}

void NoteMissing(const char16_t* file_name, const std::u16string& path) {
  if (!Missing().insert(file_name).second) return;
  LOG(WARNING) << "The sign-on picture " << win32::Utf16ToUtf8(path)
               << " is missing or is no picture: its part is drawn plain";
}

// The whole file; false when it cannot be read.
bool ReadWholeFile(const std::u16string& path, std::string* bytes) {
  const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size{};
  bool read = ::GetFileSizeEx(file, &size) && size.QuadPart >= 0 && size.QuadPart < (1LL << 30);
  if (read) {
    bytes->resize(static_cast<std::size_t>(size.QuadPart));
    DWORD got = 0;
    read = bytes->empty() ||
           (::ReadFile(file, bytes->data(), static_cast<DWORD>(bytes->size()), &got, nullptr) && got == bytes->size());
  }
  ::CloseHandle(file);
  return read;
}

// The kept picture of that name, decoded again when its file changed; null when there is
// no picture.
KeptPicture* Find(const char16_t* file_name) {
  auto& kept = Kept();
  const std::u16string path = SignOnPicturePath(file_name);
  std::string bytes;
  if (!ReadWholeFile(path, &bytes)) {
    kept.erase(file_name);
    NoteMissing(file_name, path);
    return nullptr;
  }
  std::unique_ptr<KeptPicture>& entry = kept[file_name];
  if (!entry || entry->bytes != bytes) {
    // Decoded from the bytes compared: a file that changes meanwhile differs at the next draw.
    entry = std::make_unique<KeptPicture>();
    entry->bytes = std::move(bytes);
    entry->picture = std::make_unique<Gdiplus::Bitmap>(path.c_str());
  }
  if (entry->picture->GetLastStatus() != Gdiplus::Ok) {
    NoteMissing(file_name, path);
    return nullptr;
  }
  Missing().erase(file_name);
  return entry.get();
}

}  // namespace

Gdiplus::Bitmap* SignOnPicture(const char16_t* file_name) {
  KeptPicture* kept = Find(file_name);
  return kept != nullptr ? kept->picture.get() : nullptr;
}

HBITMAP SignOnPictureOverWhite(const char16_t* file_name) {
  KeptPicture* kept = Find(file_name);
  if (kept == nullptr) return nullptr;
  if (kept->over_white == nullptr &&
      kept->picture->GetHBITMAP(Gdiplus::Color(255, 255, 255), &kept->over_white) != Gdiplus::Ok) {
    kept->over_white = nullptr;
  }
  return kept->over_white;
}

void ForgetSignOnPictures() {
  Kept().clear();
  Missing().clear();
}

}  // namespace sign_on
