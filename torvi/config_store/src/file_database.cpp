#include "config_store/file_database.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "file_database_notice.h"
#include "file_database_rows.h"
#include "res_mgr_paths.h"
#include "win32/code_page.h"
#include "win32/environment.h"
#include "win32/file.h"
#include "win32/path_map.h"

namespace {

using config_store::kSymbolColumns;
using config_store::NameSource;
using config_store::NarrowText;

constexpr char16_t kDatabaseFileName[] = u"SymbolsDetails.db";

// The declared types decide the columns' affinity and stay as the file has always had them.
constexpr char kCreateSymbolsTable[] =
    "CREATE TABLE IF NOT EXISTS SymbolsDetails([ID] INTEGER NOT NULL, "
    "[Symbol] VARCHAR(50) PRIMARY KEY NOT NULL, [Class] VARCHAR(50), Exchange VARCHAR(10), "
    "ATSCode VARCHAR(64), Groups VARCHAR(10), StrikePrice DOUB(32), ClosingPrice DOUB(32), "
    "ExpiryDate VARCHAR(24), [Currency] VARCHAR(10), StatusFlag VARCHAR(50), "
    "ContractSize INTEGER(16), DecInPremium INEGER(16), Underlying VARCHAR(30), "
    "Cname VARCHAR(200), Tname VARCHAR(200), Ename VARCHAR(200), TicksPerPoint INTEGER(16), "
    "TickSize DOUB(32), Market VARCHAR(10), ContractTradeDate VACHAR(12))";
constexpr char kCreateVersionTable[] =
    "CREATE TABLE IF NOT EXISTS SymbolVersion("
    "[Id] INTEGER DEFAULT '0' NOT NULL PRIMARY KEY AUTOINCREMENT, "
    "[LastVersion] INTEGER DEFAULT '0' NOT NULL, [CurrentVersion] INTEGER DEFAULT '0' NOT NULL)";

// The whole list is loaded in one go; durability matters less than speed, for the list can
// always be fetched again.
constexpr std::array kConnectionSettings = {
    "PRAGMA synchronous = OFF;",
    "PRAGMA journal_mode = MEMORY",
    "PRAGMA cache_size = 65536",
    "PRAGMA temp_store = MEMORY",
};

#define TORVI_SYMBOL_COLUMNS                                                         \
  "INSERT INTO SymbolsDetails([ID], [Symbol], [Class], Exchange, ATSCode, Groups, "  \
  "StrikePrice, ClosingPrice, ExpiryDate, [Currency], StatusFlag, ContractSize, "    \
  "DecInPremium, Underlying, Cname, Tname, Ename, TicksPerPoint, TickSize, Market, " \
  "ContractTradeDate) VALUES("
constexpr char kBulkInsert[] = TORVI_SYMBOL_COLUMNS "?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
constexpr char kAddItem[] = TORVI_SYMBOL_COLUMNS "last_insert_rowid(),?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
#undef TORVI_SYMBOL_COLUMNS

constexpr char kDeleteItem[] = "DELETE FROM SymbolsDetails WHERE Symbol = ?";
constexpr char kSelectItem[] = "SELECT * FROM SymbolsDetails WHERE Symbol = ? COLLATE NOCASE";
constexpr char kSelectUnderlying[] =
    "SELECT * FROM SymbolsDetails WHERE Exchange = ? AND [Class] = ? "
    "AND substr(ExpiryDate, 1, 6) = ? "
    "AND substr(StatusFlag, 1, 1) = '0' AND substr(StatusFlag, 2, 1) = '0'";
constexpr char kSelectVersion[] = "SELECT  CurrentVersion FROM SymbolVersion Limit 1";
constexpr char kInsertVersion[] = "insert into SymbolVersion VALUES(1, ? ,?)";
constexpr char kUpdateVersion[] =
    "update SymbolVersion set lastVersion = currentVersion, currentVersion = ? where id=1";

constexpr char kNoConnectionNotice[] = "DataBase not pen";
constexpr char kOpenFailureNotice[] = "OH No,Can't open the database:";

constexpr int kMaxTickDecimals = 15;

class Statement {
 public:
  Statement() = default;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement_); }

  sqlite3_stmt** out() { return &statement_; }
  sqlite3_stmt* get() const { return statement_; }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

// Steps through every row; SQLITE_DONE when the statement ran to its end.
template <class OnRow>
int StepRows(sqlite3_stmt* statement, OnRow on_row) {
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) on_row();
  return rc;
}

