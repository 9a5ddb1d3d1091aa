/*
 * Holds named colour schemes and the list of them from which the selected one supplies colours. A
 * scheme is a name and an array of colours, filled from the tables below by one of the SetColor
 * methods. The container finds schemes by name, remembers the selected one by its index and falls
 * back to other colours when that index fits no entry. Both classes store and load themselves
 * through CTrvArchive, the container writing its own two numbers before its schemes.
 */
#include "trend_lib/profile/color_class.h"

#include "trend_lib/base/trv_archive.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr int kCount = CColorClass::kColorCount;
// The entries the three other built-in schemes set over the standard ones: 7 to 31.
constexpr int kOwnFirst = 7;
constexpr int kOwnLast = 31;

constexpr const char16_t* kStandardName = u"传统式配色方案";
constexpr const char16_t* kByzantineName = u"拜占庭式配色方案";
constexpr const char16_t* kGothicName = u"哥特式配色方案";
constexpr const char16_t* kBaroqueName = u"巴洛克式配色方案";

// A COLORREF holds blue, green and red from the high byte to the low one, so 0x0000FF is red and
// 0xFF0000 is blue. Entries 0 to 6 and those from 32 on are white.
constexpr COLORREF kStandard[kCount] = {
    kWhite,   kWhite,   kWhite,   kWhite,   kWhite,   kWhite,   kWhite,   0xC08080, 0xFFFFFF, 0xD7D4CE,
    0x000000, 0x000000, 0xCC9999, 0x000000, 0x00FFFF, 0x000000, 0x0000A8, 0x0000FF, 0x00FF00, 0xFFFF00,
    0xFFFFFF, 0xE9F3F7, 0x7F7F00, 0x808080, 0x00FFFF, 0xFFFF00, 0xFFFFFF, 0x00FFFF, 0xFF54FF, 0xFF0000,
    0x00FF00, 0xE9F3F7, kWhite,   kWhite,   kWhite,   kWhite,   kWhite,   kWhite,
};

// The colours of the unnamed scheme a new container starts with. They differ from the standard
// ones only within entries 15 to 28.
constexpr COLORREF kInitial[kCount] = {
    kWhite,   kWhite,   kWhite,   kWhite,   kWhite,   kWhite,   kWhite,   0xC08080, 0xFFFFFF, 0xD7D4CE,
    0x000000, 0x000000, 0xCC9999, 0x000000, 0x00FFFF, 0xFFFFFF, 0xCED4D7, 0xFF0000, 0x0000FF, 0x0000FF,
    0xFFFFFF, 0xE9F3F7, 0x7F7F00, 0x808080, 0xCED4D7, 0x000000, 0x00FF00, 0xFF54FF, 0xFFFFFF, 0xFF0000,
    0x00FF00, 0xE9F3F7, kWhite,   kWhite,   kWhite,   kWhite,   kWhite,   kWhite,
};

// Entries 7 to 31 of the Byzantine, Gothic and Baroque schemes.
constexpr COLORREF kOwn[kOwnLast - kOwnFirst + 1][3] = {
    {0xF1FAF8, 0xFAFAFA, 0x7B5300}, {0x000000, 0x000000, 0xFCC147}, {0xF1FAF8, 0xFAFAFA, 0x7B5300},
    {0x000000, 0x000000, 0xFCC147}, {0xF1FAF8, 0xFAFAFA, 0x7B5300}, {0xC08000, 0xC08000, 0xC7C1A0},
    {0xF1FAF8, 0xFAFAFA, 0x7B5300}, {0x000000, 0x000000, 0xFCC147}, {0xF1FAF8, 0xFAFAFA, 0x7B5300},
    {0xC08000, 0xC08000, 0xC7C1A0}, {0x6200AA, 0x6A02EA, 0xBF9DFF}, {0x5A854E, 0x5E8A48, 0xFFFF00},
    {0x5A854E, 0x5E8A48, 0xFFFF00}, {0x000000, 0x000000, 0xFCC147}, {0x9CDFF7, 0x9CDFF7, 0x9CDFF7},
    {0xB5BEC6, 0xB5BEC6, 0xB5BEC6}, {0xC6C3C6, 0xC6C3C6, 0xC6C3C6}, {0x88300F, 0x000000, 0x00FFFF},
    {0x000000, 0x000000, 0xFCC147}, {0xBC01BC, 0x0080FF, 0x4AD7FF}, {0xB09842, 0x9F983E, 0xFFFFFF},
    {0x008000, 0x008000, 0x008000}, {0x00FF00, 0x00FF00, 0x00FF00}, {0x000080, 0x000080, 0xA00000},
    {0x800000, 0x800000, 0x800000},
};

