// COptionPriceDocument: the framework document behind one option chain window (one option
// class, one expiry month or date, one market). It owns the chain's OptionsPriceModel and
// makes a new one whenever the chain changes, pairs the model's calls and puts into rows by
// strike text, follows the positions of the chosen account, keeps the window title, and
// saves and restores the chain. Its views (option_chain_roles.h) call it and are called
// back; it never paints.
//
// Threads: the operations on the UI thread. The model's callbacks come from the UI, API,
// data-feed and polling threads: rows are changed only under the rows lock, which comes
// after the model's own locks; what touches a view from another thread is posted to the UI
// thread (bound to the document's life), and the list view's redraw request is the one call
// any thread makes. RowAt and GetRowPair hand out copies.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTION_PRICE_DOCUMENT_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTION_PRICE_DOCUMENT_H_

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/signals2/connection.hpp>
#include <boost/tuple/tuple.hpp>

#include "common_api/market_class_cache.h"
#include "mfc/c_string.h"
#include "mfc/document.h"
#include "quoteboard/option_price.h"
#include "win32/treeview.h"

class CSettingsStore;
class IOptionChainFrame;
class IOptionListViewRole;
class IOptionPriceViewRole;
class IOptionTreeViewRole;
class OptionsPriceModel;
class SymbolDetailProvider;
class SymbolPositionSummary;
struct BasePushRespond;

// A chain row: the strike text, the call and the put (either may be empty).
using OptionChainPair = boost::tuple<std::string, boost::shared_ptr<OptionPrice>, boost::shared_ptr<OptionPrice>>;

class COptionPriceDocument : public CDocument {
  DECLARE_DYNCREATE(COptionPriceDocument)

 public:
  using Poster = boost::function<void(boost::function<void()>)>;
  using ModelMaker = boost::function<boost::shared_ptr<OptionsPriceModel>(void* visitor)>;

  COptionPriceDocument();
  ~COptionPriceDocument() override;

  void SelectClass(const MarketClassCache::ClassItem* item, const CString& title);
  void SelectBySymbolText(CString& text);
  BOOL ChangeDate(const CString& text, bool atm, bool* changed, bool force);
  void Reload(const std::string& market, const std::string& symbol_class, const std::string& date,
              const std::string& class_flags);
  void CloseModel();
  void RefreshModel();
  void RenewStat();
  void ResetList();

  // A copy of the row; an empty row for an index out of range.
  OptionChainPair RowAt(int index) const;
  // Clones of a row that holds both a call and a put; `pair` unchanged otherwise.
  void GetRowPair(int index, boost::shared_ptr<OptionChainPair>* pair) const;
  int GetRowCount() const;
  // Every row, copied under the rows lock.
  std::vector<OptionChainPair> CopyRows() const;
  CString GetPositionText(const std::string& symbol) const;

  void SetAccount(const std::string& account);
  const std::string& GetAccount() const { return m_strAccount; }
  void SetPollingEnabled(bool enabled);
  bool IsPollingEnabled() const;
  void SetFrame(IOptionChainFrame* frame) { m_pFrame = frame; }

  void OpenOrder(const std::string& symbol, double price, int decimals, int side);
  void OpenOrderDialog(const std::string& symbol, double price);
  void FillDates(const MarketClassCache::ClassItem* item, std::vector<CString>* dates);
  void FillTreeDates(HTREEITEM tree_item, const MarketClassCache::ClassItem* item);
  MarketClassCache::ClassItem* GetClassItem(eClassCategoryType category) const;
  const std::string& GetClassText() const { return m_strSymbolClass; }
  const std::string& GetMarketText() const { return m_strMarket; }
  const std::string& GetDateText() const { return m_strDate; }
  const std::string& GetPaneClass() const { return m_strPaneClass; }
  const CString& GetContractSizeText() const { return m_strContractSize; }
  bool IsAtmMode() const { return m_bAtmMode; }
  int GetAtmScrolls() const { return m_nAtmScrolls; }
  bool IsSameChain(const std::string& market, const std::string& symbol_class, const std::string& date) const;
  void UpdateTitle();
  void LoadState(CSettingsStore& store);
  void SaveState(CSettingsStore& store);
  void ForwardToPriceView(int show, BYTE reset);
  // Scrolls the list to the strike at the money of the model's underlying price, or centres
  // it when there is no price.
  void ScrollToAtm();
  // The current model; empty before the first load.
  boost::shared_ptr<OptionsPriceModel> GetModel() const;

  // The shown form of a stored date (2024-03, 2024-03-28) and back.
  static CString FormatDateText(const std::string& date);
  static std::string StripDashes(const CString& date);

  // How work reaches the UI thread (default: the API delegate's UI thread) and how models are
  // made (default: over the client module's symbol database); tests set their own.
  void SetPoster(Poster poster) { m_fnPoster = std::move(poster); }
  void SetModelMaker(ModelMaker maker) { m_fnModelMaker = std::move(maker); }

  void Serialize(CArchive& ar) override;

 private:
  IOptionPriceViewRole* PriceView() const;
  IOptionListViewRole* ListView() const;
  IOptionTreeViewRole* TreeView() const;
  void AddOrUpdateRow(const boost::shared_ptr<OptionPrice>& option);
  void Post(boost::function<void()> work);
  bool ScrollToStrikeOf(double price);
  void ShowMessage(UINT text_id);

  // Model callbacks.
  void OnRowsBuilt(const std::vector<boost::shared_ptr<OptionPrice>>& rows);
  void OnRowsUpdated(const std::vector<boost::shared_ptr<OptionPrice>>& rows);
  void OnUnderlyingUpdated(const boost::shared_ptr<UnderlyingOptionPrice>& underlying);
  void ShowContractSize(int size);
  void OnWaitForUnderlying();
  void OnEas(const boost::shared_ptr<BasePushRespond>& record);
  void OnPositions(const std::vector<boost::shared_ptr<const SymbolPositionSummary>>& positions);

  const MarketClassCache::ClassItem* m_pClassItem = nullptr;
  std::string m_strAccount;
  std::string m_strMarket;
  std::string m_strSymbolClass;
  std::string m_strDate;
  std::string m_strClassFlags;
  CString m_strContractSize;
  bool m_bReloadPending = true;
  std::string m_strPaneClass;
  boost::shared_ptr<OptionsPriceModel> m_pModel;
  // Its address is the owner of every request and subscription of the models.
  int m_nVisitorSlot = 0;
  IOptionChainFrame* m_pFrame = nullptr;
  boost::signals2::connection m_PositionConnection;
  std::vector<boost::shared_ptr<const SymbolPositionSummary>> m_vecPositions;
  mutable std::recursive_mutex m_RowsLock;
  std::vector<OptionChainPair> m_vecRows;
  // The place of each strike text's row.
  std::unordered_map<std::string, std::size_t> m_mapRowIndex;
  mutable std::recursive_mutex m_ModelLock;
  bool m_bPollingEnabled = false;
  bool m_bAtmMode = true;
  int m_nAtmScrolls = 0;
  std::atomic<bool> m_bRedrawPosted{false};
  Poster m_fnPoster;
  ModelMaker m_fnModelMaker;
  // Expires with the document: work posted to the UI thread checks it first.
  std::shared_ptr<int> m_pAlive = std::make_shared<int>(0);
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTION_PRICE_DOCUMENT_H_
