// CPriceDepthMode: the model of the multi-symbol depth pane — the ordered symbols the user
// put on it, one depth row each, held twice in a row (the pane shows a symbol on two grid
// lines). It subscribes each symbol's depth push (the V2 feed for "NHK" symbols when the
// depth type setting is 1) so that the server sends it; the pane's update thread polls the
// depth cache and applies newer records here.
//
// Used from the UI thread, the pane's update thread and the symbol look-up's completion at
// once: every operation holds the list's lock, and rows are replaced, never changed, so a
// row a reader holds stays whole. The change callback runs outside the lock; without one an
// applied record only replaces the row.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_PRICE_DEPTH_MODE_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_PRICE_DEPTH_MODE_H_

#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "common_api/price_depth_data.h"
#include "torviapi/ccs.h"
#include "win32/types.h"

struct BasePushRespond;
struct SymbolName;
struct tagEXCHANGE_SYMBOLDETAILS_LIST_RSP;

class CPriceDepthMode {
 public:
  using Row = boost::shared_ptr<CPriceDepth_Data>;

  CPriceDepthMode() = default;
  CPriceDepthMode(const CPriceDepthMode&) = delete;
  CPriceDepthMode& operator=(const CPriceDepthMode&) = delete;
  ~CPriceDepthMode();

  // A symbol already listed changes nothing. The first two subscribe once the symbol's
  // record is known; the third at once (a null record adds nothing).
  void AddSymbol(const SymbolName& name);
  void AddSymbol(const std::string& code);
  void AddSymbol(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* record);
  int AlreadyExistSymbol(const char* code) const;
  // Unsubscribes the code whether or not it is listed.
  void RemoveSymbol(const std::string& code);
  // Unsubscribes every listed symbol in one key list per feed.
  void RemoveAllSymbol();
  void MoveItemUp(int entry);
  void MoveItemDown(int entry);
  int GetSize() const;
  // Throws std::out_of_range outside 0 to GetSize() - 1.
  Row GetAt(int entry) const;
  void FormatAllData();
  void UpdateByPriceDepth(const tagSYMBOL_PRICEDEPTH_RSP* record);
  void SetRtnSymbolPriceDepthCB(boost::function<void()> callback);
  void SetParentHwnd(HWND window) { parent_ = window; }

 private:
  // Appends an empty row for `code` twice; false when the code is listed.
  bool AppendRow(const CStringW& code, const SymbolName* name);
  int FindEntry(const CStringW& code) const;
  bool RegSymbolPriceDepth(void* record);
  void OnUpdateSymbolPriceDepth(const Row& row);
  void OnRtnSymbol_Price_Depth(const boost::shared_ptr<BasePushRespond>&, boost::function<void()>*) {}

  std::vector<Row> rows_;
  boost::function<void()> change_callback_;
  HWND parent_ = nullptr;
  mutable CCS lock_;
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_PRICE_DEPTH_MODE_H_
