// CViratualGrid: a grid list whose cell texts a callback supplies while the list view asks
// for them. The owner routes its LVN_GETDISPINFO to OnLvnGetdispinfoListCtrl; texts are cut
// to 254 characters. Without that routing the grid's own display handling applies. UI
// thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_VIRATUAL_GRID_H_
#define TORVI_UI_INCLUDE_UI_GRID_VIRATUAL_GRID_H_

#include <boost/function.hpp>

#include "ui/grid/grid_list_ctrl_ex.h"

class CViratualGrid : public CGridListCtrlEx {
  DECLARE_DYNAMIC(CViratualGrid)

 public:
  // (row, column) -> the cell's text, valid until the next call.
  void SetValueCallBack(boost::function<LPCWSTR(int, int)> callback) { m_ValueCallback = callback; }
  // Answers a text request from the callback; an empty callback throws
  // boost::bad_function_call.
  void OnLvnGetdispinfoListCtrl(NMHDR* pNMHDR, LRESULT* pResult);

 private:
  boost::function<LPCWSTR(int, int)> m_ValueCallback;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_VIRATUAL_GRID_H_