bool Is(LPCWSTR name, const char16_t* builtIn) {
  // A null or empty name matches no built-in scheme, and null is ruled out before a string is made
  // of it.
  return name != nullptr && name[0] != 0 && CTrvString(name) == builtIn;
}

// A colour block's smallest stored form: an empty name and a 2-byte count.
constexpr ULONGLONG kMinSchemeBytes = 3;

}  // namespace

// --- CColorClass ------------------------------------------------------------------------------

CColorClass::CColorClass(const CColorClass& src) { *this = src; }

CColorClass& CColorClass::operator=(const CColorClass& src) {
  if (this == &src) return *this;
  m_strName = src.m_strName;
  m_aColorRef.Copy(src.m_aColorRef);
  return *this;
}

void CColorClass::SetColor(int index, COLORREF colour) {
  // An index outside the array is ignored and does not make the array grow, so a scheme has to be
  // sized by SetColorDefault or SetColorABC before single colours are set.
  if (index >= 0 && index < m_aColorRef.GetSize()) m_aColorRef[index] = colour;
}

COLORREF CColorClass::GetColor(int index) const {
  return index >= 0 && index < m_aColorRef.GetSize() ? m_aColorRef[index] : kWhite;
}

// Sizes the array and fills it but leaves the name alone, so the named schemes can build on it.
void CColorClass::SetColorDefault() {
  m_aColorRef.SetSize(kCount);
  for (int i = 0; i < kCount; ++i) m_aColorRef[i] = kStandard[i];
}

void CColorClass::SetColorABC() {
  m_aColorRef.SetSize(kCount);
  for (int i = 0; i < kCount; ++i) m_aColorRef[i] = kInitial[i];
}

void CColorClass::SetColorStandard() {
  m_strName = kStandardName;
  SetColorDefault();
}

namespace {

void SetOwn(CColorClass& scheme, int column) {
  // The standard colours come first because they size the array, without which SetColor would drop
  // the values, and because they fill the entries outside 7 to 31.
  scheme.SetColorDefault();
  scheme.SetColor(0, kWhite);
  // The rows of kOwn start at entry 7: entry 17 is row 10, where column 1, the Gothic one, holds
  // 0x6A02EA.
  for (int i = kOwnFirst; i <= kOwnLast; ++i) scheme.SetColor(i, kOwn[i - kOwnFirst][column]);
}

}  // namespace

void CColorClass::SetColorByzantinesque() {
  m_strName = kByzantineName;
  SetOwn(*this, 0);
}

void CColorClass::SetColorGothic() {
  m_strName = kGothicName;
  SetOwn(*this, 1);
}

void CColorClass::SetColorBaroque() {
  m_strName = kBaroqueName;
  SetOwn(*this, 2);
}

BOOL CColorClass::IsColorStandard(LPCWSTR name) { return Is(name, kStandardName); }
BOOL CColorClass::IsColorByzantinesque(LPCWSTR name) { return Is(name, kByzantineName); }
BOOL CColorClass::IsColorGothic(LPCWSTR name) { return Is(name, kGothicName); }
BOOL CColorClass::IsColorBaroque(LPCWSTR name) { return Is(name, kBaroqueName); }

BOOL CColorClass::IsSysColorClass(LPCWSTR name) {
  return IsColorStandard(name) || IsColorByzantinesque(name) || IsColorGothic(name) || IsColorBaroque(name);
}

void CColorClass::Serialize(CTrvArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_strName;
  } else {
    ar >> m_strName;
  }
  // The name goes before the colours in both directions; changing the order would make stored
  // schemes unreadable.
  m_aColorRef.Serialize(ar);
}

// --- CColorClassContainer ---------------------------------------------------------------------

