// What the servers answer the context models before and around the trade session: the input
// is cut into texts (fuzz::Chunks). The first is the Env_Setting value of a system status
// answer, read by the system status model. The others are the sign-on session's replies to
// a password change under way, handed to the change-password proxy one by one, with what
// they post run in between. An exchange answers its caller at most once, with a verify
// handle that holds exactly one record, and sends at most its two messages, in order.
#include <string>
#include <vector>

#include "base/bind.h"
#include "fuzz_support.h"
#include "inline_context_delegate.h"
#include "torviapi/api_handles.h"
#include "torviapi/context/change_password_proxy.h"
#include "torviapi/context/context_api_session.h"
#include "torviapi/context/system_status_model.h"
#include "torviapi/replies/client_password_voucher_replies.h"

namespace {

using Handle = boost::shared_ptr<CAPITrait>;

class RecordingSignOn : public ChangePasswordProxy::Delegate {
 public:
  void SendXml(const std::string& xml) override { sent.push_back(xml); }
  std::vector<std::string> sent;
};

void CheckEnvSetting(const std::string& text) {
  std::string version = "untouched";
  std::string database = "untouched";
  if (!SystemStatusModel::ParseEnvSetting(text, version, database)) return;
  // Both are read out of the text.
  FUZZ_CHECK(text.find(version) != std::string::npos);
  FUZZ_CHECK(text.find(database) != std::string::npos);
}

void CollectAnswer(std::vector<Handle>* answers, const Handle& handle) { answers->push_back(handle); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  fuzz::ScratchFolder();
  static fuzz::InlineContextDelegate* const delegate = new fuzz::InlineContextDelegate;
  fuzz::Chunks chunks(data, size);
  std::string_view text;
  if (!chunks.Next(text)) return 0;
  CheckEnvSetting(std::string(text));

  std::vector<Handle> answers;
  {
    RecordingSignOn sign_on;
    ContextAPISession caller;
    ChangePasswordProxy proxy(&sign_on);
    proxy.ChangePassword("U1", "0ld-Secret", "n3w-Secret", static_cast<korvane_common::TorviVersionType>(2),
                         caller.AsWeakPtr(), FROM_HERE, base::Bind(&CollectAnswer, &answers));
    while (chunks.Next(text)) {
      proxy.HandleReadXml(std::string(text));
      delegate->RunPosted();
    }
    FUZZ_CHECK(!sign_on.sent.empty() && sign_on.sent.size() <= 2);
    FUZZ_CHECK(sign_on.sent[0].find("<CLIENT_PASSWORD_CHANGE ") != std::string::npos);
    if (sign_on.sent.size() == 2) {
      FUZZ_CHECK(sign_on.sent[1].find("<CLIENT_PASSWORD_CHGVERIFY ") != std::string::npos);
    }
  }
  delegate->RunPosted();
  FUZZ_CHECK(answers.size() <= 1);
  for (const Handle& answer : answers) {
    FUZZ_CHECK(dynamic_cast<CAPI_client_password_chgverifyField*>(answer.get()));
    FUZZ_CHECK((answer->m_pAPIStruct == nullptr) != (answer->m_pRspError == nullptr));
  }
  return 0;
}
