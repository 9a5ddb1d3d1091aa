/*
 * Turns symbol records from the cache, the database and option-chain query results into shared,
 * read-only SymbolDetail objects. Single symbols go through CCommData, while an option chain is
 * queried by CSymbolDetailDataBase, which hands its text table to a helper bound here. Underlyings
 * can be sought in memory first, with the database as fallback. The ways of reporting a miss
 * differ: a symbol look-up gives an empty detail, an underlying look-up a null pointer.
 */
#include "common_api/symbol_detail_from_db_provider.h"

#include <cstdlib>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "comm_data/record_text.h"
#include "common_api/comm_data.h"
#include "common_api/symbol_detail_database.h"
#include "config_store/file_database.h"

namespace {

using Record = tagEXCHANGE_SYMBOLDETAILS_LIST_RSP;

boost::shared_ptr<const SymbolDetail> DetailOf(const Record& record) {
  auto detail = boost::make_shared<SymbolDetail>();
  detail->LoadFromRecord(record);
  return detail;
}

// The columns of the option-chain table, in order.
enum ChainColumn {
  // These values index the cells of a row, so their order must be that of the query's columns.
  kStatusFlag,
  kStrikePrice,
  kSymbol,
  kExchange,
  kDecInPremium,
  kTicksPerPoint,
  kTickSize,
  kExpiryDate
};
constexpr int kChainColumnCount = 8;

}  // namespace

boost::shared_ptr<SymbolDetailProvider> SymbolDetailFromDBProvider::CreateInstance() {
  return boost::shared_ptr<SymbolDetailProvider>(new SymbolDetailFromDBProvider);
}

boost::shared_ptr<const SymbolDetail> SymbolDetailFromDBProvider::GetSymbolDetail(const std::string& symbol) const {
  if (const auto record = CCommData::GetInstance()->GetSymboldetailDB(symbol.c_str())) return DetailOf(*record);
  return boost::make_shared<SymbolDetail>();
}

void SymbolDetailFromDBProvider::GetOptionSymbolDetailsByDate(
    const std::string& market, const std::string& symbol_class, const std::string& date,
    const std::string& class_status, std::vector<boost::shared_ptr<const SymbolDetail>>* details) const {
  // The bound call holds plain pointers to this provider and to `details`, so both must live until
  // it has run.
  CSymbolDetailDataBase::GetInstance()->GetOptionListDataEx(
      market, symbol_class, date, class_status,
      boost::bind(&SymbolDetailFromDBProvider::GetOptionSymbolDetailsByDateHelper, this, boost::placeholders::_1,
                  boost::placeholders::_2, boost::placeholders::_3, details));
}

bool SymbolDetailFromDBProvider::GetOptionSymbolDetailsByDateHelper(
    std::vector<std::string> table, int rows, int columns,
    std::vector<boost::shared_ptr<const SymbolDetail>>* details) const {
  // Extra columns are accepted, since rows are stepped over by `columns`; fewer than eight would
  // make the cell indexes run into the next row.
  if (!details || rows < 1 || columns < kChainColumnCount) return false;
  // `rows` leaves out the heading row that opens the table: 2 rows of 8 columns need 24 cells, and
  // the first data row starts at cell 8.
  if (table.size() < static_cast<std::size_t>(rows + 1) * static_cast<std::size_t>(columns)) return false;
  // Cleared only after the checks, so a rejected table leaves the caller's list as it was.
  details->clear();
  Record record;
  for (int row = 0; row < rows; ++row) {
    const std::string* cell = &table[static_cast<std::size_t>(row + 1) * static_cast<std::size_t>(columns)];
    common_api::StoreText(record.StatusFlag, cell[kStatusFlag]);
    // A cell that does not start with a number is read as 0 here and in the other numeric fields.
    record.StrikePrice = std::atof(cell[kStrikePrice].c_str());
    common_api::StoreText(record.Symbol, cell[kSymbol]);
    common_api::StoreText(record.Exchange, cell[kExchange]);
    record.DecInPremium = std::atoi(cell[kDecInPremium].c_str());
    record.TicksPerPoint = std::atoi(cell[kTicksPerPoint].c_str());
    record.TickSize = std::atof(cell[kTickSize].c_str());
    common_api::StoreText(record.ExpiryDate, cell[kExpiryDate]);
    details->push_back(DetailOf(record));
  }
  return true;
}

boost::shared_ptr<const SymbolDetail> SymbolDetailFromDBProvider::GetSymbolClassUnderlyingSymbolDetail(
    const std::string& exchange, const std::string& symbol_class, const std::string& expiry_date,
    const std::string& status_flags) const {
  Record record;
  // The database takes the status flags before the expiry date, the reverse of this method's
  // parameters. All are strings, so the compiler would not notice a swap.
  if (!AfxGetSqliteDB()->GetUnderlying(exchange, symbol_class, status_flags, expiry_date, record)) return nullptr;
  return DetailOf(record);
}

boost::shared_ptr<const SymbolDetail> SymbolDetailFromDBProvider::GetSymbolClassUnderlyingSymbolDetailFromMem(
    const std::string& exchange, const std::string& symbol_class, const std::string& expiry_date,
    const std::string& status_flags) const {
  Record record;
  if (CCommData::GetInstance()->GetUnderlyingSymbol(exchange, symbol_class, status_flags, expiry_date, record))
    return DetailOf(record);
  // Here the expiry date comes before the flags again. The result may be null when the database
  // has no underlying either.
  return GetSymbolClassUnderlyingSymbolDetail(exchange, symbol_class, expiry_date, status_flags);
}
