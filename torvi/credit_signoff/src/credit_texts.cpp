#include "credit_texts.h"

#include "config_store/res_mgr.h"

namespace credit_texts {

namespace {

constexpr UINT kFirstActionText = 13241;
constexpr UINT kFirstStatusText = 13231;

CString LoadText(UINT id) {
  WCHAR buffer[CResMgr::kResStringBufferChars] = {};
  if (CResMgr::GetInstance()->LoadResString(id, buffer) == 0) return CString();
  return CString(buffer);
}

}  // namespace

CString ActionText(int action) {
  if (action < 1 || action > 8) return CString();
  return LoadText(kFirstActionText + static_cast<UINT>(action - 1));
}

CString CreditStatusText(int status) {
  if (status < -1 || status > 7) return CString();
  return LoadText(kFirstStatusText + static_cast<UINT>(status + 1));
}

}  // namespace credit_texts
