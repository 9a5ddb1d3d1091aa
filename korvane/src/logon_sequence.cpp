// The logon conversation: the server's replies while the session logs on, the error
// numbers, the account choice, the user-logon challenge and two-factor steps, and the
// user step through which the sign-on dialog answers.
#include <charconv>
#include <utility>

#include "authentication_client_session_impl.h"
#include "element_walk.h"
#include "korvane/logon_challenge.h"
#include "korvane/net_logging.h"
#include "torviapi/reference_id.h"

namespace korvane {
namespace net {

namespace {

// Error numbers of the session's own error documents.
constexpr int kErrorLogonException = 9905;
constexpr int kErrorNoAccount = 9912;
// A logon error that leaves the connection up: the conversation waits for the server or
// the user.
constexpr int kErrorsKeepingTheConnection[] = {9155, 9156};

bool ParseInt(const std::string& text, int* value) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, *value);
  return result.ec == std::errc() && result.ptr == end;
}

// Finds "ANSWER", or else "ANSWERS", at the current level.
bool FindAnswer(CMarkup& document) {
  if (document.FindElem("ANSWER")) return true;
  document.ResetMainPos();
  return document.FindElem("ANSWERS");
}

}  // namespace

Error MapServerError(const std::string& error_number) {
  int number = 0;
  if (!ParseInt(error_number, &number)) return ERR_AUTHENTICATION_UNKNOW;
  switch (number) {
    case 9901:
      return ERR_AUTHENTICATION_LOGON_CODE;
    case 9902:
      return ERR_AUTHENTICATION_LOGON_TYPE;
    case 9903:
      return ERR_AUTHENTICATION_MAX_FAIL_COUNT;
    case 9904:
      return ERR_AUTHENTICATION_PASSWORD_ERROR;
    case 9905:
      return ERR_AUTHENTICATION_LOGON_EXCEPTION;
    case 9906:
      return ERR_AUTHENTICATION_LOGON_RIGHTS;
    case 9907:
      return ERR_AUTHENTICATION_LOGON_PASSWORD_AND_REACH_MAX_FAIL_COUNT;
    default:
      return ERR_AUTHENTICATION_UNKNOW;
  }
}

void AuthenticationClientSessionImpl::DispatchLogonReply(CMarkup& document, const std::string& text) {
  // No step could make sense of such a reply, and the delegate must not be handed it.
  if (NestsDeeperThan(document, kMaxLogonReplyDepth)) {
    NET_LOG(WARNING) << Prefix() << "Authentication Error:"
                     << "reply nested deeper than " << kMaxLogonReplyDepth << " levels, " << text.size() << " bytes.";
    if (!logged_on_.load()) {
      delegate_->HandleLogon(ERR_AUTHENTICATION_UNKNOW, std::string(), std::string());
    }
    PostDisconnect(ERR_AUTHENTICATION_UNKNOW);
    return;
  }
  std::unique_lock<std::recursive_mutex> hold(conversation_lock_);
  conversation_hold_ = &hold;
  DispatchLogonStep(document, text);
  conversation_hold_ = nullptr;
}

void AuthenticationClientSessionImpl::ReportLogon(Error code, std::string session_code, std::string xml) {
  // The delegate may wait here for the user (the account choice is a modal dialog) while
  // the user's answer comes in through DoUserStep on another thread: the lock is let go
  // meanwhile. The texts were copied while it was held.
  std::unique_lock<std::recursive_mutex>* hold = std::exchange(conversation_hold_, nullptr);
  if (hold) hold->unlock();
  delegate_->HandleLogon(code, session_code, xml);
  if (!hold) return;
  hold->lock();
  conversation_hold_ = hold;
}

