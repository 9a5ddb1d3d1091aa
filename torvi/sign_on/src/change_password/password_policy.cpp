/*
 * Tests the length first and the character counts after it, and answers with the finished refusal
 * text, so the caller only has to look for an empty string.
 */
#include "change_password/password_policy.h"

#include <string>

#include "module/sign_on_module_state.h"
#include "sign_on_resource_ids.h"
#include "win32/code_page.h"

namespace sign_on {

namespace {

using namespace sign_on_ids;

CString Formatted(UINT id, int first) {
  CString text;
  text.Format(LoadSignOnString(id), first);
  return text;
}

}  // namespace

bool VerifyPasswordRule(const CString& password, int min_digits, int min_letters, const int* min_upper,
                        const int* min_lower) {
  int upper = 0;
  int lower = 0;
  int digits = 0;
  for (const char c : win32::WideToMultiByte(password.GetString(), CP_ACP)) {
    if (c >= 'A' && c <= 'Z') ++upper;
    if (c >= 'a' && c <= 'z') ++lower;
    if (c >= '0' && c <= '9') ++digits;
  }
  // Under the fixed policy Abcdefg1 passes with 1 upper, 6 lower and 1 digit; abcdefg1 fails on
  // upper case alone.
  return upper + lower >= min_letters && digits >= min_digits && upper >= *min_upper && lower >= *min_lower;
}

CString PasswordPolicyRefusal(const CString& password, const PasswordPolicy& policy) {
  const int length = password.GetLength();
  // Both limits are inclusive: with 8 and 15, lengths 7 and 16 are refused.
  if (policy.min_length != 0 && length < policy.min_length) return Formatted(kTooShortText, policy.min_length);
  if (policy.max_length != 0 && length > policy.max_length) return Formatted(kTooLongText, policy.max_length);
  if (VerifyPasswordRule(password, policy.min_digits, policy.min_letters, &policy.min_upper, &policy.min_lower))
    return CString();
  CString text;
  // The text names the case counts when the policy sets either one, and otherwise the letter
  // total; the fixed policy takes this branch.
  if (policy.min_upper > 0 || policy.min_lower != 0) {
    text.Format(LoadSignOnString(kCaseDigitsRuleText), policy.min_upper, policy.min_lower, policy.min_digits);
  } else {
    text.Format(LoadSignOnString(kLettersDigitsRuleText), policy.min_letters, policy.min_digits);
  }
  return text;
}

}  // namespace sign_on
