// CSafeExecSQL: runs one query of another library on the process-wide symbol database and
// keeps whether it succeeded. The statement's values are bound in order, never spliced
// into its text.

#ifndef TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_SAFE_EXEC_SQL_H_
#define TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_SAFE_EXEC_SQL_H_

#include <string>
#include <vector>

class CSafeExecSQL {
 public:
  // See CFileDataBase::ExecSQL: on success `texts` gets the column names and then every
  // row's values, and the counts are set; on failure all three stay as they were.
  CSafeExecSQL(const std::string& sql, const std::vector<std::string>& values, std::vector<std::string>& texts,
               int& rows, int& columns);

  bool is_success() const { return success_; }

 private:
  bool success_ = false;
};

#endif  // TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_SAFE_EXEC_SQL_H_
