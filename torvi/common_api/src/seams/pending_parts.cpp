#include "seams/pending_parts.h"

#include <atomic>

#include "loader/post_logon_loader.h"
#include "mfc/string_conversion.h"

namespace common_api {

namespace {

// The post-logon loader answers the calls; tests put a recorder in its place.
class PostLogonLoaderParts : public PendingParts {
 public:
  void StartPostLogonLoading() override { CPostLogonLoader::GetInstance()->StartLoading(); }
  void SetPostLogonAccountID(const std::string& account_id) override {
    CPostLogonLoader::GetInstance()->SetAccountID(account_id);
  }
  void QuerySystemClock(const std::string& query_name) override {
    CPostLogonLoader::GetInstance()->QuerySystemClock(CString(static_cast<LPWSTR>(CA2W(query_name.c_str()))));
  }
};

PostLogonLoaderParts g_defaults;
std::atomic<PendingParts*> g_parts{&g_defaults};

}  // namespace

PendingParts& GetPendingParts() { return *g_parts.load(); }

void SetPendingPartsForTesting(PendingParts* parts) { g_parts.store(parts ? parts : &g_defaults); }

}  // namespace common_api
