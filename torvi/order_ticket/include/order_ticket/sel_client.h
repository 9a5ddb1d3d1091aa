// CSelClient: the modal client picker (template 2002) behind SelectClientNo. A virtual list
// shows every account the data cache knows (ID, English name, Chinese name, short key), read
// row by row as the list draws them; choosing a row puts its account into the account box,
// which the user may also type into. OK with an empty box says so and stays open.
//
//   int anchor[2] = {x, y};   // screen point for the dialog's bottom-right corner
//   CSelClient picker(parent, anchor);
//   if (picker.DoModal() == IDOK) use(picker.GetAccount(), picker.GetEnglishName());
//
// The dialog's bottom-right corner goes to the anchor, but it never moves up or left of
// where its template put it. It stays on top and drags by any free spot. On the UI thread.

#ifndef TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_SEL_CLIENT_H_
#define TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_SEL_CLIENT_H_

#include "mfc/c_string.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"
#include "ui/grid/grid_torvi_list.h"

class CSelClient : public CDialog {
  DECLARE_DYNAMIC(CSelClient)

 public:
  // `anchor` points to x and y, screen coordinates; null places the dialog as its template
  // does.
  CSelClient(CWnd* parent, const int* anchor);
  ~CSelClient() override;

  const CString& GetAccount() const { return m_strAccount; }
  const CString& GetEnglishName() const { return m_strEnglishName; }
  void SetTitle(const CString& title) { m_strTitle = title; }
  CGridTorviList& GetList() { return m_listClients; }

  // The text of a cell of the account list: empty outside it.
  static CString CellText(int row, int column);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
  void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
  void OnLButtonDown(UINT nFlags, CPoint point);

  DECLARE_MESSAGE_MAP()

 private:
  void MoveToAnchor();

  int m_nAnchorX = 0;
  int m_nAnchorY = 0;
  bool m_bAnchored = false;
  CString m_strTitle;
  CString m_strAccount;
  CString m_strEnglishName;
  CFont m_fontTitle;
  CGridTorviList m_listClients;
};

#endif  // TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_SEL_CLIENT_H_
