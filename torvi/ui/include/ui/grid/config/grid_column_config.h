// CGridColumnConfig: where a grid's column layout is written, as text values under a
// section. The base turns typed values into texts and back (bool "TRUE"/"FALSE", int
// "%d", COLORREF "r, g, b", RECT "l, t, r, b", LOGFONT as 13 parts, arrays joined by a
// separator); subclasses say where the texts live. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_CONFIG_GRID_COLUMN_CONFIG_H_
#define TORVI_UI_INCLUDE_UI_GRID_CONFIG_GRID_COLUMN_CONFIG_H_

#include "mfc/c_string.h"
#include "mfc/collections.h"
#include "mfc/geometry.h"
#include "win32/gdi.h"

class CGridColumnConfig {
 public:
  explicit CGridColumnConfig(const CString& section) : m_ViewName(section) {}
  CGridColumnConfig(const CGridColumnConfig&) = default;
  CGridColumnConfig& operator=(const CGridColumnConfig&) = default;

  virtual CString ReadSetting(const CString& section, const CString& key, const CString& defval) const = 0;
  virtual void WriteSetting(const CString& section, const CString& key, const CString& value) = 0;
  virtual void RemoveSection(const CString& section) = 0;

  virtual CString ConvertBoolSetting(bool value) const;
  virtual CString ConvertIntSetting(int value) const;
  virtual CString ConvertFloatSetting(double value, int decimals = 6) const;
  virtual CString ConvertArraySetting(const CArray<int, int>& values, const CString& delimiter) const;
  virtual CString ConvertArraySetting(const CStringArray& values, const CString& delimiter) const;
  virtual CString ConvertLogFontSetting(const LOGFONTW& font) const;
  virtual CString ConvertRectSetting(const RECT& rect) const;
  virtual CString ConvertColorSetting(COLORREF color) const;
  // Splits at each occurrence of the delimiter; the text after the last one is the last
  // element, and an empty text gives none.
  virtual void SplitArraySetting(const CString& text, CStringArray& values, const CString& delimiter) const;
  virtual CString GetSectionName() const { return m_ViewName; }
  virtual ~CGridColumnConfig() = default;

  virtual CString GetSetting(const CString& key, const CString& defval = CString()) const;
  virtual bool GetBoolSetting(const CString& key, bool defval) const;
  virtual int GetIntSetting(const CString& key, int defval) const;
  virtual double GetFloatSetting(const CString& key, double defval) const;
  virtual LOGFONTW GetLogFontSetting(const CString& key) const;
  virtual CRect GetRectSetting(const CString& key, const CRect& defval) const;
  virtual COLORREF GetColorSetting(const CString& key, COLORREF defval) const;
  virtual void GetArraySetting(const CString& key, CArray<int, int>& values, const CString& delimiter = u", ") const;
  virtual void GetArraySetting(const CString& key, CStringArray& values, const CString& delimiter = u", ") const;

  virtual void SetSetting(const CString& key, const CString& value);
  virtual void SetBoolSetting(const CString& key, bool value);
  virtual void SetIntSetting(const CString& key, int value);
  virtual void SetFloatSetting(const CString& key, double value, int decimals = 6);
  virtual void SetArraySetting(const CString& key, const CArray<int, int>& values, const CString& delimiter = u", ");
  virtual void SetArraySetting(const CString& key, const CStringArray& values, const CString& delimiter = u", ");
  virtual void SetLogFontSetting(const CString& key, const LOGFONTW& font);
  virtual void SetRectSetting(const CString& key, const RECT& rect);
  virtual void SetColorSetting(const CString& key, COLORREF color);

  // Empties the section the settings go to.
  virtual void RemoveCurrentConfig();

 protected:
  CString m_ViewName;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_CONFIG_GRID_COLUMN_CONFIG_H_
