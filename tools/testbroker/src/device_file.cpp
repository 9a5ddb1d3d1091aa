#include "testbroker/device_file.h"

#include <algorithm>

#include "base/logging.h"
#include "markup/markup.h"
#include "testbroker/state_file.h"

namespace testbroker {

namespace {

bool SameDevice(const SeedDevice& a, const SeedDevice& b) {
  return a.registration_id == b.registration_id && a.uuid == b.uuid;
}

}  // namespace

std::string DeviceFilePath(const std::string& state_folder) { return state_folder + "/devices.xml"; }

bool LoadDeviceFile(const std::string& path, SeedData* seed, std::string* error) {
  std::string text;
  if (!ReadStateFile(path, &text, error)) return error->empty();
  CMarkup xml;
  if (!xml.SetDoc(text) || !xml.FindElem("DEVICES")) {
    *error = path + " is not a device list";
    return false;
  }
  xml.IntoElem();
  while (xml.FindElem("DEVICE")) {
    const std::string logon_id = xml.GetAttrib("LogonID");
    SeedDevice device{xml.GetAttrib("RegistrationID"), xml.GetAttrib("UUID"), xml.GetAttrib("PublicKey"),
                      xml.GetAttrib("Login")};
    if (device.registration_id.empty() || device.uuid.empty() || device.public_key.empty()) {
      *error = path + ": a device of " + logon_id + " lacks its registration ID, UUID or key";
      return false;
    }
    SeedUser* user = seed->FindUser(logon_id);
    if (user == nullptr) {
      LOG(WARNING) << path << ": the device " << device.registration_id << " of the unknown login " << logon_id
                   << " is skipped";
      continue;
    }
    const auto known = [&device](const SeedDevice& held) { return SameDevice(held, device); };
    if (std::none_of(user->devices.begin(), user->devices.end(), known)) user->devices.push_back(device);
  }
  return true;
}

bool WriteDeviceFile(const std::string& path, const SeedData& seed, std::string* error) {
  CMarkup xml;
  xml.SetDoc("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  xml.AddElem("DEVICES");
  xml.IntoElem();
  for (const SeedUser& user : seed.users) {
    for (const SeedDevice& device : user.devices) {
      xml.AddElem("DEVICE");
      xml.SetAttrib("LogonID", user.logon_id);
      if (!device.login.empty()) xml.SetAttrib("Login", device.login);
      xml.SetAttrib("RegistrationID", device.registration_id);
      xml.SetAttrib("UUID", device.uuid);
      xml.SetAttrib("PublicKey", device.public_key);
    }
  }
  xml.OutOfElem();
  return ReplaceStateFile(path, xml.GetDoc(), error);
}

}  // namespace testbroker
