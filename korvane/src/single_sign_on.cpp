// Single sign-on: the device registration with its SMS code and key pair, the device
// verification by challenge and one-time key, the forced PIN change, and the device
// credentials kept per login in the registry. The password and PINs leave only as their
// digest enciphered under the server's one-time key; no key or digest is ever logged.
#include <algorithm>
#include <cctype>
#include <memory>

#include "authentication_client_session_impl.h"
#include "element_walk.h"
#include "korvane/logon_challenge.h"
#include "korvane/net_logging.h"
#include "korvane/session_configuration.h"

namespace korvane {
namespace net {

namespace {

// What the server knows this client as.
constexpr char kProduct[] = "TORVI";
constexpr char kProvider[] = "N";
constexpr char kChannel[] = "11";

// Error numbers of the session's own error documents.
constexpr int kErrorPasswordError = 9904;
constexpr int kErrorMissingCredentials = 9910;
constexpr int kErrorDeviceRefused = 9911;

// The sequence text of a session object's first draw.
constexpr char kFirstSequence[] = "2";

// Frees the buffers CCryptDecrypt allocates.
struct ArrayDelete {
  void operator()(char* text) const { delete[] text; }
  void operator()(BYTE* bytes) const { delete[] bytes; }
};

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

void AddRenameMarker(CMarkup& answer, bool moved) {
  if (moved) answer.SetAttrib("RenameID", "1");
}

}  // namespace

CCryptDecrypt& AuthenticationClientSessionImpl::Registry() {
  if (!registry_) registry_ = std::make_unique<CCryptDecrypt>();
  return *registry_;
}

std::string AuthenticationClientSessionImpl::NextSequence() { return std::to_string(sequence_.fetch_add(2) + 2); }

std::string AuthenticationClientSessionImpl::EncryptUnderOneTimeKey(const std::string& key_text,
                                                                    const std::string& text) {
  if (key_text.empty()) return std::string();
  HCRYPTKEY key = 0;
  if (!Registry().ImportPublicKey(key_text, &key) || !key) return std::string();
  char* cipher = nullptr;
  if (!Registry().Encrypt(key, text, &cipher) || !cipher) return std::string();
  std::unique_ptr<char, ArrayDelete> owned(cipher);
  return std::string(cipher);
}

// Registration ------------------------------------------------------------------------

void AuthenticationClientSessionImpl::SendRegistrationRequest() {
  SendStep("SSO_REQUEST_REGISTRATION", {{"LogonID", bound_values_.login_id},
                                        {"Product", kProduct},
                                        {"Provider", kProvider},
                                        {"Channel", kChannel},
                                        {"VersionNo", configuration_->GetFileVersion()},
                                        {"Build", NextSequence()}});
}

void AuthenticationClientSessionImpl::OnRequestRegistrationAnswered(CMarkup& answer) {
  const std::string digest = DigestPassword(bound_values_.password);
  const std::string pin = EncryptUnderOneTimeKey(answer.GetAttrib("OneTimeKey"), digest);
  // Without a usable one-time key there is nothing to send; the server or the user acts.
  if (pin.empty()) return;
  const std::string pattern = DigestPassword(Upper(digest) + bound_values_.login_id);
  SendStep("SSO_REGISTRATION", {{"LogonID", bound_values_.login_id},
                                {"IDNo", bound_values_.id_number},
                                {"PIN", pin},
                                {"PATTERN", pattern},
                                {"MobileCountryCode", bound_values_.mobile_country_code},
                                {"MobileNo", bound_values_.mobile_number},
                                {"Product", kProduct},
                                {"Provider", kProvider},
                                {"Channel", kChannel},
                                {"VersionNo", configuration_->GetFileVersion()},
                                {"Build", NextSequence()}});
}

void AuthenticationClientSessionImpl::OnRegistrationSmsStep(CMarkup& answer, const std::string& sms_code) {
  if (answer.GetAttrib("Result") != "1") return;
  BYTE* public_key = nullptr;
  BYTE* private_key = nullptr;
  DWORD public_length = 0;
  DWORD private_length = 0;
  if (!Registry().GenerateKeys(&public_key, &public_length, &private_key, &private_length)) {
    NET_LOG(ERROR) << Prefix() << "GenerateKeys failed";
    return;
  }
  std::unique_ptr<BYTE, ArrayDelete> owned_public(public_key);
  std::unique_ptr<BYTE, ArrayDelete> owned_private(private_key);
  private_key_text_.clear();
  if (!Registry().ConvertPrivateKey(private_key, private_length, &private_key_text_)) {
    NET_LOG(ERROR) << Prefix() << "ConvertPrivateKey failed";
    return;
  }
  std::string public_key_text;
  if (!Registry().ConvertPublicKey(public_key, public_length, &public_key_text)) {
    NET_LOG(ERROR) << Prefix() << "ConvertPublicKey failed";
    return;
  }
  SendStep("SSO_REGISTRATION_VERIFY", {{"LogonID", bound_values_.login_id},
                                       {"SMSCode", sms_code},
                                       {"UUID", uuid_},
                                       {"ClientKey", public_key_text},
                                       {"Product", kProduct},
                                       {"Provider", kProvider},
                                       {"Channel", kChannel},
                                       {"VersionNo", configuration_->GetFileVersion()},
                                       {"Build", NextSequence()}});
}

void AuthenticationClientSessionImpl::OnRegistrationVerifyAnswered(CMarkup& answer) {
  logon_id_ = answer.GetAttrib("LogonID");
  registration_id_ = answer.GetAttrib("RegistrationID");
  client_code_ = answer.GetAttrib("ClientCode");
  const std::string result = answer.GetAttrib("Result");
  if (result == "1" || result == "3") AddRenameMarker(answer, StoreCredentials(logon_id_));
  ReportLogon(static_cast<Error>(AuthenticationClientSession::LOGON_STEP_USER), session_code_, ElementText(answer));
}

// Verification ------------------------------------------------------------------------

void AuthenticationClientSessionImpl::SendVerificationRequest() {
  Registry().LoadValueFromRegistry(bound_values_.login_id, "ClientCode", &client_code_);
  Registry().LoadValueFromRegistry(bound_values_.login_id, "RegistrationID", &registration_id_);
  if (client_code_.empty() || registration_id_.empty() || uuid_.empty()) {
    ReportStepError("SSO_PIN_VERIFY", kErrorMissingCredentials);
    return;
  }
  SendStep("SSO_REQUEST_VERIFY", {{"ClientCode", client_code_},
                                  {"VerifyType", "1"},
                                  {"UUID", uuid_},
                                  {"RegistrationID", registration_id_},
                                  {"Product", kProduct},
                                  {"Provider", kProvider}});
}

void AuthenticationClientSessionImpl::OnRequestVerifyAnswered(CMarkup& answer) {
  const std::string one_time_key = answer.GetAttrib("OneTimeKey");
  const std::string challenge = answer.GetAttrib("Challenge");
  if (challenge.empty()) {
    ReportStepError("SSO_PIN_VERIFY", kErrorMissingCredentials);
    return;
  }
  private_key_text_.clear();
  Registry().LoadValueFromRegistry(bound_values_.login_id, "TorviKey", &private_key_text_);
  if (private_key_text_.empty()) {
    ReportStepError("SSO_PIN_VERIFY", kErrorMissingCredentials);
    return;
  }
  // A key or challenge that does not work leaves the response empty: the server decides.
  std::string response;
  HCRYPTKEY key = 0;
  if (Registry().ImportPrivateKey(private_key_text_, &key) && key) {
    char* plain = nullptr;
    if (Registry().Decrypt(key, challenge, &plain) && plain) {
      std::unique_ptr<char, ArrayDelete> owned(plain);
      response = plain;
    }
  }
  if (one_time_key.empty()) {
    SendStep("SSO_CHALLENGE_VERIFY", {{"ClientCode", client_code_},
                                      {"Response", response},
                                      {"VersionNo", configuration_->GetFileVersion()},
                                      {"Build", NextSequence()}});
    return;
  }
  const std::string pin = EncryptUnderOneTimeKey(one_time_key, DigestPassword(bound_values_.password));
  // A session object's first verification names the plain version; a logon after a
  // reconnect marks it.
  const std::string version =
      NextSequence() == kFirstSequence ? configuration_->GetFileVersion() : "R" + configuration_->GetFileVersion();
  SendStep("SSO_PIN_VERIFY", {{"ClientCode", client_code_},
                              {"PIN", pin},
                              {"Response", response},
                              {"VersionNo", version},
                              {"Build", configuration_->GetBuildNumber()}});
}

void AuthenticationClientSessionImpl::OnVerifyAnswered(CMarkup& answer) {
  logon_id_ = answer.GetAttrib("LogonID");
  client_code_ = answer.GetAttrib("ClientCode");
  const std::string result = answer.GetAttrib("Result");
  if (result == "0") {
    ReportStepError("SSO_PIN_VERIFY", kErrorPasswordError);
  } else if (result == "1" || result == "3") {
    AddRenameMarker(answer, StoreCredentials(logon_id_));
    if (result == "3") password_remind_ = "1";
    ReportLogon(static_cast<Error>(AuthenticationClientSession::LOGON_STEP_USER), session_code_, ElementText(answer));
    SendStep("E_ACCOUNT_LIST", {{"ClientCode", client_code_}});
  } else if (result == "2" || result == "4") {
    // A new PIN is required: the user step answers.
    ReportLogon(static_cast<Error>(AuthenticationClientSession::LOGON_STEP_USER), session_code_, ElementText(answer));
  } else if (result == "8") {
    ReportStepError("SSO_PIN_VERIFY", kErrorMissingCredentials);
  } else if (result == "9") {
    ReportStepError("SSO_PIN_VERIFY", kErrorDeviceRefused);
  }
}

// PIN change --------------------------------------------------------------------------

void AuthenticationClientSessionImpl::OnNewPinStep(CMarkup& answer, const std::string& new_pin) {
  const std::string result = answer.GetAttrib("Result");
  const std::string logon_id = answer.GetAttrib("LogonID");
  if (result == "2" || result == "4") {
    const std::string pin = EncryptUnderOneTimeKey(answer.GetAttrib("OneTimeKey"), DigestPassword(new_pin));
    if (pin.empty()) return;
    SendStep("SSO_FORCE_CHANGE_PIN", {{"LogonID", logon_id}, {"PIN", pin}});
  }
  // Changing the PIN may keep the user a while: the heartbeat keeps the connection alive
  // meanwhile, although the logon is not complete.
  if (answer.GetAttrib("API") == "SSO_PIN_VERIFY") MarkLoggedOn();
}

void AuthenticationClientSessionImpl::OnForceChangePinAnswered(CMarkup& answer) {
  if (answer.GetAttrib("Result") == "1") AddRenameMarker(answer, StoreCredentials(logon_id_));
  ReportLogon(static_cast<Error>(AuthenticationClientSession::LOGON_STEP_USER), session_code_, ElementText(answer));
}

// Credentials -------------------------------------------------------------------------

bool AuthenticationClientSessionImpl::StoreCredentials(const std::string& logon_id) {
  bool moved = false;
  if (logon_id != bound_values_.login_id && !bound_values_.login_id.empty() &&
      Registry().CopyRegistry(bound_values_.login_id, logon_id)) {
    bound_values_.login_id = logon_id;
    moved = true;
  }
  const std::pair<const char*, const std::string*> values[] = {
      {"ClientCode", &client_code_},
      {"TorviKey", &private_key_text_},
      {"RegistrationID", &registration_id_},
      {"ClientUID", &client_uid_},
  };
  // Written enciphered under the user's own key.
  for (const auto& [name, value] : values) {
    if (!value->empty()) Registry().WriteValueToRegistry(logon_id, name, *value);
  }
  return moved;
}

}  // namespace net
}  // namespace korvane
