// SetAsideWatch: how whoever can tell the person (the sign-on dialog, then the main frame)
// learns of a configuration file set aside, whenever the file is read. While a watch lives,
// its poke runs on the thread that set the file aside, after each file (and once as the watch
// starts, when files already wait): the owner posts itself a message and takes the files
// (config_store/set_aside_files.h) on its own thread. Of the watches alive, the newest is
// poked; when it ends, the one before it is again. Any thread.

#ifndef TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_SET_ASIDE_WATCH_H_
#define TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_SET_ASIDE_WATCH_H_

#include <functional>

namespace config_store {

class SetAsideWatch {
 public:
  explicit SetAsideWatch(std::function<void()> poke);
  SetAsideWatch(const SetAsideWatch&) = delete;
  SetAsideWatch& operator=(const SetAsideWatch&) = delete;
  ~SetAsideWatch();
};

}  // namespace config_store

#endif  // TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_SET_ASIDE_WATCH_H_