class StatementRow {
 public:
  explicit StatementRow(sqlite3_stmt* statement) : statement_(statement) {}
  std::string_view Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    if (text == nullptr) return {};
    return std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column)));
  }
  int Int(int column) const { return sqlite3_column_int(statement_, column); }
  double Double(int column) const { return sqlite3_column_double(statement_, column); }

 private:
  sqlite3_stmt* statement_;
};

// Column c of a flat text list at texts[c + offset]; what lies outside the list is NULL.
class ListRow {
 public:
  ListRow(const std::vector<std::string>& texts, long offset) : texts_(texts), offset_(offset) {}
  std::string_view Text(int column) const {
    const long at = column + offset_;
    if (at < 0 || at >= static_cast<long>(texts_.size())) return {};
    return texts_[static_cast<size_t>(at)];
  }
  int Int(int column) const { return config_store::IntOfText(Text(column)); }
  double Double(int column) const { return config_store::DoubleOfText(Text(column)); }

 private:
  const std::vector<std::string>& texts_;
  long offset_;
};

bool OnlyBlanksOrSemicolons(const char* text) {
  return std::string_view(text).find_first_not_of(" \t\r\n;") == std::string_view::npos;
}

// The tick size as the table keeps it: rounded to the symbol's price decimals. A list's
// symbols mostly share their tick and decimals, so the last answer is kept.
double RoundedTickSize(double tick_size, int decimals) {
  struct Rounding {
    std::uint64_t tick_bits = 0;
    int decimals = 0;
    double rounded = 0;
    bool known = false;
  };
  thread_local Rounding last;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &tick_size, sizeof bits);
  if (last.known && last.tick_bits == bits && last.decimals == decimals) return last.rounded;
  const int places = std::clamp(decimals, 0, kMaxTickDecimals);
  std::string text(static_cast<size_t>(std::snprintf(nullptr, 0, "%.*f", places, tick_size)), '\0');
  std::snprintf(text.data(), text.size() + 1, "%.*f", places, tick_size);
  last = {bits, decimals, config_store::DoubleOfText(text), true};
  return last.rounded;
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// A record's texts are bound where they lie, not copied: the record and the converted wide
// names outlive the statement's step, which follows the binding at once.
struct RecordTexts {
  std::string cname;
  std::string tname;
};

