#include "torviapi/context/change_password_model.h"

#include <cstdlib>
#include <cstring>

#include <openssl/crypto.h>

#include <boost/bind/bind.hpp>

#include "base/logging.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_helpers.h"
#include "torviapi/replies/client_password_voucher_replies.h"
#include "torviapi/reply_fields.h"

namespace {

void Wipe(std::string& text) {
  if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
  text.clear();
}

// NewEncryptPwd: the SHA-256 digest of the password's bytes in lower-case hexadecimal;
// false when no digest could be made.
bool DigestNewPassword(const std::string& password, std::string& digest_text) {
  unsigned char* digest = nullptr;
  size_t length = 0;
  if (!Sha256Digest(password.data(), password.size(), digest, length)) return false;
  HexEncode(digest, length, digest_text);
  OPENSSL_cleanse(digest, length);
  free(digest);
  return true;
}

}  // namespace

ChangePasswordModel::ChangePasswordModel(Delegate* delegate) : delegate_(delegate) {}

ChangePasswordModel::~ChangePasswordModel() {
  WipePasswords();
  exchange_session_.reset();
  reply_ = nullptr;
}

boost::shared_ptr<CAPITrait> ChangePasswordModel::MakeErrorHandle(int err_no, const std::string& text) {
  auto handle = CAPI_client_password_chgverifyField::CreateInstance();
  handle->SetRspErrorPtr(MakeLocalErrorReply(0, err_no, text.c_str()).release());
  return handle;
}

void ChangePasswordModel::WipePasswords() {
  Wipe(old_password_);
  Wipe(new_password_);
}

void ChangePasswordModel::ChangePassword(RequestParam& param, int, const tracked_objects::Location&,
                                         const scoped_refptr<Reply>& reply) {
  if (running_) {
    // The running exchange keeps its caller and its passwords.
    Wipe(param.old_password);
    Wipe(param.new_password);
    reply->Run(MakeErrorHandle(kChangePasswordErrBusy, "A password change is already running"));
    return;
  }
  running_ = true;
  reply_ = reply;
  old_password_ = param.old_password;
  new_password_ = param.new_password;
  Wipe(param.old_password);
  Wipe(param.new_password);
  const ChallengeCallback on_challenge =
      boost::bind(&ChangePasswordModel::OnPasswordChangeChallenge, this, boost::placeholders::_1,
                  boost::placeholders::_2, boost::placeholders::_3);
  if (delegate_)
    delegate_->RequestClientPasswordChange(param.user_id, param.version_type, on_challenge);
  else
    SendPasswordChange(param.user_id, param.version_type, on_challenge);
}

void ChangePasswordModel::SendPasswordChange(const std::string& user_id, korvane_common::TorviVersionType version_type,
                                             const ChallengeCallback& on_challenge) {
  exchange_session_ = std::make_unique<ContextAPISession>();
  auto handle = CAPI_client_password_changeField::CreateInstance();
  tagCLIENT_PASSWORD_CHANGE& record = handle->GetData();
  SafeStrCopy(record.LogonUserID, sizeof(record.LogonUserID), user_id.c_str());
  record.VersionType = version_type;
  SendRequest(handle,
              boost::bind(&ChangePasswordModel::OnPasswordChangeReply, this, boost::placeholders::_1, on_challenge),
              exchange_session_->AsWeakPtr());
}

void ChangePasswordModel::OnPasswordChangeReply(const boost::shared_ptr<CAPITrait>& handle,
                                                const ChallengeCallback& on_challenge) {
  // The server's own error reaches the caller as it stands.
  if (handle->m_pRspError) {
    Finish(MakeErrorHandle(handle->m_pRspError->ErrNo, handle->m_pRspError->ErrDesc));
    return;
  }
  const auto* answer = dynamic_cast<const tagCLIENT_PASSWORD_CHANGE_RSP*>(handle->m_pAPIStruct);
  if (!answer || answer->Result != 1) {
    on_challenge(false, std::string(), std::string());
    return;
  }
  on_challenge(true, std::string(answer->eSESS, strnlen(answer->eSESS, sizeof(answer->eSESS))),
               std::string(answer->eRnd, strnlen(answer->eRnd, sizeof(answer->eRnd))));
}

void ChangePasswordModel::OnPasswordChangeChallenge(bool ok, const std::string& eSESS, const std::string& eRnd) {
  if (!running_) return;
  if (!ok) {
    Finish(MakeErrorHandle(kChangePasswordErrRefused, "Password change refused"));
    return;
  }
  std::string e2_rnd_old;
  std::string error;
  std::string new_encrypt_pwd;
  const bool hashed = HashLogonPassword(old_password_, eSESS, eRnd, e2_rnd_old, error);
  if (hashed && !DigestNewPassword(new_password_, new_encrypt_pwd)) error = "Invalid Hashed Password";
  WipePasswords();
  if (!hashed || new_encrypt_pwd.empty()) {
    // A verify message without a response would only be refused by the server as a wrong
    // password.
    Finish(MakeErrorHandle(kChangePasswordErrHash, error));
    return;
  }
  const VerifiedCallback on_verified =
      boost::bind(&ChangePasswordModel::OnPasswordChangeVerified, this, boost::placeholders::_1);
  if (delegate_)
    delegate_->RequestClientPasswordChangeVerify(e2_rnd_old, new_encrypt_pwd, on_verified);
  else
    SendPasswordChangeVerify(e2_rnd_old, new_encrypt_pwd, on_verified);
}

void ChangePasswordModel::SendPasswordChangeVerify(const std::string& e2_rnd_old, const std::string& new_encrypt_pwd,
                                                   const VerifiedCallback& on_verified) {
  auto handle = CAPI_client_password_chgverifyField::CreateInstance();
  tagCLIENT_PASSWORD_CHGVERIFY& record = handle->GetData();
  SafeStrCopy(record.e2Rnd_Old, sizeof(record.e2Rnd_Old), e2_rnd_old.c_str());
  SafeStrCopy(record.NewEncryptPwd, sizeof(record.NewEncryptPwd), new_encrypt_pwd.c_str());
  SendRequest(
      handle,
      boost::bind(&ChangePasswordModel::OnPasswordChangeVerifyReply, this, boost::placeholders::_1, on_verified),
      exchange_session_ ? exchange_session_->AsWeakPtr() : own_session().AsWeakPtr());
}

void ChangePasswordModel::OnPasswordChangeVerifyReply(const boost::shared_ptr<CAPITrait>& handle,
                                                      const VerifiedCallback& on_verified) {
  exchange_session_.reset();
  on_verified(handle);
}

void ChangePasswordModel::OnPasswordChangeVerified(const boost::shared_ptr<CAPITrait>& handle) { EndExchange(handle); }

void ChangePasswordModel::OnTradeSessionClosed() {
  if (delegate_ || !running_) return;
  EndExchange(
      MakeErrorHandle(kChangePasswordErrConnectionLost, "The trade session closed before the change was answered"));
}

void ChangePasswordModel::EndExchange(const boost::shared_ptr<CAPITrait>& answer) {
  if (running_) Finish(answer);
}

void ChangePasswordModel::Finish(const boost::shared_ptr<CAPITrait>& handle) {
  WipePasswords();
  exchange_session_.reset();
  running_ = false;
  scoped_refptr<Reply> reply = reply_;
  reply_ = nullptr;
  if (reply) reply->Run(handle);
}
