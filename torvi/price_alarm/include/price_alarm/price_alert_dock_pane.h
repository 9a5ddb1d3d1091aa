// CPriceAlertDockPane: the price alert pane. Its up list shows the running and stopped
// alerts of the signed-on account and, last, the new-alert row in which the user enters an
// alert; its down list shows the finished alerts that the Done, Cancelled and Deleted boxes
// let through. Both lists are owner-data lists over the row sets of the pane's core
// (price_alert_core.h), which holds the requests, subscriptions, firing and entry; the pane
// adds the windows: the lists and their cells, the menus, the questions, the symbol
// selector and the pop-ups of fired alerts (alert_price_message_box.h).
//
// The host creates it from its run-time class with no parent and the ribbon command as
// control ID, asks IsHaveRunningItem before it closes the pane or the program, and calls
// StopAllRunningItem when it closes without asking. The pane is the visitor of all its
// requests and subscriptions (GetVistors), so the safe-close chain ends them; it deletes
// itself once its window is gone (CRCPaneDialog). UI thread.

#ifndef TORVI_PRICE_ALARM_INCLUDE_PRICE_ALARM_PRICE_ALERT_DOCK_PANE_H_
#define TORVI_PRICE_ALARM_INCLUDE_PRICE_ALARM_PRICE_ALERT_DOCK_PANE_H_

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "price_alarm/price_alert_core.h"
#include "ui/grid/grid_torvi_list.h"
#include "ui/panes/popup_frames.h"
#include "ui/panes/rc_pane_dialog.h"

class CAlertPriceMessageBox;
class CGridListCtrlEx;
class CPriceAlertCGridColumnTraitComboEx;
struct NMHDR;

class CPriceAlertDockPane : public CRCPaneDialog, public CPriceAlertCore {
  DECLARE_SERIAL(CPriceAlertDockPane)

 public:
  using OpenPopup = std::pair<CAlertPriceMessageBox*, CToolAlertData>;

  CPriceAlertDockPane() : CPriceAlertDockPane(nullptr) {}
  explicit CPriceAlertDockPane(CWnd* parent);
  ~CPriceAlertDockPane() override;

  UINT GetDlgTemplateID() const override;
  void GetVistors(std::vector<void*>& visitors) override;
  void SetLang(int language) override;
  void SetFont(int size) override;
  using CRCPaneDialog::SetFont;

  // 1 when the user keeps the pane open because alerts are running: each running alert
  // asks, and OK ends the walk at once. 0 when none runs, or every question went
  // unanswered.
  int IsHaveRunningItem();
  using CPriceAlertCore::StopAllRunningItem;

  void RefreshAlertUpList() { CPriceAlertCore::RefreshAlertUpList(); }
  void RefreshAlertDownList() { CPriceAlertCore::RefreshAlertDownList(); }
  // Fits both lists' columns when either list waits for its rows.
  void FitColumnwidth();
  void SetIsRefreshOnlyCurrent(int on) { m_nRefreshOnlyCurrent = on; }
  int IsRefreshOnlyCurrent() const { return m_nRefreshOnlyCurrent; }
  int IsAddRow(int row) const { return IsLastUpListOrder(row); }
  int VerityAlertUpListRow(int row) const;
  void MoveControlPosition(UINT id, int top);

  // The symbol cell of the new-alert row: the symbol selector, then the symbol it gave.
  void HandleClickSymbolCell(CGridListCtrlEx& list, int row);
  // A symbol typed or chosen for the new-alert row, checked with the symbol database.
  void ChangePriceAlertListSymbolEdit(int row, const CString& text);
  void ClickPriceAlertDownListAddButton(int /*row*/) {}
  void ShowPriceAlertUpListContextMenu();
  void OnNMRListUpClickList(NMHDR* notify, LRESULT* result);
  void OnNMRListDownClickList(NMHDR* notify, LRESULT* result);
  void OnListUpMenuItem(UINT id) { CPriceAlertCore::OnListUpMenuItem(id); }
  void OnListDownMenuItem() { CPriceAlertCore::OnListDownMenuItem(); }

