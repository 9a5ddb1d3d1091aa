#include "testbroker/device_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "base/logging.h"
#include "markup/markup.h"

namespace testbroker {

namespace {

bool SameDevice(const SeedDevice& a, const SeedDevice& b) {
  return a.registration_id == b.registration_id && a.uuid == b.uuid;
}

// Writes `text` to `path` and makes it reach the disk; false with `error` when it cannot.
bool WriteWhole(const std::string& path, const std::string& text, std::string* error) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    *error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t step = write(fd, text.data() + written, text.size() - written);
    if (step < 0 && errno == EINTR) continue;
    if (step <= 0) {
      *error = "cannot write " + path + ": " + std::strerror(errno);
      close(fd);
      return false;
    }
    written += static_cast<std::size_t>(step);
  }
  if (fsync(fd) != 0 || close(fd) != 0) {
    *error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace

std::string DeviceFilePath(const std::string& state_folder) { return state_folder + "/devices.xml"; }

bool LoadDeviceFile(const std::string& path, SeedData* seed, std::string* error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    if (errno == ENOENT) return true;
    *error = "cannot read the device file " + path + ": " + std::strerror(errno);
    return false;
  }
  std::ostringstream text;
  text << file.rdbuf();
  CMarkup xml;
  if (!xml.SetDoc(text.str()) || !xml.FindElem("DEVICES")) {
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
  const std::string temporary = path + ".new";
  if (!WriteWhole(temporary, xml.GetDoc(), error)) {
    std::remove(temporary.c_str());
    return false;
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    *error = "cannot replace " + path + ": " + std::strerror(errno);
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace testbroker