void AuthenticationClientSessionImpl::DispatchLogonStep(CMarkup& document, const std::string& text) {
  const std::string type = document.GetAttrib("Type");
  if (type == "LogonReqReply") {
    OnLogonReqReply(document);
    return;
  }
  if (type != "APIReqReply") {
    NET_LOG(WARNING) << Prefix() << "Authentication Error:"
                     << "Invalid authentication process." << RedactXmlForLog(text);
    if (!logged_on_.load()) {
      ReportLogon(ERR_AUTHENTICATION_UNKNOW, std::string(), text);
    }
    PostDisconnect(ERR_AUTHENTICATION_UNKNOW);
    return;
  }
  document.IntoElem();
  if (!document.FindElem()) {
    NET_LOG(WARNING) << Prefix() << "Authentication Error";
    return;
  }
  document.ResetMainPos();
  if (FindAnswer(document)) {
    const std::string api = document.GetAttrib("API");
    if (api == "USERLOGON") {
      OnUserLogon(document);
    } else if (api == "USERLOGONVERIFY") {
      OnLogonResult(document, text);
    } else if (api == "TFA_ACCOUNT_LOGON") {
      if (document.GetAttrib("Result") == "1") OnLogonResult(document, text);
    } else if (api == "SSO_REQUEST_REGISTRATION") {
      OnRequestRegistrationAnswered(document);
    } else if (api == "SSO_REGISTRATION") {
      ReportLogon(static_cast<Error>(AuthenticationClientSession::LOGON_STEP_USER), session_code_,
                  ElementText(document));
    } else if (api == "SSO_REGISTRATION_VERIFY") {
      OnRegistrationVerifyAnswered(document);
    } else if (api == "SSO_REQUEST_VERIFY") {
      OnRequestVerifyAnswered(document);
    } else if (api == "SSO_PIN_VERIFY" || api == "SSO_CHALLENGE_VERIFY") {
      OnVerifyAnswered(document);
    } else if (api == "SSO_FORCE_CHANGE_PIN") {
      OnForceChangePinAnswered(document);
    } else if (api == "E_ACCOUNT_LIST") {
      OnAccountList(document);
    } else if (api == "E_ACCOUNT_LOGON") {
      OnAccountLogon(document);
    }
    return;
  }
  document.ResetMainPos();
  if (document.FindElem("ERROR")) OnErrorReply(document, text);
}

void AuthenticationClientSessionImpl::OnLogonReqReply(CMarkup& document) {
  session_code_ = document.GetAttrib("Session");
  // The log prefix belongs to the I/O thread.
  const std::string prefix =
      bound_values_.host + ":" + bound_values_.port + "]" + SessionCodeFingerprint(session_code_) + "] ";
  const std::uint32_t attempt = CurrentAttempt();
  io_.Post([this, prefix, attempt] {
    if (attempt == attempt_) SetPrefix(prefix);
  });
  GetUUID();
  password_remind_ = "0";
  if (bound_values_.registration) {
    SendRegistrationRequest();
  } else {
    SendVerificationRequest();
  }
}

void AuthenticationClientSessionImpl::OnErrorReply(CMarkup& document, const std::string& text) {
  const std::string error_number = document.GetAttrib("ErrNo");
  NET_LOG(WARNING) << Prefix() << "Authentication Error:" << RedactXmlForLog(text);
  const Error code = MapServerError(error_number);
  if (logged_on_.load()) {
    // A logon after a reconnect: the close reports the code through HandleDisconnect.
    PostDisconnect(code);
    return;
  }
  ReportLogon(code, std::string(), text);
  int number = 0;
  if (ParseInt(error_number, &number)) {
    for (int kept : kErrorsKeepingTheConnection) {
      if (number == kept) return;
    }
  }
  PostDisconnect(code);
}

void AuthenticationClientSessionImpl::OnUserLogon(CMarkup& answer) {
  const std::string eRND = answer.GetAttrib("eRND");
  const std::string eSESS = answer.GetAttrib("eSESS");
  std::string response;
  std::string error;
  // A failed computation answers with an empty response: the server then refuses it.
  VerifyLogonChallenge(DigestPassword(bound_values_.password), eSESS, eRND, response, error);
  SendStep("USERLOGONVERIFY", {{"e2Rnd", response}});
}

void AuthenticationClientSessionImpl::OnLogonResult(CMarkup& answer, const std::string& text) {
  if (answer.GetAttrib("2FactorRequired") == "Y") {
    ReportLogon(static_cast<Error>(AuthenticationClientSession::LOGON_STEP_SECURITY_CODE), session_code_,
                ElementText(answer));
    return;
  }
  State expected = STATE_LOGGING_ON;
  // The connection was lost meanwhile: the reconnect logs on again.
  if (!state_.compare_exchange_strong(expected, STATE_LOGGED_ON)) return;
  // Before the delegate hears of it, so that a loss it reacts to is already reconnected.
  MarkLoggedOn();
  ReportLogon(OK, session_code_, text);
}

void AuthenticationClientSessionImpl::MarkLoggedOn() {
  reconnect_disabled_.store(false);
  logged_on_.store(true);
  const std::uint32_t attempt = CurrentAttempt();
  // The reconnect time-out is ended on the I/O thread, where it runs out: one running out
  // before this step cannot outlast the logon.
  io_.Post([this, attempt] {
    if (attempt != attempt_) return;
    StartHeartBeat();
    CancelReconnectTimeout();
  });
}

