// CFileDataBase: the local symbol database "SymbolsDetails.db" (SQLite), with the table
// SymbolsDetails (one row per symbol, keyed by Symbol) and SymbolVersion (one row: the
// symbol-list version stored now and the one before).
//
// The file lives in the folder named by TEMP (the program folder when TEMP is empty). Every
// value that reaches a statement (a symbol, an exchange, a date, any searched text) is a
// bound parameter; statement texts that callers pass carry "?" placeholders with their
// values in a list, bound in order as texts, and must hold one statement. With no open
// connection every operation fails instead of reaching the engine.
//
// Rows read back become tagEXCHANGE_SYMBOLDETAILS_LIST_RSP records: columns 1 to 20 in
// order (the ID column is ignored), texts cut to their field, a NULL as an empty text or 0,
// Cname and Tname from UTF-8, a doubled apostrophe in a name column read as one, and
// TotalItem 1.
//
// Any thread: one lock serialises every statement on the connection, and its closing and
// reopening. The prepared bulk insert still belongs to one bulk load at a time.

#ifndef TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_FILE_DATABASE_H_
#define TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_FILE_DATABASE_H_

#include <mutex>
#include <string>
#include <vector>

#include "mfc/c_string.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "torviapi/new_symbols_list_rsp.h"

struct sqlite3;
struct sqlite3_stmt;

class CFileDataBase {
 public:
  // Opens the database at GetFilePath(), as GetInstance's first call does.
  CFileDataBase();
  // The object owns its connection and prepared statement, so it is not copied.
  CFileDataBase(const CFileDataBase&) = delete;
  CFileDataBase& operator=(const CFileDataBase&) = delete;
  ~CFileDataBase();

  // The process-wide object; the first call opens the database. Never null.
  static CFileDataBase* GetInstance();

  // TEMP with a "\" added when it lacks one, or the program folder, then
  // "SymbolsDetails.db"; UTF-8.
  static std::string GetFilePath();
  static void DeleteDBFile();

  // Opens (creating) the file, creates the tables and applies the connection settings.
  // False, with no connection kept, when the engine cannot open it.
  bool OpenFileDateBase();
  bool CreateTable();
  // Tells the user when no connection is open; false then.
  bool CheckDB();
  void Release();
  // Closes, deletes and reopens: an empty database at the current GetFilePath(). False when
  // the old file could not be deleted (it is reopened as it was) or the new one not opened.
  bool ReOpenSymbolsDetailsDBFile();
  // Drops one of the program's own tables ("SymbolsDetails"); the name is quoted as an
  // identifier, never run as statement text.
  bool DropDataBaseTable(const CString& table_name);

  // One statement with its values bound in order; true when it ran without error.
  bool ExecDML(const std::string& sql, const std::vector<std::string>& values = {});
  bool BeginTrans();
  bool EndTrans();

  // CurrentVersion of the version row, or -1 when there is none (or on an error).
  int GetVersion();
  // Stores `version` as the current one, the previous current one becoming the last; the
  // first call stores it as both. 1 when stored, else 0.
  int UpdateVersion(int version);

  // The bulk load: SetupBindingValueForInsert, BindValue once per symbol (inside
  // BeginTrans/EndTrans), FinalizeBindingValueForInsert. Rows are numbered from 1; a
  // symbol already stored keeps its first row and the load goes on.
  bool SetupBindingValueForInsert();
  void BindValue(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* record);
  void FinalizeBindingValueForInsert();

  // 1 when the row was inserted, else 0 (also for a null record).
  int AddItem(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* record);
  // Deletes the rows of exactly this symbol (letter case counts).
  bool DeleteItem(const std::string& symbol);
  // Replaces the symbol's row (delete and insert in one transaction); true when stored.
  bool UpdateItem(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* record);
  // Replaces the row of every symbol of the push; true when all were stored.
  bool UpdateItem(const tagNEW_SYMBOLS_LIST_RSP* push);

  // The row of `symbol`, letter case ignored. False, the record untouched, when there is
  // none or on an error.
  bool GetItemPtr(const std::string& symbol, tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* record);
  // Runs a statement that selects all 21 columns of SymbolsDetails and appends one record
  // per row. False on an engine error (the rows read before it stay appended).
  bool GetSymbolsBySql(const std::string& sql, const std::vector<std::string>& values,
                       std::vector<tagEXCHANGE_SYMBOLDETAILS_LIST_RSP>& records);
  // The underlying contract of a symbol: needs a status of at least two characters
  // starting "10"; looks for a row of the same exchange and class, whose expiry month
  // (the first six characters of `expiry` without "-") matches and whose status starts
  // "00". The first such row fills `record`.
  bool GetUnderlying(std::string exchange, std::string symbol_class, std::string status, std::string expiry,
                     tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& record);

  // Runs the statement and appends to `texts` the column names, then every row's values
  // in column order (a NULL as an empty text); sets the row and column counts. False on an
  // error, the outputs then as they were.
  bool ExecSQL(const std::string& sql, const std::vector<std::string>& values, std::vector<std::string>& texts,
               int& rows, int& columns);
  // The engine's whole-table result of a statement without values (the first row holds
  // the column names); release it with FreeResult.
  bool ExecSQL(const std::string& sql, char*** table, int& rows, int& columns);
  static void FreeResult(char** table);

  // The first data row of a whole-table result; false without a table or unless it has
  // the 21 columns.
  bool Result2Item(char** table, int columns, tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* record);
  // Every row of ExecSQL's text list, or of a whole-table result; false (nothing appended)
  // unless there are rows of 21 columns.
  bool MultiResult2Item(const std::vector<std::string>& texts, int rows, int columns,
                        std::vector<tagEXCHANGE_SYMBOLDETAILS_LIST_RSP>& records);
  bool MultiResult2Item(char** table, int rows, int columns, std::vector<tagEXCHANGE_SYMBOLDETAILS_LIST_RSP>& records);
  // A record from the twenty texts of columns 1 to 20; the two wide names convert from
  // the ANSI code page.
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP ExchangeSymbolStruct(const std::vector<std::string>& texts);

  // The engine's text of the last error.
  const std::string& GetLastErrorText() const { return last_error_; }

 private:
  // Compiles exactly one statement.
  bool Compile(const std::string& sql, sqlite3_stmt** statement);
  // Compiles it and binds `values`, one per placeholder, in order.
  bool Prepare(const std::string& sql, const std::vector<std::string>& values, sqlite3_stmt** statement);
  bool StoreItem(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& record);
  void KeepError();

  std::recursive_mutex lock_;
  sqlite3* db_ = nullptr;
  std::string last_error_;
  sqlite3_stmt* insert_ = nullptr;
  // The look-up of one symbol, compiled on first use.
  sqlite3_stmt* select_item_ = nullptr;
  int next_row_id_ = 1;
};

CFileDataBase* AfxGetSqliteDB();

#endif  // TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_FILE_DATABASE_H_
