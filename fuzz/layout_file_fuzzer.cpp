// The window layout file: the input is a ".ws" file that the acceptance check reads, then
// the layout load reads through the settings store (the values the framework reads first,
// numbers, texts, bytes and a rectangle) and writes back. The file written must load again
// and be written back unchanged.
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz_support.h"
#include "mfc/c_string.h"
#include "mfc/geometry.h"
#include "mfc/settings_store.h"
#include "torvi/file_settings_store.h"

namespace {

constexpr char16_t kSettings[] = u"Software\\TORVICLIENTG\\A1B2C3\\Settings";
constexpr char16_t kDocking[] = u"Software\\TORVICLIENTG\\A1B2C3\\DockingManager-128";

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::u16string Wide(const std::filesystem::path& path) {
  const std::string native = path.string();
  return std::u16string(native.begin(), native.end());
}

// A load as the program runs it, reading what the framework reads first.
void Load(const std::filesystem::path& file) {
  torvi::BeginLayoutFile(Wide(file), true);
  CSettingsStoreSP::SetRuntimeClass(RUNTIME_CLASS(FileSettingsStore));
  {
    CSettingsStoreSP maker;
    CSettingsStore& store = maker.Create(FALSE, TRUE);
    int number = 0;
    CString text;
    CRect rect;
    if (store.Open(kSettings)) {
      store.Read(u"UIStyle", number);
      store.Read(u"ProductName", text);
    }
    if (store.Open(kDocking)) {
      store.Read(u"Placement", rect);
      BYTE* bytes = nullptr;
      UINT count = 0;
      if (store.Read(u"DockingPanes", &bytes, &count)) {
        FUZZ_CHECK(bytes != nullptr);
        delete[] bytes;
      }
    }
  }
  torvi::EndLayoutFile();
  CSettingsStoreSP::SetRuntimeClass(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::filesystem::path folder = fuzz::FreshFolder("layouts");
  const std::filesystem::path file = folder / "layout.ws";
  fuzz::WriteFile(file, std::string_view(reinterpret_cast<const char*>(data), size));
  const bool acceptable = torvi::IsAcceptableLayout(Wide(file), kSettings);
  Load(file);
  const std::string written = ReadFile(file);
  if (acceptable) FUZZ_CHECK(torvi::IsAcceptableLayout(Wide(file), kSettings));
  Load(file);
  FUZZ_CHECK(ReadFile(file) == written);
  fuzz::CheckNothingEscaped();
  return 0;
}
