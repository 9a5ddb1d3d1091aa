#include "amend/amend_texts.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "config_store/res_mgr.h"
#include "torviapi/format_amount_text.h"
#include "win32/code_page.h"

namespace amend_texts {

CString LoadText(UINT id) {
  WCHAR buffer[CResMgr::kResStringBufferChars] = {};
  CResMgr::GetInstance()->LoadResString(id, buffer);
  return CString(buffer);
}

std::string TrimmedPriceText(double value) {
  if (value == DBL_MAX || std::fabs(value) < 1e-7) return std::string();
  char printed[512];
  std::snprintf(printed, sizeof(printed), "%.10f", value);
  const std::string text(printed);
  int decimals = 0;
  const std::size_t point = text.find('.');
  if (point != std::string::npos) {
    std::size_t last = text.size();
    while (last > point + 2 && text[last - 1] == '0') --last;
    decimals = static_cast<int>(last - point - 1);
  }
  const CString formatted = FormatAmountText(value, decimals, false, false);
  return win32::WideToMultiByte(
      std::u16string_view(formatted.GetString(), static_cast<std::size_t>(formatted.GetLength())), CP_ACP);
}

bool CopyFittingField(char* field, std::size_t size, std::string_view text) {
  if (size == 0 || text.size() >= size) return false;
  std::memcpy(field, text.data(), text.size());
  field[text.size()] = '\0';
  return true;
}

CString AnsiToWide(std::string_view text) { return CString(win32::MultiByteToWide(text, CP_ACP)); }

}  // namespace amend_texts
