// PinChangeExchange: one attempt of the change-password dialog to change the signed-on
// user's PIN on the trade server. It asks for a one-time public key (SSO_REQUEST_CHANGE_PIN),
// then sends the old and the new password, each a SHA-256 digest enciphered under that key
// (SSO_CHANGE_PIN), and tells the dialog how it ended with message 2026.
//
// The exchange holds its own copies of the login name and both passwords, wiped once the
// change request is built or the attempt ends, so that the replies (on the API thread)
// never read the dialog. Its requests belong to the dialog (the owner), which withdraws
// them when it closes; Close also stops every message to the dialog's window. A key that
// cannot be imported, or a password that cannot be enciphered, fails the attempt here and
// nothing more is sent.
//
// Threads: made, started and closed on the UI thread; the reply operations run on the API
// thread and reach the window only by SendMessage, waiting until it has been handled.

#ifndef TORVI_SIGN_ON_SRC_CHANGE_PASSWORD_PIN_CHANGE_EXCHANGE_H_
#define TORVI_SIGN_ON_SRC_CHANGE_PASSWORD_PIN_CHANGE_EXCHANGE_H_

#include <atomic>
#include <string>

#include <boost/enable_shared_from_this.hpp>
#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "win32/types.h"

class CAPITrait;

namespace sign_on {

class PinChangeExchange : public boost::enable_shared_from_this<PinChangeExchange> {
 public:
  // What message 2026 carries in wParam.
  enum Result { kKeyFailed = 0, kChanged = 1, kChangeFailed = -1 };

  // Texts are narrow, in the ANSI code page.
  PinChangeExchange(HWND window, void* owner, const std::string& login_name, const std::string& old_password,
                    const std::string& new_password);
  PinChangeExchange(const PinChangeExchange&) = delete;
  PinChangeExchange& operator=(const PinChangeExchange&) = delete;
  ~PinChangeExchange();

  // Sends SSO_REQUEST_CHANGE_PIN with the device's texts, each cut to its field.
  void RequestKey(const std::string& uuid, const std::string& registration_id);
  void Close();

  // The replies: the one-time key, and the change.
  void HandleSSORequestChangePin(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);
  void HandleSSOChangePin(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);

 private:
  // Message 2026 with `result` and text `text_id` (none for 0).
  void Report(Result result, UINT text_id);
  void WipePasswords();

  std::atomic<HWND> window_;
  void* const owner_;
  const std::string login_name_;
  std::string old_password_;
  std::string new_password_;
};

// The zero-terminated text `text` enciphered for the server: its SHA-256 digest in
// lower-case hexadecimal under the one-time public key text `key`; empty when the key does
// not import or the encryption fails.
std::string EncipheredPin(const std::string& key, const std::string& text);

}  // namespace sign_on

#endif  // TORVI_SIGN_ON_SRC_CHANGE_PASSWORD_PIN_CHANGE_EXCHANGE_H_
