// The devices registered while a broker ran, kept in its state folder (BrokerOptions::
// state_folder) as "devices.xml", so that a broker started later knows them too:
//
//   <DEVICES><DEVICE LogonID="trader02" Login="TRADER02" RegistrationID="..." UUID="..."
//                    PublicKey="..."/>...</DEVICES>
//
// LogonID names the seed's user; Login is the spelling the device registered with. The file
// is written whole after each registration, into a temporary file renamed over the old one,
// so that a broker stopped at any moment leaves the old list or the new one.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_DEVICE_FILE_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_DEVICE_FILE_H_

#include <string>

#include "testbroker/seed_data.h"

namespace testbroker {

// The file in `state_folder`.
std::string DeviceFilePath(const std::string& state_folder);

// Adds the devices of the file at `path` to their users in `seed`, those the seed holds
// already left as they are. A missing file holds none. False with `error` for a file that
// cannot be read or is not such a list; a device of a login the seed does not know is
// skipped (and logged).
bool LoadDeviceFile(const std::string& path, SeedData* seed, std::string* error);

// Writes every device of `seed`'s users to `path`; false with `error` when it cannot, the
// file then as it was.
bool WriteDeviceFile(const std::string& path, const SeedData& seed, std::string* error);

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_DEVICE_FILE_H_