CColorClassContainer::CColorClassContainer() : m_nSelectedColorClass(0) {
  // One unnamed scheme at index 0 gives GetColor something to answer with before any are loaded or
  // added. Find refuses empty names, so this scheme cannot be reached by name.
  CColorClass initial;
  initial.SetColorABC();
  Add(initial);
}

CColorClassContainer::CColorClassContainer(const CColorClassContainer& src) : CTrvArray(), m_nSelectedColorClass(0) {
  *this = src;
}

CColorClassContainer& CColorClassContainer::operator=(const CColorClassContainer& src) {
  if (this == &src) return *this;
  m_nSelectedColorClass = src.m_nSelectedColorClass;
  Copy(src);
  return *this;
}

CColorClassContainer::~CColorClassContainer() { RemoveAll(); }

void CColorClassContainer::SetContainerDefault() {
  RemoveAll();
  m_nSelectedColorClass = 0;
  // The order fixes the indexes: the standard scheme lands at 0, which is the selection set just
  // above.
  void (CColorClass::*const kFill[])() = {&CColorClass::SetColorStandard, &CColorClass::SetColorByzantinesque,
                                          &CColorClass::SetColorGothic, &CColorClass::SetColorBaroque};
  for (auto fill : kFill) {
    CColorClass scheme;
    (scheme.*fill)();
    Add(scheme);
  }
}

// Gives the index of the first scheme with this name, ignoring case, or -1 when there is none or
// the name is null or empty.
int CColorClassContainer::Find(LPCWSTR name) {
  if (name == nullptr || name[0] == 0) return -1;
  for (int i = 0; i < GetSize(); ++i) {
    if (ElementAt(i).GetName().CompareNoCase(name) == 0) return i;
  }
  return -1;
}

int CColorClassContainer::AddColorClass(CColorClass& scheme) {
  // Names are unique regardless of case, and an unnamed scheme is refused since Find could not
  // return it. The result is the new index or -1.
  if (scheme.GetName().IsEmpty() || Find(scheme.GetName()) >= 0) return -1;
  return Add(scheme);
}

BOOL CColorClassContainer::RemoveColorClass(LPCWSTR name) {
  const int at = Find(name);
  if (at < 0) return FALSE;
  RemoveAt(at);
  return TRUE;
}

// Replaces the scheme of the same name in place, which keeps its index and so the selection, or
// adds it when the name is new.
BOOL CColorClassContainer::SetColorClass(CColorClass& scheme) {
  if (scheme.GetName().IsEmpty()) return FALSE;
  const int at = Find(scheme.GetName());
  if (at < 0) return AddColorClass(scheme) >= 0;
  ElementAt(at) = scheme;
  return TRUE;
}

BOOL CColorClassContainer::GetColorClass(LPCWSTR name, CColorClass& out) {
  const int at = Find(name);
  if (at < 0) return FALSE;
  out = ElementAt(at);
  return TRUE;
}

BOOL CColorClassContainer::SelectColorClass(LPCWSTR name) {
  const int at = Find(name);
  if (at < 0) return FALSE;
  m_nSelectedColorClass = at;
  return TRUE;
}

COLORREF CColorClassContainer::GetColor(int index) {
  // The selected index can come straight from an archive, so it is checked against the current
  // size on each call.
  if (m_nSelectedColorClass >= 0 && m_nSelectedColorClass < GetSize()) {
    return ElementAt(m_nSelectedColorClass).GetColor(index);
  }
  // Without a usable selection the first scheme answers; an empty container is first filled with
  // the four built-in ones, which selects index 0.
  if (GetSize() > 0) return ElementAt(0).GetColor(index);
  SetContainerDefault();
  return m_nSelectedColorClass < GetSize() ? ElementAt(m_nSelectedColorClass).GetColor(index) : kWhite;
}

void CColorClassContainer::Serialize(CTrvArchive& ar) {
  if (ar.IsStoring()) {
    // The selection and the count come first, so loading knows how many schemes follow.
    ar << m_nSelectedColorClass << static_cast<UINT>(GetSize());
    for (int i = 0; i < GetSize(); ++i) ElementAt(i).Serialize(ar);
    return;
  }
  UINT count = 0;
  ar >> m_nSelectedColorClass >> count;
  ReadEach(ar, count, kMinSchemeBytes);
}
