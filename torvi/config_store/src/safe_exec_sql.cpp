/*
 * Runs one SQL statement on the shared database during construction and keeps only whether it
 * succeeded.
 */
#include "config_store/safe_exec_sql.h"

#include "config_store/file_database.h"

CSafeExecSQL::CSafeExecSQL(const std::string& sql, const std::vector<std::string>& values,
                           std::vector<std::string>& texts, int& rows, int& columns)
    : success_(CFileDataBase::GetInstance()->ExecSQL(sql, values, texts, rows, columns)) {}
