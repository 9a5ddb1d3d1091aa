#include "mfc/debug.h"

namespace mfc::detail {

void WriteTrace(const CStringW& text) { WriteTrace(CStringA(text)); }

void WriteTrace(const CStringA& text) {
  std::string line(text.GetString());
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  VLOG(1) << line;
}

}  // namespace mfc::detail
