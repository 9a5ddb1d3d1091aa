/*
 * Passes user choices and replies between the pane, the summary view, the detail view and the
 * request object. A new percentage leads to a summary request and a selected account to a detail
 * request, and the Matches methods let a view test a late reply against the present selection. The
 * request object is owned here, while the pane and the views are plain pointers set from outside
 * that may be null.
 */
#include "monitor/cp_option_info_mediator.h"

#include <memory>

#include "monitor/cp_option_data.h"
#include "monitor/cp_option_detail_view.h"
#include "monitor/cp_option_info_pane.h"
#include "monitor/cp_option_summary_view.h"

CCPOptionInfoMediator::CCPOptionInfoMediator() : m_pRequest(std::make_unique<CCPOptionMode>()) {}

CCPOptionInfoMediator::~CCPOptionInfoMediator() = default;

void CCPOptionInfoMediator::SetPercentageReplyHandler(CCPOptionMode::PercentageCallback callback) {
  m_pRequest->SetPercentageReplyHandler(std::move(callback));
}

void CCPOptionInfoMediator::SetSummaryReplyHandler(CCPOptionMode::SummaryCallback callback) {
  m_pRequest->SetSummaryReplyHandler(std::move(callback));
}

void CCPOptionInfoMediator::SetDetailReplyHandler(CCPOptionMode::DetailCallback callback) {
  m_pRequest->SetDetailReplyHandler(std::move(callback));
}

void CCPOptionInfoMediator::RequestPercentageList() { m_pRequest->RequestPercentageList(); }

// Both lists are emptied before the request goes out, because a reply with an error or without
// rows delivers nothing and would leave the old rows standing. Resetting the summary also forgets
// its account, so a detail reply still on its way for that account no longer matches.
void CCPOptionInfoMediator::OnPercentageChanged(double percentage) {
  if (m_pSummaryView != nullptr) m_pSummaryView->ResetList();
  if (m_pDetailView != nullptr) m_pDetailView->ResetList();
  m_pRequest->RequestCompanySymbolSummary(percentage);
}

void CCPOptionInfoMediator::OnAccountSelected(const CString& account) {
  if (m_pDetailView != nullptr) m_pDetailView->ResetList();
  const double percentage = m_pPane != nullptr ? m_pPane->GetSelectedPercentage() : 0;
  m_pRequest->RequestClientSymbolDetail(account, percentage);
}

// Takes the same path as a new choice, so the selected account and its detail rows go too. The
// selection is checked first because without one the percentage reads as 0, which looks like a
// real 0%.
void CCPOptionInfoMediator::Refresh() {
  if (m_pPane == nullptr || !m_pPane->HasPercentageSelected()) return;
  OnPercentageChanged(m_pPane->GetSelectedPercentage());
}

bool CCPOptionInfoMediator::MatchesPercentage(double percentage) const {
  return m_pPane != nullptr && SamePercentage(m_pPane->GetSelectedPercentage(), percentage);
}

// Both parts must agree, as the same account has different details under another percentage.
bool CCPOptionInfoMediator::MatchesPercentageAndAccount(const CString& account, double percentage) const {
  if (m_pPane == nullptr || m_pSummaryView == nullptr) return false;
  return MatchesPercentage(percentage) && m_pSummaryView->GetSelectedAccount() == account;
}

// Ignored until both views are set; the pane therefore applies language and font after linking
// them.
void CCPOptionInfoMediator::SetLang() {
  if (m_pSummaryView == nullptr || m_pDetailView == nullptr) return;
  m_pSummaryView->LoadColumnHeadings();
  m_pDetailView->LoadColumnHeadings();
}

void CCPOptionInfoMediator::SetFont(int size) {
  if (m_pSummaryView == nullptr || m_pDetailView == nullptr) return;
  m_pSummaryView->SetFont(size);
  m_pDetailView->SetFont(size);
}

void CCPOptionInfoMediator::OnCustomerSettingChange() {
  if (m_pDetailView != nullptr) m_pDetailView->OnCustomSettingChange();
  if (m_pSummaryView != nullptr) m_pSummaryView->OnCustomSettingChange();
}

void CCPOptionInfoMediator::GetVistors(std::vector<void*>& visitors) {
  visitors.push_back(m_pRequest.get());
  // The views' grid work too: a sort or a new list still queued when the pane closes must
  // not reach a view that is gone.
  if (m_pSummaryView != nullptr) m_pSummaryView->GetList().Close(visitors);
  if (m_pDetailView != nullptr) m_pDetailView->GetList().Close(visitors);
}
