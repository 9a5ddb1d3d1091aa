/*
 * Backs the stored settings with a set of defaults held in memory. A read tries the store, then
 * m_DefaultConfig, then the caller's defval.
 */
#include "ui/grid/config/grid_column_config_default.h"

// The memory store is one flat map, so the section is ignored here and in the two methods below.
CString CGridColumnConfigDefault::CGridColumnConfigLocal::ReadSetting(const CString& /*section*/, const CString& key,
                                                                      const CString& defval) const {
  const int index = m_Settings.FindKey(key);
  return index < 0 ? defval : m_Settings.GetValueAt(index);
}

void CGridColumnConfigDefault::CGridColumnConfigLocal::WriteSetting(const CString& /*section*/, const CString& key,
                                                                    const CString& value) {
  const int index = m_Settings.FindKey(key);
  if (index < 0) {
    m_Settings.Add(key, value);
  } else {
    m_Settings.SetAtIndex(index, key, value);
  }
}

void CGridColumnConfigDefault::CGridColumnConfigLocal::RemoveSection(const CString& /*section*/) {
  m_Settings.RemoveAll();
}

CString CGridColumnConfigDefault::GetSetting(const CString& key, const CString& defval) const {
  return CGridColumnConfig::GetSetting(key, m_DefaultConfig.GetSetting(key, defval));
}

void CGridColumnConfigDefault::ResetConfigDefault() {
  // Cleared first, so that settings without a default go too instead of surviving the reset.
  RemoveSection(GetSectionName());
  for (int i = 0; i < m_DefaultConfig.GetKeyCount(); ++i) {
    SetSetting(m_DefaultConfig.GetKeyAt(i), m_DefaultConfig.GetValueAt(i));
  }
}
