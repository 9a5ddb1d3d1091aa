/*
 * Changes the PIN in two requests: the first fetches a one-time public key, the second carries the
 * old and new PIN enciphered with it. Each reply handler either starts the next step or reports
 * one result to the window. The bound callbacks hold a shared reference, so the exchange outlives
 * the dialog's own pointer while a request is pending. Close clears the window, which silences
 * whatever still arrives.
 */
#include "change_password/pin_change_exchange.h"

#include <memory>

#include <boost/bind/bind.hpp>

#include "crypt/digest.h"
#include "korvane/crypt_decrypt.h"
#include "module/secret_wipe.h"
#include "module/sign_on_module_state.h"
#include "sign_on/sign_on_messages.h"
#include "sign_on_resource_ids.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_helpers.h"
#include "torviapi/replies/sign_on_order_replies.h"
#include "win32/message_queue.h"

namespace sign_on {

namespace {

using namespace sign_on_ids;
using boost::placeholders::_1;
using boost::placeholders::_2;

// The change's refusals by Result.
UINT RefusalText(int result) {
  switch (result) {
    case 7:
      return kOldPasswordErrorText;
    case 8:
      return kChangeRefused8Text;
    case 9:
      return kChangeRefused9Text;
    default:
      return kChangeFailedText;
  }
}

template <std::size_t N>
void CopyCut(char (&field)[N], const std::string& text) {
  SafeStrCopy(field, N, text.c_str());
}

}  // namespace

std::string EncipheredPin(const std::string& key, const std::string& text) {
  CCryptDecrypt crypt;
  // Encrypting consumes the key: every text takes its own import.
  HCRYPTKEY public_key = 0;
  if (!crypt.ImportPublicKey(key, &public_key) || public_key == 0) return std::string();
  // SHA-256 as hex text is 64 digits, plus the terminator.
  char digest[65] = {};
  Sha256(text.data(), text.size(), digest);
  std::string hex(digest);
  WipeBytes(digest, sizeof(digest));
  char* cipher = nullptr;
  const bool encrypted = crypt.Encrypt(public_key, hex, &cipher);
  WipeText(hex);
  // Takes over the allocated text at once, so it is freed on the failing return as well.
  std::unique_ptr<char[]> owned(cipher);
  if (!encrypted || cipher == nullptr) return std::string();
  return std::string(cipher);
}

PinChangeExchange::PinChangeExchange(HWND window, void* owner, const std::string& login_name,
                                     const std::string& old_password, const std::string& new_password)
    : window_(window),
      owner_(owner),
      login_name_(login_name),
      old_password_(old_password),
      new_password_(new_password) {}

// Covers an exchange whose key reply never came; otherwise the passwords are wiped in the first
// handler.
PinChangeExchange::~PinChangeExchange() { WipePasswords(); }

void PinChangeExchange::WipePasswords() {
  WipeText(old_password_);
  WipeText(new_password_);
}

void PinChangeExchange::Close() { window_.store(nullptr); }

void PinChangeExchange::RequestKey(const std::string& uuid, const std::string& registration_id) {
  auto request = CAPI_sso_request_change_pin::CreateInstance();
  sso_request_change_pin_field& data = request->GetData();
  CopyCut(data.LogonID, login_name_);
  CopyCut(data.UUID, uuid);
  CopyCut(data.RegistrationID, registration_id);
  // The same pointer the dialog later withdraws its requests by.
  request->m_pVistor = owner_;
  request->m_fnCallback = boost::bind(&PinChangeExchange::HandleSSORequestChangePin, shared_from_this(), _1, _2);
  request->Request();
}

void PinChangeExchange::HandleSSORequestChangePin(const boost::shared_ptr<CAPITrait>& handle,
                                                  boost::function<void()>*) {
  // Gives null for a missing structure as well as for one of another type; both count as failure
  // below.
  const auto* reply = dynamic_cast<const tag_SSO_REQUEST_CHANGE_PIN_RSP*>(handle->m_pAPIStruct);
  // After Close no second request may go out, so the change stops here even when the key has
  // arrived.
  if (window_.load() == nullptr) {
    WipePasswords();
    return;
  }
  if (reply == nullptr || reply->Result != 1) {
    WipePasswords();
    Report(kKeyFailed, kChangeFailedText);
    return;
  }
  const std::string key(reply->OneTimeKey);
  std::string old_pin = EncipheredPin(key, old_password_);
  std::string new_pin = EncipheredPin(key, new_password_);
  // Only the enciphered texts are needed now, so the plain ones go before either outcome below.
  WipePasswords();
  // An empty text is how EncipheredPin tells of a failure; if either is empty, nothing is sent.
  if (old_pin.empty() || new_pin.empty()) {
    Report(kKeyFailed, kChangeFailedText);
    return;
  }
  auto request = CAPI_sso_change_pin::CreateInstance();
  sso_change_pin_field& data = request->GetData();
  CopyCut(data.LogonID, login_name_);
  CopyCut(data.PIN, new_pin);
  CopyCut(data.Old_PIN, old_pin);
  request->m_pVistor = owner_;
  request->m_fnCallback = boost::bind(&PinChangeExchange::HandleSSOChangePin, shared_from_this(), _1, _2);
  request->Request();
}

void PinChangeExchange::HandleSSOChangePin(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>*) {
  const auto* reply = dynamic_cast<const tag_SSO_CHANGE_PIN_RSP*>(handle->m_pAPIStruct);
  if (reply != nullptr && reply->Result == 1) {
    Report(kChanged, 0);
    return;
  }
  // Without a usable reply 0 is passed, which leads to the general failure text.
  Report(kChangeFailed, RefusalText(reply != nullptr ? reply->Result : 0));
}

void PinChangeExchange::Report(Result result, UINT text_id) {
  // Kept in a local because the window receives only a pointer into it; SendMessage returns after
  // the handler is done with it. Success has no text and passes null.
  const CString text = text_id != 0 ? LoadSignOnString(text_id) : CString();
  if (HWND window = window_.load()) {
    SendMessage(window, kWmChangePasswordResult, static_cast<WPARAM>(result),
                text_id != 0 ? reinterpret_cast<LPARAM>(text.GetString()) : 0);
  }
}

}  // namespace sign_on
