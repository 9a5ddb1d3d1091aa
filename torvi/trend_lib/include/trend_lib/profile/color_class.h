// Colour schemes: CColorClass is a named table of 38 colours (0x00BBGGRR), CColorClassContainer
// the list of schemes with one selected, which the settings profile answers GetColor from.
// Four schemes are built in; the charts and the stock list read colours by index. No lock.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_PROFILE_COLOR_CLASS_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_PROFILE_COLOR_CLASS_H_

#include "trend_lib/base/trv_array.h"
#include "trend_lib/base/trv_string.h"
#include "trend_lib/base/trv_value_containers.h"

class CColorClass {
 public:
  static constexpr int kColorCount = 38;

  CColorClass() = default;
  CColorClass(const CColorClass& src);
  CColorClass& operator=(const CColorClass& src);
  virtual ~CColorClass() = default;

  void SetName(LPCWSTR name) { m_strName = name; }
  CTrvString GetName() const { return m_strName; }
  // Nothing for an index outside the table.
  void SetColor(int index, COLORREF colour);
  // White outside the table.
  COLORREF GetColor(int index) const;

  // The standard colours; the name stays.
  void SetColorDefault();
  void SetColorStandard();
  void SetColorByzantinesque();
  void SetColorGothic();
  void SetColorBaroque();
  // The colours of a new profile's single unnamed scheme; the name stays.
  void SetColorABC();

  // The names of the built-in schemes, compared exactly; 0 for a null or empty name.
  static BOOL IsSysColorClass(LPCWSTR name);
  static BOOL IsColorStandard(LPCWSTR name);
  static BOOL IsColorByzantinesque(LPCWSTR name);
  static BOOL IsColorGothic(LPCWSTR name);
  static BOOL IsColorBaroque(LPCWSTR name);

  // The name, then the colours as WriteCount and 4 bytes each.
  void Serialize(CTrvArchive& ar);

 protected:
  CTrvString m_strName;
  CColorRefContainer m_aColorRef;
};

class CColorClassContainer : public CTrvArray<CColorClass, CColorClass&> {
 public:
  // One unnamed scheme with the initial colours, selected.
  CColorClassContainer();
  CColorClassContainer(const CColorClassContainer& src);
  CColorClassContainer& operator=(const CColorClassContainer& src);
  ~CColorClassContainer() override;

  // The four built-in schemes, the standard one selected.
  void SetContainerDefault();
  // Names compare without regard to case. -1 for an empty name or one already held.
  int AddColorClass(CColorClass& scheme);
  BOOL RemoveColorClass(LPCWSTR name);
  // Replaces the scheme of that name, or adds it.
  BOOL SetColorClass(CColorClass& scheme);
  BOOL GetColorClass(LPCWSTR name, CColorClass& out);
  BOOL SelectColorClass(LPCWSTR name);
  int GetSelected() const { return m_nSelectedColorClass; }
  // The selected scheme's colour, else the first scheme's; an empty list refills itself with
  // the built-in schemes first.
  COLORREF GetColor(int index);

  // The selection, a 4-byte count, then each scheme. A damaged block leaves the list empty,
  // error 10 on the archive.
  void Serialize(CTrvArchive& ar);

 protected:
  int Find(LPCWSTR name);

  int m_nSelectedColorClass;
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_PROFILE_COLOR_CLASS_H_
