// MFC's debugging macros on the base library's checks and log.
//
// ASSERT(expr) is a DCHECK: logged as "Check failed: expr. " and not evaluated when
// checks are off. VERIFY(expr) always evaluates expr and checks it when checks are on.
// TRACE(format, ...) writes a printf-style line (CString::Format's rules, wide or narrow
// format) to the log at verbose level 1 (VLOG(1)). Any thread.

#ifndef PLATFORM_MFC_INCLUDE_MFC_DEBUG_H_
#define PLATFORM_MFC_INCLUDE_MFC_DEBUG_H_

#include "base/logging.h"
#include "mfc/c_string.h"

namespace mfc::detail {

void WriteTrace(const CStringW& text);
void WriteTrace(const CStringA& text);

template <typename CharT, typename... Args>
void Trace(const CharT* format, const Args&... args) {
  CStringT<CharT> text;
  text.Format(format, args...);
  WriteTrace(text);
}

}  // namespace mfc::detail

#define ASSERT(expr) DCHECK(expr)
#define ASSERT_VALID(object) DCHECK((object) != nullptr)
#define VERIFY(expr)         \
  do {                       \
    const bool ok_ = (expr); \
    DCHECK(ok_) << #expr;    \
    (void)ok_;               \
  } while (false)
#define TRACE(...) ::mfc::detail::Trace(__VA_ARGS__)

#endif  // PLATFORM_MFC_INCLUDE_MFC_DEBUG_H_
