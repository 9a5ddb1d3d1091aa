// CGridColumnConfigDefault: a column store that also holds the grid's layout as the pane
// built it, captured once in memory. A key missing from the current section reads the
// captured value; "Reset Columns" writes the captured layout back. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_CONFIG_GRID_COLUMN_CONFIG_DEFAULT_H_
#define TORVI_UI_INCLUDE_UI_GRID_CONFIG_GRID_COLUMN_CONFIG_DEFAULT_H_

#include "mfc/simple_map.h"
#include "ui/grid/config/grid_column_config.h"

class CGridColumnConfigDefault : public CGridColumnConfig {
 public:
  // An in-memory store: one map of keys to texts, whatever the section.
  class CGridColumnConfigLocal : public CGridColumnConfig {
   public:
    explicit CGridColumnConfigLocal(const CString& section) : CGridColumnConfig(section) {}

    CString ReadSetting(const CString& section, const CString& key, const CString& defval) const override;
    void WriteSetting(const CString& section, const CString& key, const CString& value) override;
    // Empties the whole map.
    void RemoveSection(const CString& section) override;

    int GetKeyCount() const { return m_Settings.GetSize(); }
    const CString& GetKeyAt(int index) const { return m_Settings.GetKeyAt(index); }
    const CString& GetValueAt(int index) const { return m_Settings.GetValueAt(index); }

   private:
    CSimpleMap<CString, CString> m_Settings;
  };

  explicit CGridColumnConfigDefault(const CString& section) : CGridColumnConfig(section), m_DefaultConfig(section) {}

  CString GetSetting(const CString& key, const CString& defval = CString()) const override;

  virtual CGridColumnConfigLocal& GetDefaultConfig() { return m_DefaultConfig; }
  virtual bool HasDefaultConfig() const { return m_DefaultConfig.GetKeyCount() > 0; }
  // Empties the current section and writes the captured keys, in the order stored.
  virtual void ResetConfigDefault();

 protected:
  CGridColumnConfigLocal m_DefaultConfig;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_CONFIG_GRID_COLUMN_CONFIG_DEFAULT_H_
