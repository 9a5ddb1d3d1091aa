// CCountryCombo: the drop-down list of a country value of the client information tab (the
// shown associated client's nationality). It brings its own fixed list of country and
// territory names, added once whether it creates its window or is attached to one; the rest
// of the editing is CStaticCombo's. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_COUNTRY_COMBO_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_COUNTRY_COMBO_H_

#include "account/client_info/combo_static.h"

class CCountryCombo : public CStaticCombo {
  DECLARE_DYNAMIC(CCountryCombo)

 public:
  // How many names the list holds.
  static int GetNameCount();

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void PreSubclassWindow() override;
  DECLARE_MESSAGE_MAP()

 private:
  void AddNames();
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_COUNTRY_COMBO_H_
