// SystemStatus: one server service as the system status panel shows it: its name, the
// version it runs and the database it uses. A value class.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_SYSTEM_STATUS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_SYSTEM_STATUS_H_

#include <string>

class SystemStatus {
 public:
  const std::string& server() const { return server_; }
  const std::string& version() const { return version_; }
  const std::string& database() const { return database_; }
  void server(const std::string& text) { server_ = text; }
  void version(const std::string& text) { version_ = text; }
  void database(const std::string& text) { database_ = text; }

 private:
  std::string server_;
  std::string version_;
  std::string database_;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_SYSTEM_STATUS_H_
