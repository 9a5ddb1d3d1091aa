// The outside base-data and ex-rights files: the input is installed as a Tdx or an Fxj
// base-data file (its first byte chooses) into a fresh own data folder, and read as the Fxj
// ex-rights file. The base table gets one record per whole source record, and no more.
#include "store/self_db.h"
#include "trend_lib/data/stock.h"
#include "trend_lib/store/st_database.h"
#include "trend_store_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::filesystem::path folder = fuzz::FreshFolder("base_data");
  const std::filesystem::path input = folder / "20050630.dat";
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  fuzz::WriteFile(input, rest);
  FUZZ_CHECK(CStDatabase::CreateSelfDB(fuzz::LibraryPath(folder)));
  CSelfDB store(fuzz::LibraryPath(folder));
  if (data[0] & 1) {
    const int written = store.InstallBasetableTdx(fuzz::LibraryPath(input));
    FUZZ_CHECK(written >= 0 && static_cast<size_t>(written) <= rest.size() / 962);
  } else {
    const int written = store.InstallBasetableFxj(fuzz::LibraryPath(input));
    FUZZ_CHECK(written >= 0 && static_cast<size_t>(written) <= rest.size() / 172);
  }
  FUZZ_CHECK(store.InstallDRDataFxj(fuzz::LibraryPath(input)));
  CStock stock;
  stock.SetStockCode(0x45534853, u"600000");
  const int records = store.LoadDRData(&stock);
  FUZZ_CHECK(records >= 0 && static_cast<size_t>(records) <= rest.size() / 34);
  fuzz::CheckNothingEscaped();
  return 0;
}
