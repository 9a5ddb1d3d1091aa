// COptionPriceView: the view of one option chain tab, a form of one row (template 6070: the
// tree button, the class code, the expiry dates, the at-the-money box, the order settings,
// the quote request and the contract size) above the tab's splitter frame (the class tree
// and the chain). The tab's document drives it through IOptionPriceViewRole. It runs the
// tab's price poll (COptionPricePoll) from its first initial update until its window goes.
//
// COptionTreeToggle joins the view, its frame and the tree, so that the tree button and the
// chain's menu keep the view's flag, the button and the frame's tree column in step.
//
// UI thread, but for the poll's own loop.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTION_PRICE_VIEW_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTION_PRICE_VIEW_H_

#include <atomic>
#include <memory>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "buttonst/button_st.h"
#include "mfc/c_string.h"
#include "mfc/common_controls.h"
#include "mfc/controls.h"
#include "oxedit/ox_numeric_edit.h"
#include "quoteboard/option_chain_roles.h"
#include "shared_controls/search_account_edit.h"
#include "ui/panes/base_views.h"

class CAPITrait;
class COptionPriceDocument;
class COptionPriceFrame;
class COptionPricePoll;
class COptionPriceView;
class COptionTreeView;

// Asks the view to lay its frame out below the form.
inline constexpr UINT WM_OPTION_LAYOUT_FRAME = WM_USER + 0xD2;

class COptionTreeToggle : public IOptionTreeToggle {
 public:
  void Set(COptionPriceView* view, COptionPriceFrame* frame) {
    m_pView = view;
    m_pFrame = frame;
  }
  void SetTreeView(COptionTreeView* tree) { m_pTree = tree; }
  COptionTreeView* GetTreeView() const { return m_pTree; }

  bool IsTreeShown() override;
  // The view's button and flag, then the frame's tree column.
  void ShowTree(bool show) override;

 private:
  COptionPriceView* m_pView = nullptr;
  COptionPriceFrame* m_pFrame = nullptr;
  COptionTreeView* m_pTree = nullptr;
};

class COptionPriceView : public CBaseFormView, public IOptionPriceViewRole {
  DECLARE_DYNCREATE(COptionPriceView)

 public:
  enum { IDD = 6070 };
  // Timer 1 ends the wait for the underlying; timer 2 only stops.
  static constexpr UINT kUnderlyingTimer = 1;
  static constexpr UINT kSpareTimer = 2;

  COptionPriceView();
  ~COptionPriceView() override;

  COptionPriceDocument* GetOptionDocument() const;
  // The embedded frame; null before Create and after the window went.
  COptionPriceFrame* GetFrame() const;
  // The tab's price poll; null before the first initial update.
  COptionPricePoll* GetPoll() const { return m_pPoll.get(); }
  COptionTreeToggle& GetTreeToggle() { return m_TreeToggle; }
  bool IsTreeShown() const { return m_bTreeShown; }
  // Sets the tree button's state and inverts the flag; callers pass !IsTreeShown().
  void ToggleTreeFlag(bool show);

  // Fills the date list with `dates` of `item` when the class changed or the list is empty
  // (only the dates the account's privileges open), then selects `date` (the first date,
  // or nothing when the list was kept, for an empty one).
  void FillDates(const MarketClassCache::ClassItem* item, const std::vector<CString>& dates, const CString& date);
  void SetSymbolText(const CString& text, bool focus);
  // The date list's texts after "--select--", in order.
  std::vector<CString> GetDateTexts() const;
  CString GetSelectedDateText() const;
  const CString& GetContractSizeText() const { return m_strContractSize; }

  // IOptionPriceViewRole
  void ResetPriceStamps() override;
  CString GetAccountText() override;
  void SetAccountText(const std::string& account) override;
  void ResetQtyToMin() override;
  unsigned GetQty() override;
  bool IsConfirmOn() override;
  bool IsTPlusOne() override;
  void SetClassItem(const MarketClassCache::ClassItem* item, const std::vector<CString>& dates,
                    const CString& date) override {
    FillDates(item, dates, date);
  }
  void SetClassText(const CString& text, int mode) override { SetSymbolText(text, mode != 0); }
  bool IsAtmChecked() override;
  void SetAtmChecked(bool checked) override;
  void StartUnderlyingWait(UINT elapse_ms) override;
  // Ends a running wait for the underlying now, as its timer would; false when none runs.
  bool EndUnderlyingWaitForTesting();
  void ShowContractSize(const CString& text) override;
  void ShowOptionTypeSelector(int show, BYTE reset) override;
  void SaveState(CSettingsStore& store) override;
  void LoadState(CSettingsStore& store) override;

  void OnCustomerSettingChange() override;
  void SetLang(int language) override;

  // How the quote request is sent (default: queued to the API); tests set their own.
  void SetRequestSender(boost::function<void(const boost::shared_ptr<CAPITrait>&)> sender) {
    m_fnSend = std::move(sender);
  }

  BOOL Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
              UINT nID, CCreateContext* pContext = nullptr) override;
  void OnInitialUpdate() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

  void OnDestroy();
  void OnSize(UINT nType, int cx, int cy);
  void OnTimer(UINT_PTR nIDEvent);
  LRESULT LayoutFrame(WPARAM wParam, LPARAM lParam);
  void OnTreeButton();
  void OnDateChange();
  void OnAtmClicked();
  void OnQuoteRequest();
  void OnConfirmNo();
  void OnQtySpin(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

 private:
  void UpdateConfirmRadios();
  void RunDateSelection();
  void SelectDate(const CString& date, int fallback);
  static void OnQuoteRequestReply(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);

  HWND m_hFrame = nullptr;
  COptionTreeToggle m_TreeToggle;
  bool m_bTreeShown = false;
  bool m_bInitialized = false;
  // Timer 1 runs.
  bool m_bUnderlyingWait = false;
  CButtonST m_TreeButton;
  CComboBox m_DateList;
  CComboBox m_TypeList;
  int m_nTypeSelection = -1;
  int m_nAtm = 1;
  CSearchAccountEdit m_AccountEdit;
  CString m_strAccount;
  COXNumericEdit m_QtyEdit;
  int m_nQty = 1;
  CSpinButtonCtrl m_QtySpin;
  int m_nConfirmChoice = 0;
  int m_nTPlusOneChoice = 0;
  CString m_strContractSize = u"0";
  // The class whose dates the list holds.
  std::string m_strListedClass;
  std::unique_ptr<COptionPricePoll> m_pPoll;
  boost::function<void(const boost::shared_ptr<CAPITrait>&)> m_fnSend;
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTION_PRICE_VIEW_H_