void BindInPlace(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

void BindWide(sqlite3_stmt* statement, int index, const WCHAR* field, size_t width, std::string& utf8) {
  // Most symbols have no name in one language or the other: an empty text, not a NULL.
  char16_t first = u'\0';
  if (width != 0) std::memcpy(&first, field, sizeof(first));
  if (first == u'\0') return BindInPlace(statement, index, std::string_view("", 0));
  utf8 = win32::Utf16ToUtf8(config_store::WideText(field, width));
  BindInPlace(statement, index, utf8);
}

// Binds the record's twenty columns (Symbol to ContractTradeDate) from parameter `first`;
// `texts` and the record are to be kept until the statement has stepped.
void BindRecord(sqlite3_stmt* statement, int first, const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& record,
                RecordTexts& texts) {
  int i = first;
  BindInPlace(statement, i++, NarrowText(record.Symbol));
  BindInPlace(statement, i++, NarrowText(record.Class));
  BindInPlace(statement, i++, NarrowText(record.Exchange));
  BindInPlace(statement, i++, NarrowText(record.ATSCode));
  BindInPlace(statement, i++, NarrowText(record.Group));
  sqlite3_bind_double(statement, i++, record.StrikePrice);
  sqlite3_bind_double(statement, i++, record.ClosePrice);
  BindInPlace(statement, i++, NarrowText(record.ExpiryDate));
  BindInPlace(statement, i++, NarrowText(record.CCY));
  BindInPlace(statement, i++, NarrowText(record.StatusFlag));
  sqlite3_bind_int(statement, i++, record.ContractSize);
  sqlite3_bind_int(statement, i++, record.DecInPremium);
  BindInPlace(statement, i++, NarrowText(record.Underlying));
  BindWide(statement, i++, record.CName, std::extent_v<decltype(record.CName)>, texts.cname);
  BindWide(statement, i++, record.Tname, std::extent_v<decltype(record.Tname)>, texts.tname);
  BindInPlace(statement, i++, NarrowText(record.EName));
  sqlite3_bind_int(statement, i++, record.TicksPerPoint);
  sqlite3_bind_double(statement, i++, RoundedTickSize(record.TickSize, record.DecInPremium));
  BindInPlace(statement, i++, NarrowText(record.Market));
  BindInPlace(statement, i++, NarrowText(record.ContractTradeDate));
}

// The push's items carry the same twenty fields as the record.
tagEXCHANGE_SYMBOLDETAILS_LIST_RSP RecordOfItem(const tagNEW_SYMBOLS_LIST_RSP::_ItemDataStream& item) {
  using config_store::CopyNarrow;
  using config_store::CopyWide;
  using config_store::WideText;
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP record;
  CopyNarrow(record.Symbol, NarrowText(item.Symbol));
  CopyNarrow(record.Class, NarrowText(item.Class));
  CopyNarrow(record.Exchange, NarrowText(item.Exchange));
  CopyNarrow(record.ATSCode, NarrowText(item.ATSCode));
  CopyNarrow(record.Group, NarrowText(item.Group));
  record.StrikePrice = item.StrikePrice;
  record.ClosePrice = item.ClosePrice;
  CopyNarrow(record.ExpiryDate, NarrowText(item.ExpiryDate));
  CopyNarrow(record.CCY, NarrowText(item.CCY));
  CopyNarrow(record.StatusFlag, NarrowText(item.StatusFlag));
  record.ContractSize = item.ContractSize;
  record.DecInPremium = item.DecInPremium;
  CopyNarrow(record.Underlying, NarrowText(item.Underlying));
  CopyWide(record.CName, std::extent_v<decltype(record.CName)>,
           WideText(item.CName, std::extent_v<decltype(item.CName)>));
  CopyWide(record.Tname, std::extent_v<decltype(record.Tname)>,
           WideText(item.Tname, std::extent_v<decltype(item.Tname)>));
  CopyNarrow(record.EName, NarrowText(item.EName));
  record.TicksPerPoint = item.TicksPerPoint;
  record.TickSize = item.TickSize;
  CopyNarrow(record.Market, NarrowText(item.Market));
  CopyNarrow(record.ContractTradeDate, NarrowText(item.ContractTradeDate));
  return record;
}

std::u16string TempFolderVariable() {
  std::u16string value(MAX_PATH, u'\0');
  for (;;) {
    const DWORD size = static_cast<DWORD>(value.size());
    const DWORD length = GetEnvironmentVariableW(u"TEMP", value.data(), size);
    if (length < size) {
      value.resize(length);
      return value;
    }
    value.resize(length);
  }
}

std::string QuotedIdentifier(std::string_view name) {
  std::string quoted = "\"";
  for (char c : name) {
    quoted += c;
    if (c == '"') quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

CFileDataBase::CFileDataBase() { OpenFileDateBase(); }

CFileDataBase::~CFileDataBase() { Release(); }

CFileDataBase* CFileDataBase::GetInstance() {
  static CFileDataBase instance;
  return &instance;
}

std::string CFileDataBase::GetFilePath() {
  std::u16string folder = TempFolderVariable();
  if (folder.empty()) {
    folder = config_store::ProgramFolder().str();
  } else if (folder.back() != u'\\') {
    folder += u'\\';
  }
  return win32::Utf16ToUtf8(folder + kDatabaseFileName);
}

void CFileDataBase::DeleteDBFile() { DeleteFileW(win32::Utf8ToUtf16(GetFilePath()).c_str()); }

bool CFileDataBase::OpenFileDateBase() {
  const std::lock_guard<std::recursive_mutex> hold(lock_);
  Release();
  const std::string path = win32::ToNativePathUtf8(GetFilePath());
  sqlite3* db = nullptr;
  // Every use of the connection holds lock_, so the library's own lock of it around each call
  // (a bulk load makes two dozen calls a row) is left out.
  const int rc =
      sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    last_error_ = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    config_store::ShowDatabaseNotice(kOpenFailureNotice + last_error_);
    sqlite3_close(db);
    return false;
  }
  db_ = db;
  // The settings come first, so that making the tables of a new file does not wait for the
  // disk either.
  for (const char* setting : kConnectionSettings) ExecDML(setting);
  CreateTable();
  return true;
}

bool CFileDataBase::CreateTable() {
  const std::lock_guard<std::recursive_mutex> hold(lock_);
  if (!CheckDB()) return false;
  const bool symbols = ExecDML(kCreateSymbolsTable);
  const bool version = ExecDML(kCreateVersionTable);
  return symbols && version;
}

bool CFileDataBase::CheckDB() {
  const std::lock_guard<std::recursive_mutex> hold(lock_);
  if (db_ != nullptr) return true;
  config_store::ShowDatabaseNotice(kNoConnectionNotice);
  return false;
}

void CFileDataBase::Release() {
  const std::lock_guard<std::recursive_mutex> hold(lock_);
  FinalizeBindingValueForInsert();
  sqlite3_finalize(select_item_);
  select_item_ = nullptr;
  if (db_ == nullptr) return;
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool CFileDataBase::ReOpenSymbolsDetailsDBFile() {
  const std::lock_guard<std::recursive_mutex> hold(lock_);
  Release();
  DeleteDBFile();
  // An old file that could not go is reopened as it was, and the reopen reports the failure.
  const bool deleted = GetFileAttributesW(win32::Utf8ToUtf16(GetFilePath()).c_str()) == INVALID_FILE_ATTRIBUTES;
  return OpenFileDateBase() && deleted;
}

bool CFileDataBase::DropDataBaseTable(const CString& table_name) {
  const std::lock_guard<std::recursive_mutex> hold(lock_);
  return ExecDML("DROP TABLE " + QuotedIdentifier(win32::Utf16ToUtf8(table_name.str())));
}

bool CFileDataBase::Compile(const std::string& sql, sqlite3_stmt** statement) {
  if (db_ == nullptr) return false;
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size() + 1), statement, &tail) != SQLITE_OK) {
    KeepError();
    return false;
  }
  // One statement per call: text after the first statement is refused, not ignored.
  if (*statement == nullptr || !OnlyBlanksOrSemicolons(tail)) {
    last_error_ = "expected exactly one statement";
    return false;
  }
  return true;
}

