#include "torvi/version_check.h"

#include <cstdlib>
#include <tuple>
#include <vector>

#include "config_store/res_mgr.h"
#include "win32/code_page.h"

torvi::KnownVersion g_strKnownVersion;

namespace {

constexpr std::size_t kFields = 4;

std::vector<int> Fields(std::string_view text) {
  std::vector<int> fields;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t dot = std::min(text.find('.', start), text.size());
    if (dot > start) fields.push_back(std::atoi(std::string(text.substr(start, dot - start)).c_str()));
    start = dot + 1;
  }
  return fields;
}

}  // namespace

bool IsNewerVersion(std::string_view current, std::string_view candidate) {
  if (current.empty() || candidate.empty()) return false;
  const std::vector<int> now = Fields(current);
  const std::vector<int> next = Fields(candidate);
  if (now.size() < kFields || next.size() < kFields || now[2] != next[2]) return false;
  return std::tie(next[0], next[1], next[3]) > std::tie(now[0], now[1], now[3]);
}

namespace torvi {

CString KnownVersion::Get() const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!version_) {
    version_ = CString(win32::MultiByteToWide(CResMgr::GetInstance()->GetClientAPPVersionNo(), CP_ACP).c_str());
  }
  return *version_;
}

void KnownVersion::Set(const CString& version) {
  std::lock_guard<std::mutex> lock(mutex_);
  version_ = version;
}

}  // namespace torvi
