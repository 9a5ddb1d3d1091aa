#include "common_api/symbol_tree_nodes.h"

#include "config_store/config_data.h"
#include "config_store/res_mgr.h"

IMPLEMENT_DYNAMIC(CTreeLevle, CObject)
IMPLEMENT_DYNAMIC(CTreeLevelByID, CTreeLevle)
IMPLEMENT_DYNAMIC(CClassLevle, CTreeLevelByID)
IMPLEMENT_DYNAMIC(CClassTypeLevle, CClassLevle)
IMPLEMENT_DYNAMIC(CTreeMarketLevel, CTreeLevle)
IMPLEMENT_DYNAMIC(CUnderlygingLevle, CTreeLevle)
IMPLEMENT_DYNAMIC(CSymbolLevle, CTreeLevle)

namespace {

constexpr int kResourceTextRoom = 1024;

}  // namespace

CString CTreeLevelByID::GetNameText() {
  CString text;
  WCHAR* buffer = text.GetBuffer(kResourceTextRoom);
  buffer[0] = u'\0';
  CResMgr::GetInstance()->LoadResString(m_nID, buffer);
  text.ReleaseBuffer();
  return text;
}

CString CClassLevle::GetNameText() { return m_pItem ? m_fnName(m_pItem) : CString(); }

CString CTreeMarketLevel::GetNameText() { return m_pMarket ? m_fnName(m_pMarket) : CString(); }

CString CUnderlygingLevle::GetNameText() {
  if (!m_pName) return CString();
  const CString& name = CConfigData::GetInstance()->GetLangue() == 2 ? m_pName->Cname : m_pName->Tname;
  return name.IsEmpty() ? m_pName->Class : name;
}

CString CSymbolLevle::GetNameText() {
  if (!m_pName) return CString();
  CString name;
  switch (CConfigData::GetInstance()->GetLangue()) {
    case 1:
      name = m_pName->Tname;
      break;
    case 2:
      name = m_pName->Cname;
      break;
    default:
      name = m_pName->Ename;
      break;
  }
  if (name.IsEmpty()) name = m_pName->Symbol;
  if (!m_bHKMarket) return name;
  CString text = m_pName->Symbol;
  text.AppendFormat(u" (%s)", name);
  return text;
}
