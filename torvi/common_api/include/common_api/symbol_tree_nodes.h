// The item data of the symbol trees and selectors of the pane libraries: one node object
// per tree item, asked for the item's text. Markets, class groups, classes, underlyings and
// symbols each have their node class; the tree tells them apart by run-time class.
//
// The nodes hold no data of their own: class and market nodes point to items of the data
// cache (which outlive them) and take their text from a callback the tree gives; underlying
// and symbol nodes share a SymbolName. A class or market node with an item but no callback
// throws boost::bad_function_call from GetNameText, so a tree sets the callback first.
//
// UI thread only.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_SYMBOL_TREE_NODES_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_SYMBOL_TREE_NODES_H_

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "common_api/symbol_name.h"
#include "mfc/c_string.h"
#include "mfc/object.h"
#include "mfc/runtime_class.h"
#include "torviapi/replies/account_pin_channel_replies.h"
#include "torviapi/replies/symbol_reference_replies.h"

// The level kind of a node, chosen by the tree that builds it; -1 until set.
using etree_Level_Type = int;

class CTreeLevle : public CObject {
  DECLARE_DYNAMIC(CTreeLevle)

 public:
  CTreeLevle() = default;
  ~CTreeLevle() override = default;

  void SetType(etree_Level_Type type) { m_eType = type; }
  bool IsType(etree_Level_Type type) const { return m_eType == type; }
  virtual CString GetNameText() = 0;

 private:
  etree_Level_Type m_eType = -1;
};

// A node named by a resource string.
class CTreeLevelByID : public CTreeLevle {
  DECLARE_DYNAMIC(CTreeLevelByID)

 public:
  void SetID(unsigned int id) { m_nID = id; }
  CString GetNameText() override;

 private:
  unsigned int m_nID = 0;
};

class CClassLevle : public CTreeLevelByID {
  DECLARE_DYNAMIC(CClassLevle)

 public:
  using Item = ExchangeSymbolClassListRsp::_ItemDataStream;
  using NameCallback = boost::function<CString(Item*)>;

  void SetData(Item* item) { m_pItem = item; }
  Item* GetData() const { return m_pItem; }
  void SetNameCallBack(NameCallback callback) { m_fnName = std::move(callback); }
  // Empty without an item; else the callback's text.
  CString GetNameText() override;

 private:
  Item* m_pItem = nullptr;
  NameCallback m_fnName;
};

// A class group: named by its resource string, whatever class it carries.
class CClassTypeLevle : public CClassLevle {
  DECLARE_DYNAMIC(CClassTypeLevle)

 public:
  CString GetNameText() override { return CTreeLevelByID::GetNameText(); }
};

class CTreeMarketLevel : public CTreeLevle {
  DECLARE_DYNAMIC(CTreeMarketLevel)

 public:
  using Item = ExchangeMarketListRsp::_ItemDataStream;
  using NameCallback = boost::function<CString(Item*)>;

  void SetMarket(Item* item) { m_pMarket = item; }
  void SetNameCallBack(NameCallback callback) { m_fnName = std::move(callback); }
  CString GetNameText() override;

 private:
  NameCallback m_fnName;
  Item* m_pMarket = nullptr;
};

// An underlying: its traditional Chinese name (simplified under simplified Chinese), or its
// class when that is empty.
class CUnderlygingLevle : public CTreeLevle {
  DECLARE_DYNAMIC(CUnderlygingLevle)

 public:
  void SetData(boost::shared_ptr<SymbolName> name) { m_pName = std::move(name); }
  boost::shared_ptr<SymbolName> GetData() const { return m_pName; }
  CString GetNameText() override;

 private:
  boost::shared_ptr<SymbolName> m_pName;
};

// A symbol: its name in the user-interface language (its code when that is empty); with the
// HK-market switch on, "code (name)".
class CSymbolLevle : public CTreeLevle {
  DECLARE_DYNAMIC(CSymbolLevle)

 public:
  void SetData(const boost::shared_ptr<SymbolName>& name) { m_pName = name; }
  SymbolName* GetData() const { return m_pName.get(); }
  void SetHKMarket(bool hk_market) { m_bHKMarket = hk_market; }
  CString GetNameText() override;

 private:
  bool m_bHKMarket = true;
  boost::shared_ptr<SymbolName> m_pName;
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_SYMBOL_TREE_NODES_H_
