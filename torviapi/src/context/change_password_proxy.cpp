#include "torviapi/context/change_password_proxy.h"

#include "base/logging.h"
#include "markup/markup.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/client_password_voucher_replies.h"
#include "torviapi/reply_fields.h"
#include "torviapi/request_envelope.h"

namespace {

constexpr char kInvalidReply[] = "Invalid Reply Xml formater!";

// TASK, MESSAGE Type="APIReq" and the message element, which `xml` is left on.
void StartBareRequest(CMarkup& xml, const char* message) {
  xml.AddElem("TASK");
  xml.IntoElem();
  xml.AddElem("MESSAGE");
  xml.AddAttrib("Type", kApiRequestType);
  xml.IntoElem();
  xml.AddElem(message);
}

// An answer as the caller receives it, in a verify handle as a request handle would hold
// it: the verify reply record, or the error of either message.
boost::shared_ptr<CAPITrait> VerifyHandleOf(const CMarkup& xml) {
  auto handle = CAPI_client_password_chgverifyField::CreateInstance();
  if (xml.GetTagName() == "ERROR") {
    handle->SetRspErrorPtr(ParseErrorReply(xml, 0).release());
    return handle;
  }
  static const ReplyField kFields[] = {REPLY_FIELD(tagCLIENT_PASSWORD_CHGVERIFY_RSP, Result, kInt)};
  auto* record = new tagCLIENT_PASSWORD_CHGVERIFY_RSP;
  record->TotalItem = 1;
  FillReplyFields(record, kFields, xml);
  handle->SetAPIStructPtr(record);
  return handle;
}

}  // namespace

ChangePasswordProxy::ChangePasswordProxy(Delegate* delegate) : model_(this), delegate_(delegate) {}

ChangePasswordProxy::~ChangePasswordProxy() = default;

void ChangePasswordProxy::ChangePassword(const std::string& user_id, const std::string& old_password,
                                         const std::string& new_password, korvane_common::TorviVersionType version_type,
                                         base::WeakPtr<ContextAPISession> session,
                                         const tracked_objects::Location& location, const Callback& callback) {
  reply_ = new ChangePasswordModel::Reply(session, location, callback);
  ChangePasswordModel::RequestParam param{user_id, old_password, new_password, version_type};
  model_.ChangePassword(param, reply_->context_api_session_id(), location, reply_);
}

void ChangePasswordProxy::RequestClientPasswordChange(const std::string& logon_user_id,
                                                      korvane_common::TorviVersionType version_type,
                                                      const ChangePasswordModel::ChallengeCallback& on_challenge) {
  CMarkup xml;
  StartBareRequest(xml, "CLIENT_PASSWORD_CHANGE");
  xml.AddAttrib("LogonUserID", logon_user_id);
  xml.AddAttrib("VersionType", static_cast<int>(version_type));
  delegate_->SendXml(xml.GetDoc());
  on_challenge_ = on_challenge;
}

void ChangePasswordProxy::RequestClientPasswordChangeVerify(const std::string& e2_rnd_old,
                                                            const std::string& new_encrypt_pwd,
                                                            const ChangePasswordModel::VerifiedCallback& on_verified) {
  CMarkup xml;
  StartBareRequest(xml, "CLIENT_PASSWORD_CHGVERIFY");
  xml.AddAttrib("e2Rnd_Old", e2_rnd_old);
  xml.AddAttrib("NewEncryptPwd", new_encrypt_pwd);
  delegate_->SendXml(xml.GetDoc());
  on_verified_ = on_verified;
}

void ChangePasswordProxy::HandleReadXml(const std::string& text) {
  CMarkup xml;
  if (!xml.SetDoc(text) || !xml.FindElem("TASKREPLY") || !xml.IntoElem() || !xml.FindElem("MESSAGE") ||
      !xml.IntoElem() || !xml.FindElem()) {
    LOG(ERROR) << kInvalidReply;
    return;
  }
  const std::string api = xml.GetAttrib("API");
  const std::string tag = xml.GetTagName();
  if (tag != "ANSWER" && tag != "ERROR") {
    LOG(ERROR) << kInvalidReply;
    return;
  }
  // Each continuation answers once; a reply with none waiting is ignored.
  if (api == "CLIENT_PASSWORD_CHANGE") {
    ChangePasswordModel::ChallengeCallback on_challenge;
    on_challenge.swap(on_challenge_);
    if (!on_challenge) return;
    // The server's error goes to the caller as the verify step's does, not as a refusal.
    if (tag == "ERROR")
      model_.EndExchange(VerifyHandleOf(xml));
    else
      on_challenge(true, xml.GetAttrib("eSESS"), xml.GetAttrib("eRnd"));
    return;
  }
  if (api == "CLIENT_PASSWORD_CHGVERIFY") {
    ChangePasswordModel::VerifiedCallback on_verified;
    on_verified.swap(on_verified_);
    if (on_verified) on_verified(VerifyHandleOf(xml));
    return;
  }
  LOG(ERROR) << kInvalidReply;
}

void ChangePasswordProxy::HandleDisconnect() {
  on_challenge_.clear();
  on_verified_.clear();
  model_.EndExchange(ChangePasswordModel::MakeErrorHandle(kChangePasswordErrConnectionLost,
                                                          "The sign-on session closed before the change was answered"));
}