bool CFileDataBase::Prepare(const std::string& sql, const std::vector<std::string>& values, sqlite3_stmt** statement) {
  if (!Compile(sql, statement)) return false;
  if (sqlite3_bind_parameter_count(*statement) != static_cast<int>(values.size())) {
    last_error_ = "the statement's placeholders and its values differ in number";
    return false;
  }
  for (size_t i = 0; i < values.size(); ++i) {
    BindText(*statement, static_cast<int>(i + 1), values[i]);
  }
  return true;
}

void CFileDataBase::KeepError() { last_error_ = db_ != nullptr ? sqlite3_errmsg(db_) : kNoConnectionNotice; }

bool CFileDataBase::ExecDML(const std::string& sql, const std::vector<std::string>& values) {
  const std::lock_guard<std::recursive_mutex> hold(lock_);
  if (!CheckDB()) return false;
  Statement statement;
  if (!Prepare(sql, values, statement.out())) return false;
  if (StepRows(statement.get(), [] {}) != SQLITE_DONE) {
    KeepError();
    return false;
  }
  return true;
}

bool CFileDataBase::BeginTrans() {
  const std::lock_guard<std::recursive_mutex> hold(lock_);
  return ExecDML("BEGIN;");
}

bool CFileDataBase::EndTrans() {
  const std::lock_guard<std::recursive_mutex> hold(lock_);
  return ExecDML("COMMIT;");
}

int CFileDataBase::GetVersion() {
  const std::lock_guard<std::recursive_mutex> hold(lock_);
  if (!CheckDB()) return -1;
  Statement statement;
  int version = -1;
  const bool ran =
      Prepare(kSelectVersion, {}, statement.out()) && StepRows(statement.get(), [&] {
                                                        if (sqlite3_column_type(statement.get(), 0) != SQLITE_NULL) {
                                                          version = sqlite3_column_int(statement.get(), 0);
                                                        }
                                                      }) == SQLITE_DONE;
  if (ran) return version;
  KeepError();
  config_store::ShowDatabaseNotice(last_error_);
  return -1;
}

int CFileDataBase::UpdateVersion(int version) {
  const std::lock_guard<std::recursive_mutex> hold(lock_);
  const std::string text = std::to_string(version);
  if (GetVersion() == -1) return ExecDML(kInsertVersion, {text, text}) ? 1 : 0;
  return ExecDML(kUpdateVersion, {text}) ? 1 : 0;
}

bool CFileDataBase::SetupBindingValueForInsert() {
  const std::lock_guard<std::recursive_mutex> hold(lock_);
  FinalizeBindingValueForInsert();
  next_row_id_ = 1;
  if (db_ == nullptr) return false;
  return Compile(kBulkInsert, &insert_);
}

