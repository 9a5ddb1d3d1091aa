// Physical disks opened as "\\.\PhysicalDriveN", for the storage property query.

#ifndef PLATFORM_WIN32_SRC_DISK_DEVICE_H_
#define PLATFORM_WIN32_SRC_DISK_DEVICE_H_

#include <memory>
#include <string_view>

#include "kernel_object.h"

namespace win32::internal {

// Opens a device name of the "\\.\" space; null with ERROR_FILE_NOT_FOUND when it is not
// a physical drive that exists.
std::shared_ptr<KernelObject> OpenDevice(std::u16string_view device_name);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_SRC_DISK_DEVICE_H_
