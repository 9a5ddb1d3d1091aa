// CCPOptionInfoMediator: what links the client option position pane, its two views and the
// request object, and the rules by which replies are taken. Choosing a percentage or
// refreshing empties both views before the summary goes out; selecting an account empties
// the detail view before its trades go out. A summary is taken only while the pane shows its
// percentage, a detail only while the summary view has its account selected too (fractions
// within the double epsilon count as equal). The pointers are set by the pane once its views
// exist; the mediator owns only the request object. UI thread.

#ifndef TORVI_TORVI_MONITOR_INCLUDE_MONITOR_CP_OPTION_INFO_MEDIATOR_H_
#define TORVI_TORVI_MONITOR_INCLUDE_MONITOR_CP_OPTION_INFO_MEDIATOR_H_

#include <memory>
#include <vector>

#include "mfc/c_string.h"
#include "monitor/cp_option_mode.h"

class CCPOptionDetailView;
class CCPOptionInfoPane;
class CCPOptionSummaryView;

class CCPOptionInfoMediator {
 public:
  CCPOptionInfoMediator();
  ~CCPOptionInfoMediator();
  CCPOptionInfoMediator(const CCPOptionInfoMediator&) = delete;
  CCPOptionInfoMediator& operator=(const CCPOptionInfoMediator&) = delete;

  void SetPane(CCPOptionInfoPane* pane) { m_pPane = pane; }
  void SetSummaryView(CCPOptionSummaryView* view) { m_pSummaryView = view; }
  void SetDetailView(CCPOptionDetailView* view) { m_pDetailView = view; }

  void SetPercentageReplyHandler(CCPOptionMode::PercentageCallback callback);
  void SetSummaryReplyHandler(CCPOptionMode::SummaryCallback callback);
  void SetDetailReplyHandler(CCPOptionMode::DetailCallback callback);

  void RequestPercentageList();
  void OnPercentageChanged(double percentage);
  void OnAccountSelected(const CString& account);
  // Only with a percentage selected: both views emptied and the summary asked again.
  void Refresh();
  bool MatchesPercentage(double percentage) const;
  bool MatchesPercentageAndAccount(const CString& account, double percentage) const;

  // Only with both views: their headings in the current language, the detail columns fitted.
  void SetLang();
  void SetFont(int size);
  void OnCustomerSettingChange();
  void GetVistors(std::vector<void*>& visitors);

  CCPOptionMode& GetMode() { return *m_pRequest; }

 private:
  CCPOptionSummaryView* m_pSummaryView = nullptr;
  CCPOptionDetailView* m_pDetailView = nullptr;
  CCPOptionInfoPane* m_pPane = nullptr;
  std::unique_ptr<CCPOptionMode> m_pRequest;
};

#endif  // TORVI_TORVI_MONITOR_INCLUDE_MONITOR_CP_OPTION_INFO_MEDIATOR_H_
