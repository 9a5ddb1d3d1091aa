#include "alert_core_for_testing.h"

#include "torviapi/error_rsp.h"

namespace price_alarm_testing {

bool AlertCoreForTesting::Answer(size_t index, _ReferenceNoType* reply) {
  const Handle& handle = sent.at(index);
  handle->SetAPIStructPtr(reply);
  boost::function<void()> closure;
  handle->m_fnCallback(handle, &closure);
  if (!closure) return false;
  closure();
  return true;
}

int AlertCoreForTesting::AskUser(int heading, int message, const CString& suffix, bool confirm) {
  std::string text = std::to_string(heading) + "/" + std::to_string(message) + (suffix.IsEmpty() ? "" : " ");
  for (int i = 0; i < suffix.GetLength(); ++i) text += static_cast<char>(suffix[i]);
  asked.push_back(text + (confirm ? " confirm" : " ok"));
  return answer;
}

bool AlertCoreForTesting::Fail(size_t index, int error) {
  const Handle& handle = sent.at(index);
  auto* record = new error_rsp;
  record->ErrNo = error;
  handle->SetRspErrorPtr(record);
  boost::function<void()> closure;
  handle->m_fnCallback(handle, &closure);
  if (!closure) return false;
  closure();
  return true;
}

AlertSoundForTesting::AlertSoundForTesting(bool enabled) {
  const std::filesystem::path file = std::filesystem::path(folder_.path()) / "alert.wav";
  std::ofstream(file, std::ios::binary) << "RIFF";
  CConfigData* config = CConfigData::GetInstance();
  config->SetEnableAlertPriceSound(enabled ? 1 : 0);
  config->SetAlertPriceSoundPath(CString(win32::ToWindowsPath(file.string())));
  win32::SetSoundSinkForTesting(this);
}

AlertSoundForTesting::~AlertSoundForTesting() {
  win32::SetSoundSinkForTesting(nullptr);
  CConfigData::GetInstance()->SetEnableAlertPriceSound(0);
}

bool AlertSoundForTesting::Play(const win32::SoundRequest&) {
  std::lock_guard<std::mutex> hold(lock_);
  ++played_;
  return true;
}

int AlertSoundForTesting::played() const {
  std::lock_guard<std::mutex> hold(lock_);
  return played_;
}

}  // namespace price_alarm_testing
