/*
 * Maps action and status codes to consecutive text numbers, turning codes outside the range into
 * an empty text.
 */
#include "credit_texts.h"

#include "module/credit_signoff_module_handle.h"

namespace credit_texts {

namespace {

constexpr UINT kFirstActionText = 13241;
constexpr UINT kFirstStatusText = 13231;

using credit_signoff::LoadText;

}  // namespace

CString ActionText(int action) {
  if (action < 1 || action > 8) return CString();
  return LoadText(kFirstActionText + static_cast<UINT>(action - 1));
}

CString CreditStatusText(int status) {
  if (status < -1 || status > 7) return CString();
  // The range starts at -1, hence the added 1: -1 gives 13231 and 7 gives 13239.
  return LoadText(kFirstStatusText + static_cast<UINT>(status + 1));
}

}  // namespace credit_texts
