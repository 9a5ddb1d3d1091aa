// Runs a test's body under one user-interface language, its texts loaded from that
// language's library, putting English back at the end.

#ifndef TORVI_COMMON_API_TESTS_UI_LANGUAGE_FOR_TESTING_H_
#define TORVI_COMMON_API_TESTS_UI_LANGUAGE_FOR_TESTING_H_

#include "config_store/config_data.h"
#include "config_store/res_mgr.h"

class UiLanguageForTesting {
 public:
  explicit UiLanguageForTesting(int language) {
    CConfigData::GetInstance()->SetLangue(language);
    CResMgr::GetInstance()->SwitchLang(language);
  }
  ~UiLanguageForTesting() {
    CConfigData::GetInstance()->SetLangue(0);
    CResMgr::GetInstance()->SwitchLang(0);
  }
  UiLanguageForTesting(const UiLanguageForTesting&) = delete;
  UiLanguageForTesting& operator=(const UiLanguageForTesting&) = delete;
};

#endif  // TORVI_COMMON_API_TESTS_UI_LANGUAGE_FOR_TESTING_H_
