// The trade session's receive path end to end, as the server's bytes reach it: the first
// byte of the input puts the session into a state (and says whether an earlier connection
// had logged on, whether the device registers, and what the user answers), the rest is cut
// into reads (fuzz::Chunks) that go through the frame decoder, ProcessXml, the logon
// conversation's dispatch with its handlers and server errors, the heartbeat replies and
// the single-sign-on answers. The device's credentials are stored, so that a verification
// reaches the challenge; each step handed to the user is answered after the read, as the
// sign-on dialog answers it. The delegate checks what the session promises it.
#include <string>
#include <vector>

#include "authentication_client_session_for_testing.h"
#include "fuzz_support.h"
#include "korvane/crypt_decrypt.h"
#include "korvane/session_configuration.h"
#include "markup/markup.h"
#include "session_timings_for_fuzzing.h"
#include "win32/machine_identity.h"

namespace {

using korvane::net::AuthenticationClientSession;
using korvane::net::AuthenticationClientSessionForTesting;
using korvane::net::Error;
using State = AuthenticationClientSessionForTesting::State;

constexpr char kLogin[] = "trader01";

// The states a read may find the session in, logging on more often than the others.
constexpr State kStates[] = {
    State::STATE_CONNECTING, State::STATE_LOGGING_ON,    State::STATE_LOGGED_ON,  State::STATE_LOGGING_ON,
    State::STATE_CLOSED,     State::STATE_CLOSE_PENDING, State::STATE_LOGGING_ON, State::STATE_LOGGING_ON,
};
// What the user answers a step with: an SMS or security code, a new PIN, an account.
const char* const kUserAnswers[] = {"123456", "N3w-Pin-42", "A2", ""};

bool IsAnswerElement(const std::string& xml) {
  CMarkup answer;
  if (!answer.SetDoc(xml) || !answer.FindElem()) return false;
  const std::string tag = answer.GetTagName();
  return tag == "ANSWER" || tag == "ANSWERS";
}

class CheckingDelegate : public AuthenticationClientSession::Delegate {
 public:
  void HandleLogon(Error code, const std::string& session_code, const std::string& xml) override {
    if (static_cast<int>(code) == AuthenticationClientSession::LOGON_STEP_USER ||
        static_cast<int>(code) == AuthenticationClientSession::LOGON_STEP_SECURITY_CODE) {
      // The user step reads the answer element it is handed.
      FUZZ_CHECK(IsAnswerElement(xml));
      steps.push_back(xml);
      return;
    }
    if (code == korvane::net::OK) {
      CMarkup reply;
      FUZZ_CHECK(reply.SetDoc(xml));
      return;
    }
    FUZZ_CHECK(code < 0);
    FUZZ_CHECK(session_code.empty());
  }
  void HandleSend(unsigned int) override { FUZZ_CHECK(!"HandleSend is never called"); }
  void HandleReadStream(unsigned int, const char*, unsigned int) override {}
  void HandleReadXml(const std::string& xml) override {
    CMarkup document;
    FUZZ_CHECK(document.SetDoc(xml));
  }
  void HandleError(Error code) override { FUZZ_CHECK(code == korvane::net::ERR_CONNECTION_FAILED); }
  void HandleDisconnect(Error) override {}

  // The steps handed to the user since the last answers; the decode thread's.
  std::vector<std::string> steps;
};

// Once per process: the scratch folders, a fake network adapter for the client UID, the
// stored device credentials, sessions that start no heartbeat, and no certificate store
// read at every session's construction.
void SetUpProcess() {
  const std::filesystem::path machine = fuzz::FreshFolder("machine");
  const std::filesystem::path adapter = machine / "sys/class/net/eth0";
  std::filesystem::create_directories(adapter / "device");
  fuzz::WriteFile(adapter / "address", "02:1a:2b:3c:4d:5e\n");
  fuzz::WriteFile(adapter / "ifindex", "2\n");
  win32::SetMachineSourcesRootForTesting(machine.string());
  const std::filesystem::path certificates = fuzz::FreshFolder("certificates");
  fuzz::WriteFile(certificates / "none.pem", "");
  setenv("SSL_CERT_FILE", (certificates / "none.pem").c_str(), 1);
  setenv("SSL_CERT_DIR", certificates.c_str(), 1);
  fuzz::UseSessionTimingsThatNeverFire();

  CCryptDecrypt crypt;
  BYTE* public_key = nullptr;
  BYTE* private_key = nullptr;
  DWORD public_length = 0;
  DWORD private_length = 0;
  std::string private_text;
  FUZZ_CHECK(crypt.GenerateKeys(&public_key, &public_length, &private_key, &private_length));
  FUZZ_CHECK(crypt.ConvertPrivateKey(private_key, private_length, &private_text));
  delete[] public_key;
  delete[] private_key;
  crypt.WriteValueToRegistry(kLogin, "ClientCode", "C-0001");
  crypt.WriteValueToRegistry(kLogin, "RegistrationID", "REG-778899");
  crypt.WriteValueToRegistry(kLogin, "TorviKey", private_text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  fuzz::ScratchFolder();
  static const bool set_up = (SetUpProcess(), true);
  (void)set_up;
  if (size < 1) return 0;
  const std::uint8_t choice = data[0];

  korvane::net::SessionConfiguration configuration;
  configuration.SetLogonType(korvane::net::SessionConfiguration::LOGON_TYPE_CLIENT);
  configuration.SetFileVersion("5.1.0");
  configuration.SetBuildNumber("77");
  CheckingDelegate delegate;
  AuthenticationClientSessionForTesting session(&configuration, &delegate);
  AuthenticationClientSessionForTesting::BoundValues values;
  values.host = "127.0.0.1";
  values.port = "17001";
  values.login_id = kLogin;
  values.password = "Secret-Passw0rd!";
  values.registration = (choice & 0x10) != 0;
  values.id_number = "A1234567";
  values.mobile_country_code = "852";
  values.mobile_number = "91234567";
  session.Enter(kStates[choice & 7], (choice & 0x08) != 0, values);
  const std::string answer = kUserAnswers[(choice >> 5) & 3];

  fuzz::Chunks chunks(data + 1, size - 1);
  std::string_view chunk;
  while (chunks.Next(chunk)) {
    session.Receive(chunk.data(), static_cast<std::uint32_t>(chunk.size()));
    std::vector<std::string> steps;
    steps.swap(delegate.steps);
    for (const std::string& step : steps) session.AnswerStep(step.c_str(), answer);
  }
  return 0;
}
