// The rich edit control "RichEdit20W": an edit control (win32/controls.h: ES_ styles, the
// EM_ messages of EDIT) whose text carries character formats - colour, bold, italic,
// underline - set over a selection, and a background colour of its own.
//
// Positions are in UTF-16 units. Notifications: EN_SETFOCUS / EN_KILLFOCUS always,
// EN_CHANGE and EN_UPDATE only with ENM_CHANGE / ENM_UPDATE in the event mask, and
// EN_SELCHANGE (WM_NOTIFY with SELCHANGE) with ENM_SELCHANGE; the mask starts empty.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_RICHEDIT_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_RICHEDIT_H_

#include "win32/gdi.h"
#include "win32/message.h"
#include "win32/types.h"

#define RICHEDIT_CLASSW u"RichEdit20W"
#define RICHEDIT_CLASS RICHEDIT_CLASSW

#define EM_CANPASTE (WM_USER + 50)
#define EM_EXGETSEL (WM_USER + 52)
#define EM_EXLIMITTEXT (WM_USER + 53)
#define EM_EXLINEFROMCHAR (WM_USER + 54)
#define EM_EXSETSEL (WM_USER + 55)
// wParam SCF_SELECTION for the selection's format (the first character's, with the
// dwMask bits cleared that differ over it), SCF_DEFAULT for the default format.
#define EM_GETCHARFORMAT (WM_USER + 58)
#define EM_GETEVENTMASK (WM_USER + 59)
#define EM_GETSELTEXT (WM_USER + 62)
#define EM_HIDESELECTION (WM_USER + 63)
// wParam non-zero for the system colour, else lParam the colour; answers the old one.
#define EM_SETBKGNDCOLOR (WM_USER + 67)
// wParam SCF_SELECTION, SCF_ALL or SCF_DEFAULT; lParam CHARFORMATW* or CHARFORMAT2W*.
// Only the dwMask members change. An empty selection sets the format of what is typed
// next there.
#define EM_SETCHARFORMAT (WM_USER + 68)
// lParam the ENM_ bits; answers the previous mask.
#define EM_SETEVENTMASK (WM_USER + 69)
#define EM_GETTEXTRANGE (WM_USER + 75)
// wParam ECOOP_SET / OR / AND / XOR with lParam the ECO_ bits; answers the options. Of
// the options only ECO_READONLY changes behaviour (it is ES_READONLY).
#define EM_SETOPTIONS (WM_USER + 77)
#define EM_GETOPTIONS (WM_USER + 78)
#define EM_GETTEXTLENGTHEX (WM_USER + 95)

#define ECOOP_SET 0x0001
#define ECOOP_OR 0x0002
#define ECOOP_AND 0x0003
#define ECOOP_XOR 0x0004

#define ECO_AUTOWORDSELECTION 0x00000001
#define ECO_AUTOVSCROLL 0x00000040
#define ECO_AUTOHSCROLL 0x00000080
#define ECO_NOHIDESEL 0x00000100
#define ECO_READONLY 0x00000800
#define ECO_WANTRETURN 0x00001000
#define ECO_SAVESEL 0x00008000
#define ECO_SELECTIONBAR 0x01000000
#define ECO_VERTICAL 0x00400000

#define SCF_DEFAULT 0x0000
#define SCF_SELECTION 0x0001
#define SCF_WORD 0x0002
#define SCF_ALL 0x0004

#define CFM_BOLD 0x00000001
#define CFM_ITALIC 0x00000002
#define CFM_UNDERLINE 0x00000004
#define CFM_STRIKEOUT 0x00000008
#define CFM_PROTECTED 0x00000010
#define CFM_LINK 0x00000020
#define CFM_WEIGHT 0x00400000
#define CFM_BACKCOLOR 0x04000000
#define CFM_CHARSET 0x08000000
#define CFM_OFFSET 0x10000000
#define CFM_FACE 0x20000000
#define CFM_COLOR 0x40000000
#define CFM_SIZE 0x80000000
#define CFM_EFFECTS (CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_COLOR | CFM_STRIKEOUT | CFM_PROTECTED | CFM_LINK)

#define CFE_BOLD 0x00000001
#define CFE_ITALIC 0x00000002
#define CFE_UNDERLINE 0x00000004
#define CFE_STRIKEOUT 0x00000008
#define CFE_PROTECTED 0x00000010
#define CFE_LINK 0x00000020
#define CFE_AUTOBACKCOLOR CFM_BACKCOLOR
#define CFE_AUTOCOLOR CFM_COLOR

#define ENM_NONE 0x00000000
#define ENM_CHANGE 0x00000001
#define ENM_UPDATE 0x00000002
#define ENM_SCROLL 0x00000004
#define ENM_KEYEVENTS 0x00010000
#define ENM_MOUSEEVENTS 0x00020000
#define ENM_REQUESTRESIZE 0x00040000
#define ENM_SELCHANGE 0x00080000
#define ENM_LINK 0x04000000

#define EN_MSGFILTER 0x0700
#define EN_REQUESTRESIZE 0x0701
#define EN_SELCHANGE 0x0702
#define EN_LINK 0x070B

#define SEL_EMPTY 0x0000
#define SEL_TEXT 0x0001

struct CHARRANGE {
  LONG cpMin;
  // -1 (with cpMin 0) selects everything.
  LONG cpMax;
};
using LPCHARRANGE = CHARRANGE*;

struct TEXTRANGEW {
  CHARRANGE chrg;
  LPWSTR lpstrText;
};

struct CHARFORMATW {
  UINT cbSize;
  DWORD dwMask;
  DWORD dwEffects;
  // Twips (1/1440 inch).
  LONG yHeight;
  LONG yOffset;
  COLORREF crTextColor;
  BYTE bCharSet;
  BYTE bPitchAndFamily;
  WCHAR szFaceName[LF_FACESIZE];
};

struct CHARFORMAT2W {
  UINT cbSize;
  DWORD dwMask;
  DWORD dwEffects;
  LONG yHeight;
  LONG yOffset;
  COLORREF crTextColor;
  BYTE bCharSet;
  BYTE bPitchAndFamily;
  WCHAR szFaceName[LF_FACESIZE];
  WORD wWeight;
  SHORT sSpacing;
  COLORREF crBackColor;
  LCID lcid;
  DWORD dwReserved;
  SHORT sStyle;
  WORD wKerning;
  BYTE bUnderlineType;
  BYTE bAnimation;
  BYTE bRevAuthor;
  BYTE bReserved1;
};
using CHARFORMAT = CHARFORMATW;
using CHARFORMAT2 = CHARFORMAT2W;

struct SELCHANGE {
  NMHDR nmhdr;
  CHARRANGE chrg;
  WORD seltyp;
};

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_RICHEDIT_H_