  // The pop-ups of fired alerts.
  void CreateMessageBox(CToolAlertData& record);
  // Takes the first open box of an identical alert off the list.
  void DeletedItemMsgDlgVec(CToolAlertData record);
  // Takes that box off the list: its window is going. Boxes of identical alerts are told
  // apart by the box.
  void ForgetMessageBox(CAlertPriceMessageBox* box);
  const std::vector<OpenPopup>& GetOpenPopups() const { return m_Popups; }

  // The cell text of a list's row (Algorithms of the lists).
  CString GetUpListText(int row, int column) const;
  CString GetDownListText(int row, int column) const;

  CGridTorviList& GetUpList() { return m_UpList; }
  CGridTorviList& GetDownList() { return m_DownList; }
  CPriceAlertCGridColumnTraitComboEx& GetSideCombo() { return *m_pSideCombo; }
  CPriceAlertCGridColumnTraitComboEx& GetActionCombo() { return *m_pActionCombo; }
  CPriceAlertCGridColumnTraitComboEx& GetStatusCombo() { return *m_pStatusCombo; }

  void OnBnClickedCheckDone();
  void OnBnClickedCheckCancel() { OnBnClickedCheckDone(); }
  void OnBnClickedCheckDelete() { OnBnClickedCheckDone(); }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnSize(UINT nType, int cx, int cy);
  void OnClose();
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  void OnLvnGetdispinfoUpList(NMHDR* notify, LRESULT* result);
  void OnLvnGetdispinfoDownList(NMHDR* notify, LRESULT* result);
  // 25019 and 25020 act on the selected row, 25021 and 25022 on all.
  void OnListUpMenuCommand(UINT id);

  // The core's window hooks.
  void* Visitor() override;
  void ClearLists() override;
  void ShowUpRows() override;
  void ShowDownRows() override;
  void CreateMessageBox(const CToolAlertData& record) override;
  int AskUser(int heading, int message, const CString& suffix, bool confirm) override;
  void RefuseEntry(int message) override;

  DECLARE_MESSAGE_MAP()

 private:
  void InitPriceAlertUpList();
  void InitPriceAlertDownList();
  void InitList(CGridTorviList& list, bool up);
  void LoadComboMaps();
  void LoadHeadings(CGridTorviList& list, UINT id);
  // What the up list's column widths depend on between two rebuilds of its rows.
  struct UpListShape {
    int builds = -1;
    int rows = 0;
    int widest_price = 0;
    bool operator==(const UpListShape& other) const {
      return builds == other.builds && rows == other.rows && widest_price == other.widest_price;
    }
  };
  UpListShape CurrentUpListShape() const;

  // The up list's combos, the pane's until the list takes them.
  std::array<std::unique_ptr<CPriceAlertCGridColumnTraitComboEx>, 3> m_OwnedCombos;
  CPriceAlertCGridColumnTraitComboEx* m_pSideCombo;
  CPriceAlertCGridColumnTraitComboEx* m_pActionCombo;
  CPriceAlertCGridColumnTraitComboEx* m_pStatusCombo;
  CGridTorviList m_UpList;
  CGridTorviList m_DownList;
  int m_nDone = 1;
  int m_nCancelled = 1;
  int m_nDeleted = 0;
  int m_nRefreshOnlyCurrent = 0;
  std::vector<OpenPopup> m_Popups;
  UpListShape m_FittedUpList;
};

// The frame the pane floats in: a caption with the system menu, sizing border and the
// minimise and maximise boxes; a close asks the pane about its running alerts first and is
// refused while the user keeps them.
class CAlertPricePopupPaneCaptionFrameWnd : public CPopupPaneCaptionFrameWnd {
  DECLARE_SERIAL(CAlertPricePopupPaneCaptionFrameWnd)

 public:
  CAlertPricePopupPaneCaptionFrameWnd() = default;
  ~CAlertPricePopupPaneCaptionFrameWnd() override = default;

 protected:
  DWORD GetAddedStyle() const override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

#endif  // TORVI_PRICE_ALARM_INCLUDE_PRICE_ALARM_PRICE_ALERT_DOCK_PANE_H_
