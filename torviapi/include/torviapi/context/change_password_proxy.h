// ChangePasswordProxy: the password change over the sign-on session, before the trade
// session exists. It owns a ChangePasswordModel whose transport it is: the two messages go
// out as bare XML (TASK, MESSAGE Type="APIReq", the message element, no session or
// reference) through the proxy's delegate, and the sign-on session's XML replies come back
// through HandleReadXml.
//
// No lock: ChangePassword and HandleReadXml run on the caller's threads and must not
// overlap. The answer reaches the callback as the model describes, posted to the thread
// that called ChangePassword, while the caller's session lives.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CHANGE_PASSWORD_PROXY_H_
#define TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CHANGE_PASSWORD_PROXY_H_

#include <string>

#include <boost/shared_ptr.hpp>

#include "base/callback.h"
#include "base/location.h"
#include "base/weak_ptr.h"
#include "torviapi/context/change_password_model.h"

class ChangePasswordProxy : private ChangePasswordModel::Delegate {
 public:
  class Delegate {
   public:
    virtual ~Delegate() = default;
    // Sends the text over the sign-on session.
    virtual void SendXml(const std::string& xml) = 0;
  };
  using Callback = base::Callback<void(const boost::shared_ptr<CAPITrait>&)>;

  // `delegate` (not owned) must outlive the proxy.
  explicit ChangePasswordProxy(Delegate* delegate);
  ChangePasswordProxy(const ChangePasswordProxy&) = delete;
  ChangePasswordProxy& operator=(const ChangePasswordProxy&) = delete;
  ~ChangePasswordProxy() override;

  void ChangePassword(const std::string& user_id, const std::string& old_password, const std::string& new_password,
                      korvane_common::TorviVersionType version_type, base::WeakPtr<ContextAPISession> session,
                      const tracked_objects::Location& location, const Callback& callback);
  // One reply of the sign-on session; replies to other messages, and malformed ones, are
  // logged and dropped. A server ERROR to either message reaches the caller as it came.
  void HandleReadXml(const std::string& xml);
  // The sign-on session closed, or connected again: the replies a running change waits for
  // will not come. It ends with kChangePasswordErrConnectionLost, and replies still arriving
  // for it are ignored.
  void HandleDisconnect();

 private:
  void RequestClientPasswordChange(const std::string& logon_user_id, korvane_common::TorviVersionType version_type,
                                   const ChangePasswordModel::ChallengeCallback& on_challenge) override;
  void RequestClientPasswordChangeVerify(const std::string& e2_rnd_old, const std::string& new_encrypt_pwd,
                                         const ChangePasswordModel::VerifiedCallback& on_verified) override;

  ChangePasswordModel::ChallengeCallback on_challenge_;
  ChangePasswordModel::VerifiedCallback on_verified_;
  ChangePasswordModel model_;
  scoped_refptr<ChangePasswordModel::Reply> reply_;
  Delegate* const delegate_;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CHANGE_PASSWORD_PROXY_H_
