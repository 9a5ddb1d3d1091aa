// ChangePasswordModel: runs the two-step password change with the trade server. The first
// message (CLIENT_PASSWORD_CHANGE) names the user and brings back a challenge (eSESS,
// eRnd); the second (CLIENT_PASSWORD_CHGVERIFY) carries the challenge response computed
// from the old password and the SHA-256 digest of the new one. Neither password leaves the
// terminal in any other form, and both are wiped once the response is computed or the
// exchange ends.
//
// Two transports: without a delegate (the context API's instance, context thread only)
// the messages go as request handles; with one (ChangePasswordProxy) the delegate sends
// them and hands the answers back, on the thread that calls the model.
//
// Every ChangePassword ends in exactly one answer on the caller's thread, while its session
// lives: a CAPI_client_password_chgverifyField handle holding either the server's verify
// answer (tagCLIENT_PASSWORD_CHGVERIFY_RSP, Result 1 when changed) or an error record. The
// error record carries the server's error, or one of the kChangePasswordErr numbers when
// the exchange failed here. One exchange runs at a time: a ChangePassword while one runs is
// answered with kChangePasswordErrBusy and changes nothing of the running one.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CHANGE_PASSWORD_MODEL_H_
#define TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CHANGE_PASSWORD_MODEL_H_

#include <memory>
#include <string>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "torviapi/context/base_model.h"
#include "torviapi/context/market_types.h"
#include "torviapi/context/request_result_reply.h"

// Error numbers of exchanges that failed in the terminal. Negative, like the reply
// parsers' own numbers, so that they never collide with a server error number.
// The first message was answered without a challenge (a Result other than 1, or an ERROR
// the transport could not pass on).
constexpr int kChangePasswordErrRefused = -211;
// Another exchange was running.
constexpr int kChangePasswordErrBusy = -212;
// No challenge response could be computed; the error text names the input at fault.
constexpr int kChangePasswordErrHash = -213;
// The connection that carried the exchange closed or was made again before the exchange
// was answered.
constexpr int kChangePasswordErrConnectionLost = -214;

class ChangePasswordModel : public BaseModel {
 public:
  struct RequestParam {
    std::string user_id;
    std::string old_password;
    std::string new_password;
    korvane_common::TorviVersionType version_type{};
  };
  using Reply = RequestResultReply<const boost::shared_ptr<CAPITrait>&>;
  using ChallengeCallback = boost::function<void(bool ok, const std::string& eSESS, const std::string& eRnd)>;
  using VerifiedCallback = boost::function<void(const boost::shared_ptr<CAPITrait>& handle)>;

  // The transport of a model that does not send request handles.
  class Delegate {
   public:
    virtual ~Delegate() = default;
    // Sends the first message; `on_challenge` takes the answer (false with empty texts
    // for a refusal).
    virtual void RequestClientPasswordChange(const std::string& logon_user_id,
                                             korvane_common::TorviVersionType version_type,
                                             const ChallengeCallback& on_challenge) = 0;
    // Sends the second message; `on_verified` takes the answer as a verify handle.
    virtual void RequestClientPasswordChangeVerify(const std::string& e2_rnd_old, const std::string& new_encrypt_pwd,
                                                   const VerifiedCallback& on_verified) = 0;
  };

  // `delegate` (not owned, may be null) must outlive the model.
  explicit ChangePasswordModel(Delegate* delegate = nullptr);
  ~ChangePasswordModel() override;

  // Starts an exchange; the passwords are taken over and wiped from `param`.
  void ChangePassword(RequestParam& param, int context_api_session_id, const tracked_objects::Location& location,
                      const scoped_refptr<Reply>& reply);

  // Ends a running exchange at once with `answer`, a verify handle (an error record as a
  // rule), for answers the transport gets outside the two continuations; nothing when no
  // exchange runs.
  void EndExchange(const boost::shared_ptr<CAPITrait>& answer);

  // Request handles only: an exchange still running ends with
  // kChangePasswordErrConnectionLost, and its answers, should they come, are dropped. (A
  // model with a delegate hears of its transport's close from the delegate.)
  void OnTradeSessionClosed() override;

  // Whether either password is still held.
  bool HoldsPasswordsForTesting() const { return !old_password_.empty() || !new_password_.empty(); }

  // A verify handle, not sent, holding an error record of `err_no` and `text`.
  static boost::shared_ptr<CAPITrait> MakeErrorHandle(int err_no, const std::string& text);

 private:
  void SendPasswordChange(const std::string& user_id, korvane_common::TorviVersionType version_type,
                          const ChallengeCallback& on_challenge);
  void SendPasswordChangeVerify(const std::string& e2_rnd_old, const std::string& new_encrypt_pwd,
                                const VerifiedCallback& on_verified);
  void OnPasswordChangeReply(const boost::shared_ptr<CAPITrait>& handle, const ChallengeCallback& on_challenge);
  void OnPasswordChangeChallenge(bool ok, const std::string& eSESS, const std::string& eRnd);
  void OnPasswordChangeVerifyReply(const boost::shared_ptr<CAPITrait>& handle, const VerifiedCallback& on_verified);
  void OnPasswordChangeVerified(const boost::shared_ptr<CAPITrait>& handle);
  // Ends the exchange: wipes the passwords, drops the exchange session and answers the
  // caller with `handle`.
  void Finish(const boost::shared_ptr<CAPITrait>& handle);
  void WipePasswords();

  Delegate* const delegate_;
  scoped_refptr<Reply> reply_;
  std::string old_password_;
  std::string new_password_;
  // Request handles only: guards the exchange's answers, from the first message on.
  std::unique_ptr<ContextAPISession> exchange_session_;
  bool running_ = false;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CHANGE_PASSWORD_MODEL_H_
