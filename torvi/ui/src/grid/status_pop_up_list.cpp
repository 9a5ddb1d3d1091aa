/*
 * Answers the list's drag-start notification with a zero result and nothing else.
 */
#include "ui/grid/status_pop_up_list.h"

IMPLEMENT_DYNAMIC(CStatusPopUpList, CListCtrl)

BEGIN_MESSAGE_MAP(CStatusPopUpList, CGridTorviList)
  ON_NOTIFY_REFLECT_EX(LVN_BEGINDRAG, &CStatusPopUpList::OnBeginDrag)
END_MESSAGE_MAP()

BOOL CStatusPopUpList::OnBeginDrag(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  *pResult = 0;
  // FALSE lets the parent window handle the notification too.
  return FALSE;
}