void CFileDataBase::BindValue(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* record) {
  const std::lock_guard<std::recursive_mutex> hold(lock_);
  if (record == nullptr || insert_ == nullptr) return;
  sqlite3_bind_int(insert_, 1, next_row_id_++);
  RecordTexts texts;
  BindRecord(insert_, 2, *record, texts);
  // A symbol already stored keeps its row; the load goes on with the next one.
  if (sqlite3_step(insert_) != SQLITE_DONE) KeepError();
  sqlite3_reset(insert_);
}

void CFileDataBase::FinalizeBindingValueForInsert() {
  const std::lock_guard<std::recursive_mutex> hold(lock_);
  if (insert_ == nullptr) return;
  sqlite3_clear_bindings(insert_);
  sqlite3_finalize(insert_);
  insert_ = nullptr;
}

int CFileDataBase::AddItem(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* record) {
  const std::lock_guard<std::recursive_mutex> hold(lock_);
  if (record == nullptr) return 0;
  Statement statement;
  if (!Compile(kAddItem, statement.out())) return 0;
  RecordTexts texts;
  BindRecord(statement.get(), 1, *record, texts);
  if (sqlite3_step(statement.get()) != SQLITE_DONE) {
    KeepError();
    return 0;
  }
  return 1;
}

bool CFileDataBase::DeleteItem(const std::string& symbol) {
  const std::lock_guard<std::recursive_mutex> hold(lock_);
  return ExecDML(kDeleteItem, {symbol});
}

bool CFileDataBase::UpdateItem(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* record) {
  const std::lock_guard<std::recursive_mutex> hold(lock_);
  return record != nullptr && StoreItem(*record);
}

bool CFileDataBase::UpdateItem(const tagNEW_SYMBOLS_LIST_RSP* push) {
  const std::lock_guard<std::recursive_mutex> hold(lock_);
  if (push == nullptr) return false;
  if (push->Count > 0 && push->Items == nullptr) return false;
  bool all_stored = true;
  for (int i = 0; i < push->Count; ++i) {
    all_stored = StoreItem(RecordOfItem(push->Items[i])) && all_stored;
  }
  return all_stored;
}

// The delete and the insert succeed or fail together, so a failed insert never loses the
// symbol's old row. A savepoint nests inside a bulk load's transaction too.
bool CFileDataBase::StoreItem(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& record) {
  if (db_ == nullptr || !ExecDML("SAVEPOINT update_item")) return false;
  const bool stored = DeleteItem(std::string(NarrowText(record.Symbol))) && AddItem(&record) == 1;
  if (!stored) ExecDML("ROLLBACK TO update_item");
  ExecDML("RELEASE update_item");
  return stored;
}

bool CFileDataBase::GetItemPtr(const std::string& symbol, tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* record) {
  const std::lock_guard<std::recursive_mutex> hold(lock_);
  if (record == nullptr || !CheckDB()) return false;
  // Every symbol a pane shows that the cache lacks is looked up here, again on each pass of
  // the pane: the statement is compiled once for the connection.
  if (select_item_ == nullptr && !Compile(kSelectItem, &select_item_)) return false;
  sqlite3_bind_text(select_item_, 1, symbol.data(), static_cast<int>(symbol.size()), SQLITE_STATIC);
  const int rc = sqlite3_step(select_item_);
  const bool found = rc == SQLITE_ROW;
  if (found) config_store::FillRecord(StatementRow(select_item_), NameSource::kStored, *record);
  if (!found && rc != SQLITE_DONE) KeepError();
  sqlite3_reset(select_item_);
  sqlite3_clear_bindings(select_item_);
  return found;
}

bool CFileDataBase::GetSymbolsBySql(const std::string& sql, const std::vector<std::string>& values,
                                    std::vector<tagEXCHANGE_SYMBOLDETAILS_LIST_RSP>& records) {
  const std::lock_guard<std::recursive_mutex> hold(lock_);
  Statement statement;
  if (!Prepare(sql, values, statement.out())) return false;
  const bool whole_rows = sqlite3_column_count(statement.get()) == kSymbolColumns;
  const StatementRow row(statement.get());
  const int rc = StepRows(statement.get(), [&] {
    if (!whole_rows) return;
    config_store::FillRecord(row, NameSource::kStored, records.emplace_back());
  });
  if (rc == SQLITE_DONE) return true;
  KeepError();
  return false;
}

