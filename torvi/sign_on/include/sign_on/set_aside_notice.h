// The notice of the configuration files set aside (config_store/set_aside_files.h): one
// warning box owned by `owner` names every file taken, with the name it was kept as, in the
// user's language. The sign-on dialog tells it while it is open, and the main frame after
// it, each time it is poked (config_store/set_aside_watch.h). On the UI thread.

#ifndef TORVI_SIGN_ON_INCLUDE_SIGN_ON_SET_ASIDE_NOTICE_H_
#define TORVI_SIGN_ON_INCLUDE_SIGN_ON_SET_ASIDE_NOTICE_H_

class CWnd;

namespace sign_on {

// Takes the files set aside since the last telling and shows the box; nothing when there
// are none.
void TellSetAsideFiles(CWnd* owner);

}  // namespace sign_on

#endif  // TORVI_SIGN_ON_INCLUDE_SIGN_ON_SET_ASIDE_NOTICE_H_