void AuthenticationClientSessionImpl::OnAccountList(CMarkup& answer) {
  int total = 0;
  if (!ParseInt(answer.GetAttrib("TotalItem"), &total)) total = 0;
  if (total == 0) {
    ReportStepError("E_ACCOUNT_LIST", kErrorNoAccount);
    return;
  }
  if (total == 1) {
    answer.IntoElem();
    if (answer.FindElem()) SendAccountLogon(answer.GetAttrib("AccountID"));
    answer.OutOfElem();
    return;
  }
  if (total > 1 && !logged_on_account_.empty() && ListsAccount(answer, logged_on_account_)) {
    NET_LOG(INFO) << Prefix() << "The account logged on before is logged on again.";
    SendAccountLogon(logged_on_account_);
    return;
  }
  if (total > 1) {
    ReportLogon(static_cast<Error>(AuthenticationClientSession::LOGON_STEP_USER), session_code_, ElementText(answer));
  }
}

void AuthenticationClientSessionImpl::OnAccountLogon(CMarkup& answer) {
  const std::string result = answer.GetAttrib("Result");
  if (result == "0") {
    ReportStepError("E_ACCOUNT_LOGON", kErrorLogonException);
    return;
  }
  if (result != "1") return;
  logged_on_account_ = requested_account_;
  answer.SetAttrib("LogonID", logon_id_);
  answer.SetAttrib("PasswordRemind", password_remind_);
  // The document handed over carries both attributes.
  OnLogonResult(answer, answer.GetDoc());
}

void AuthenticationClientSessionImpl::ReportStepError(const char* api, int error_number) {
  CMarkup document;
  document.AddElem("TASKREPLY");
  document.AddChildElem("MESSAGE");
  document.AddChildAttrib("Type", "APIReqReply");
  document.AddChildAttrib("Session", session_code_);
  document.AddChildAttrib("Reference", CSingleReferenceID::GetReferenceID());
  document.AddChildAttrib("Product", "1");
  document.IntoElem();
  document.AddChildElem("ERROR");
  document.AddChildAttrib("API", api);
  document.AddChildAttrib("ErrNo", error_number);
  ReportLogon(MapServerError(std::to_string(error_number)), std::string(), document.GetDoc());
}

void AuthenticationClientSessionImpl::SendStep(const char* step,
                                               const std::vector<std::pair<const char*, std::string>>& attributes) {
  CMarkup document = MakeRequestEnvelope("APIReq");
  document.AddChildElem(step);
  for (const auto& [name, value] : attributes) document.AddChildAttrib(name, value);
  SendDocument(document, CurrentAttempt());
}

bool AuthenticationClientSessionImpl::ListsAccount(CMarkup& answer, const std::string& account) {
  bool listed = false;
  answer.IntoElem();
  while (!listed && answer.FindElem()) listed = answer.GetAttrib("AccountID") == account;
  answer.OutOfElem();
  return listed;
}

void AuthenticationClientSessionImpl::DoUserStep(const char* answer_xml, const std::string& value) {
  CMarkup answer;
  if (!answer.SetDoc(answer_xml)) {
    NET_LOG(ERROR) << Prefix() << "Invalid xml!";
    return;
  }
  if (!FindAnswer(answer)) return;
  const std::string api = answer.GetAttrib("API");
  Lock hold(conversation_lock_);
  if (api == "USERLOGONVERIFY") {
    SendStep("TFA_ACCOUNT_LOGON", {{"SecurityCode", value}});
  } else if (api == "SSO_REGISTRATION") {
    OnRegistrationSmsStep(answer, value);
  } else if (api == "SSO_REGISTRATION_VERIFY" || api == "SSO_PIN_VERIFY") {
    OnNewPinStep(answer, value);
  } else if (api == "E_ACCOUNT_LIST") {
    SendAccountLogon(value);
  }
}

void AuthenticationClientSessionImpl::SendAccountLogon(const std::string& account) {
  Lock hold(conversation_lock_);
  requested_account_ = account;
  SendStep("E_ACCOUNT_LOGON", {{"AccountID", account}});
}

std::string AuthenticationClientSessionImpl::LogonAccount() const {
  Lock hold(conversation_lock_);
  return requested_account_;
}

}  // namespace net
}  // namespace korvane
