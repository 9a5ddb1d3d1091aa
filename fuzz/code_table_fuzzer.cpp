// The code tables: the input is the outside layout's Shanghai code table and short names
// (split at its first byte's share), and the own folder's UTF-16 code table. Each loads into
// a container no larger than its file's records.
#include "store/self_db.h"
#include "trend_lib/data/stock_container.h"
#include "trend_store_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::filesystem::path folder = fuzz::FreshFolder("code_table");
  std::filesystem::create_directories(folder / "data");
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const size_t cut = rest.size() * data[0] / 255;
  fuzz::WriteFile(folder / "data" / "shnow.dat", rest.substr(0, cut));
  fuzz::WriteFile(folder / "data" / "shpyjc.dat", rest.substr(cut));
  {
    CQianlong store(fuzz::LibraryPath(folder));
    CStockContainer container;
    const int loaded = store.LoadCodetable(container);
    FUZZ_CHECK(loaded >= 0 && static_cast<size_t>(loaded) <= cut / 94);
    FUZZ_CHECK(container.GetSize() == loaded);
  }
  std::filesystem::remove(folder / "data" / "shnow.dat");
  fuzz::WriteFile(folder / "data" / "shse.cod", rest);
  CSelfDB store(fuzz::LibraryPath(folder));
  CStockContainer container;
  const int loaded = store.LoadCodetable(container);
  FUZZ_CHECK(loaded >= 0 && static_cast<size_t>(loaded) <= rest.size() / 2 + 1);
  fuzz::CheckNothingEscaped();
  return 0;
}
