// The pane's conversions between its texts and the narrow fields of the records, in the
// thread's ANSI code page.

#ifndef TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_ADV_ORDER_CODE_PAGE_H_
#define TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_ADV_ORDER_CODE_PAGE_H_

#include <string>

#include "mfc/c_string.h"
#include "win32/code_page.h"

namespace adv_order_code_page {

inline std::string Narrow(const CString& text) { return win32::WideToMultiByte(text.GetString(), CP_THREAD_ACP); }

inline CString Wide(const char* text) { return CString(win32::MultiByteToWide(text, CP_THREAD_ACP).c_str()); }

}  // namespace adv_order_code_page

#endif  // TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_ADV_ORDER_CODE_PAGE_H_