bool CFileDataBase::GetUnderlying(std::string exchange, std::string symbol_class, std::string status,
                                  std::string expiry, tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& record) {
  const std::lock_guard<std::recursive_mutex> hold(lock_);
  if (status.size() < 2 || status[0] != '1' || status[1] != '0') return false;
  std::erase(expiry, '-');
  Statement statement;
  if (!Prepare(kSelectUnderlying, {exchange, symbol_class, expiry.substr(0, 6)}, statement.out())) {
    return false;
  }
  const int rc = sqlite3_step(statement.get());
  if (rc == SQLITE_ROW) {
    config_store::FillRecord(StatementRow(statement.get()), NameSource::kStored, record);
    return true;
  }
  if (rc != SQLITE_DONE) KeepError();
  return false;
}

bool CFileDataBase::ExecSQL(const std::string& sql, const std::vector<std::string>& values,
                            std::vector<std::string>& texts, int& rows, int& columns) {
  const std::lock_guard<std::recursive_mutex> hold(lock_);
  Statement statement;
  if (!Prepare(sql, values, statement.out())) return false;
  const int column_count = sqlite3_column_count(statement.get());
  const StatementRow row(statement.get());
  std::vector<std::string> result;
  int row_count = 0;
  const int rc = StepRows(statement.get(), [&] {
    if (row_count++ == 0) {
      for (int c = 0; c < column_count; ++c) result.emplace_back(sqlite3_column_name(statement.get(), c));
    }
    for (int c = 0; c < column_count; ++c) result.emplace_back(row.Text(c));
  });
  if (rc != SQLITE_DONE) {
    KeepError();
    return false;
  }
  texts.insert(texts.end(), std::make_move_iterator(result.begin()), std::make_move_iterator(result.end()));
  rows = row_count;
  columns = column_count;
  return true;
}

bool CFileDataBase::ExecSQL(const std::string& sql, char*** table, int& rows, int& columns) {
  const std::lock_guard<std::recursive_mutex> hold(lock_);
  if (table == nullptr) return false;
  // The engine would run every statement of the text; only one is accepted.
  if (Statement statement; !Prepare(sql, {}, statement.out())) return false;
  char* error = nullptr;
  if (sqlite3_get_table(db_, sql.c_str(), table, &rows, &columns, &error) != SQLITE_OK) {
    last_error_ = error != nullptr ? error : sqlite3_errmsg(db_);
    sqlite3_free(error);
    return false;
  }
  return true;
}

void CFileDataBase::FreeResult(char** table) { sqlite3_free_table(table); }

bool CFileDataBase::Result2Item(char** table, int columns, tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* record) {
  // The engine gives no columns for a result without rows, so 21 columns imply a row.
  if (table == nullptr || record == nullptr || columns != kSymbolColumns) return false;
  config_store::FillRecord(config_store::TextRow(table, kSymbolColumns), NameSource::kStored, *record);
  return true;
}

bool CFileDataBase::MultiResult2Item(const std::vector<std::string>& texts, int rows, int columns,
                                     std::vector<tagEXCHANGE_SYMBOLDETAILS_LIST_RSP>& records) {
  if (texts.empty() || columns != kSymbolColumns || rows <= 0) return false;
  if (texts.size() < static_cast<size_t>(rows + 1) * kSymbolColumns) return false;
  for (int r = 1; r <= rows; ++r) {
    config_store::FillRecord(ListRow(texts, static_cast<long>(r) * kSymbolColumns), NameSource::kStored,
                             records.emplace_back());
  }
  return true;
}

bool CFileDataBase::MultiResult2Item(char** table, int rows, int columns,
                                     std::vector<tagEXCHANGE_SYMBOLDETAILS_LIST_RSP>& records) {
  if (table == nullptr || columns != kSymbolColumns || rows <= 0) return false;
  for (int r = 1; r <= rows; ++r) {
    config_store::FillRecord(config_store::TextRow(table, r * kSymbolColumns), NameSource::kStored,
                             records.emplace_back());
  }
  return true;
}

tagEXCHANGE_SYMBOLDETAILS_LIST_RSP CFileDataBase::ExchangeSymbolStruct(const std::vector<std::string>& texts) {
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP record;
  config_store::FillRecord(ListRow(texts, -1), NameSource::kAnsi, record);
  return record;
}

CFileDataBase* AfxGetSqliteDB() { return CFileDataBase::GetInstance(); }
