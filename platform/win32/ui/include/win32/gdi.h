// The GDI records and constants: fonts, text metrics, pens, brushes, bitmaps and their
// headers, blending, raster operations and the flags of the drawing calls.
//
// Layouts follow Windows, so that records read from files and resources and byte-exact
// saved states keep their size: LOGFONTW is 92 bytes, TEXTMETRICW 60, BITMAPINFOHEADER 40,
// BITMAPFILEHEADER 14 (packed to two bytes as in the file format). The other records keep
// their natural alignment, as Windows declares them.
//
// The display is fixed: 96 dots per inch, 32 bits per pixel, 1920 x 1080 pixels. Fonts,
// text extents and layouts are therefore the same on every machine and in every run.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_GDI_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_GDI_H_

#include "win32/types.h"

using LPINT = int*;

// The rounding multiply-divide every point-size conversion uses: nNumber * nNumerator /
// nDenominator computed in 64 bits and rounded half away from zero; -1 when nDenominator
// is 0 or the result does not fit in an int.
int MulDiv(int nNumber, int nNumerator, int nDenominator);

// RGB() leaves the top byte 0, so this value can't be mistaken for a pixel: white is 0x00FFFFFF.
// Compare for equality, since a test against 0 would take black for the failure.
#define CLR_INVALID 0xFFFFFFFFu
#define GDI_ERROR 0xFFFFFFFFu
// All bits set, not null, so a plain null check lets this failure value through.
#define HGDI_ERROR (reinterpret_cast<HGDIOBJ>(static_cast<LONG_PTR>(-1)))

// ---- Stock objects (GetStockObject) --------------------------------------------------
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define DEFAULT_PALETTE 15
#define SYSTEM_FIXED_FONT 16
#define DEFAULT_GUI_FONT 17
#define DC_BRUSH 18
#define DC_PEN 19

// ---- Object types (GetObjectType, GetCurrentObject) -----------------------------------
#define OBJ_PEN 1
#define OBJ_BRUSH 2
#define OBJ_DC 3
#define OBJ_METADC 4
#define OBJ_PAL 5
#define OBJ_FONT 6
#define OBJ_BITMAP 7
#define OBJ_REGION 8
#define OBJ_METAFILE 9
#define OBJ_MEMDC 10
// A pen may report this type or OBJ_PEN, so code that asks whether a handle is a pen must accept
// both. The type also decides whether GetObject fills an EXTLOGPEN or a LOGPEN.
#define OBJ_EXTPEN 11
#define OBJ_ENHMETADC 12
#define OBJ_ENHMETAFILE 13

// ---- Fonts ----------------------------------------------------------------------------
#define LF_FACESIZE 32
#define LF_FULLFACESIZE 64

#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_EXTRALIGHT 200
// The paired weight names share one value, so both can't be case labels in the same switch.
#define FW_ULTRALIGHT 200
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_REGULAR 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_DEMIBOLD 600
#define FW_BOLD 700
#define FW_EXTRABOLD 800
#define FW_ULTRABOLD 800
#define FW_HEAVY 900
#define FW_BLACK 900

#define ANSI_CHARSET 0
// The default is 1, not 0: a LOGFONTW cleared to zeros asks for ANSI_CHARSET, and code that wants
// the default must set it.
#define DEFAULT_CHARSET 1
#define SYMBOL_CHARSET 2
#define SHIFTJIS_CHARSET 128
#define HANGEUL_CHARSET 129
#define HANGUL_CHARSET 129
#define GB2312_CHARSET 134
#define CHINESEBIG5_CHARSET 136
#define OEM_CHARSET 255

#define OUT_DEFAULT_PRECIS 0
#define OUT_STRING_PRECIS 1
#define OUT_CHARACTER_PRECIS 2
#define OUT_STROKE_PRECIS 3
#define OUT_TT_PRECIS 4
#define OUT_DEVICE_PRECIS 5
#define OUT_RASTER_PRECIS 6
#define OUT_TT_ONLY_PRECIS 7
#define OUT_OUTLINE_PRECIS 8

#define CLIP_DEFAULT_PRECIS 0
#define CLIP_CHARACTER_PRECIS 1
#define CLIP_STROKE_PRECIS 2

#define DEFAULT_QUALITY 0
#define DRAFT_QUALITY 1
#define PROOF_QUALITY 2
#define NONANTIALIASED_QUALITY 3
#define ANTIALIASED_QUALITY 4
#define CLEARTYPE_QUALITY 5
#define CLEARTYPE_NATURAL_QUALITY 6

#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
// The family sits in the high four bits and the pitch in the low two, so one byte holds both:
// VARIABLE_PITCH | FF_SWISS is 0x02 | 0x20 = 0x22. Mask before comparing either part.
#define FF_DONTCARE (0 << 4)
#define FF_ROMAN (1 << 4)
#define FF_SWISS (2 << 4)
#define FF_MODERN (3 << 4)
#define FF_SCRIPT (4 << 4)
#define FF_DECORATIVE (5 << 4)

// tmPitchAndFamily bits (set means the opposite of its name for TMPF_FIXED_PITCH).
#define TMPF_FIXED_PITCH 0x01
#define TMPF_VECTOR 0x02
#define TMPF_TRUETYPE 0x04
#define TMPF_DEVICE 0x08

// The 92 bytes are five LONGs (20), eight single bytes (8) and 32 two-byte characters (64), with
// no padding. Adding, widening or reordering a field would make stored records unreadable.
struct LOGFONTW {
  // Negative asks for a character height, positive for a cell height that includes internal
  // leading, and 0 for a default. At 96 dots per inch, 9 points is -MulDiv(9, 96, 72) = -12.
  LONG lfHeight;
  LONG lfWidth;
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  // Holds at most 31 characters, as the terminating null needs the last place.
  WCHAR lfFaceName[LF_FACESIZE];
};
static_assert(sizeof(LOGFONTW) == 92, "LOGFONTW is stored in saved states and files");
using LOGFONT = LOGFONTW;
using PLOGFONTW = LOGFONTW*;
using LPLOGFONTW = LOGFONTW*;
using LPLOGFONT = LOGFONTW*;

// Matches LOGFONTW up to the face name, which has one byte per character here: 28 + 32 = 60 bytes.
// The name must be converted; casting one record to the other would misread it.
struct LOGFONTA {
  LONG lfHeight;
  LONG lfWidth;
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  CHAR lfFaceName[LF_FACESIZE];
};
static_assert(sizeof(LOGFONTA) == 60, "LOGFONTA keeps the Windows layout");
using LPLOGFONTA = LOGFONTA*;

// The fields take 44 + 8 + 5 = 57 bytes, and LONG alignment pads the record to 60. tmHeight is
// tmAscent + tmDescent; tmExternalLeading lies outside it and is added between lines.
struct TEXTMETRICW {
  LONG tmHeight;
  LONG tmAscent;
  LONG tmDescent;
  LONG tmInternalLeading;
  LONG tmExternalLeading;
  LONG tmAveCharWidth;
  LONG tmMaxCharWidth;
  LONG tmWeight;
  LONG tmOverhang;
  LONG tmDigitizedAspectX;
  LONG tmDigitizedAspectY;
  WCHAR tmFirstChar;
  WCHAR tmLastChar;
  WCHAR tmDefaultChar;
  WCHAR tmBreakChar;
  BYTE tmItalic;
  BYTE tmUnderlined;
  BYTE tmStruckOut;
  // The TMPF_ bits fill the low half and an FF_ family the high half. A set TMPF_FIXED_PITCH bit
  // means variable pitch, so this byte can't be copied into lfPitchAndFamily unchanged.
  BYTE tmPitchAndFamily;
  BYTE tmCharSet;
};
static_assert(sizeof(TEXTMETRICW) == 60, "TEXTMETRICW keeps the Windows layout");
using TEXTMETRIC = TEXTMETRICW;
using LPTEXTMETRICW = TEXTMETRICW*;
using LPTEXTMETRIC = TEXTMETRICW*;

struct TEXTMETRICA {
  LONG tmHeight;
  LONG tmAscent;
  LONG tmDescent;
  LONG tmInternalLeading;
  LONG tmExternalLeading;
  LONG tmAveCharWidth;
  LONG tmMaxCharWidth;
  LONG tmWeight;
  LONG tmOverhang;
  LONG tmDigitizedAspectX;
  LONG tmDigitizedAspectY;
  BYTE tmFirstChar;
  BYTE tmLastChar;
  BYTE tmDefaultChar;
  BYTE tmBreakChar;
  BYTE tmItalic;
  BYTE tmUnderlined;
  BYTE tmStruckOut;
  BYTE tmPitchAndFamily;
  BYTE tmCharSet;
};
using LPTEXTMETRICA = TEXTMETRICA*;

// ---- Pens -------------------------------------------------------------------------------
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6
#define PS_USERSTYLE 7
#define PS_ALTERNATE 8
// A pen style packs four fields, each with its own mask. PS_GEOMETRIC | PS_JOIN_MITER |
// PS_ENDCAP_FLAT | PS_DASH is 0x00012201, and this mask gives back 1, PS_DASH. Solid, round and
// cosmetic are all 0, so mask and compare; testing for their bits can't find them.
#define PS_STYLE_MASK 0x0000000F

#define PS_ENDCAP_ROUND 0x00000000
#define PS_ENDCAP_SQUARE 0x00000100
#define PS_ENDCAP_FLAT 0x00000200
#define PS_ENDCAP_MASK 0x00000F00
#define PS_JOIN_ROUND 0x00000000
#define PS_JOIN_BEVEL 0x00001000
#define PS_JOIN_MITER 0x00002000
#define PS_JOIN_MASK 0x0000F000
#define PS_COSMETIC 0x00000000
#define PS_GEOMETRIC 0x00010000
#define PS_TYPE_MASK 0x000F0000

struct LOGPEN {
  UINT lopnStyle;
  // Only x carries the width; y is ignored.
  POINT lopnWidth;
  COLORREF lopnColor;
};
using LPLOGPEN = LOGPEN*;

// Variable in length: elpNumEntries dash and gap lengths run on from elpStyleEntry, whose declared
// size of 1 is just a start. Ask GetObject for the size with a null buffer before allocating.
struct EXTLOGPEN {
  DWORD elpPenStyle;
  DWORD elpWidth;
  UINT elpBrushStyle;
  COLORREF elpColor;
  ULONG_PTR elpHatch;
  DWORD elpNumEntries;
  DWORD elpStyleEntry[1];
};

// ---- Brushes --------------------------------------------------------------------------
#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_HATCHED 2
#define BS_PATTERN 3
#define BS_DIBPATTERN 5
#define BS_DIBPATTERNPT 6
#define BS_PATTERN8X8 7

#define HS_HORIZONTAL 0
#define HS_VERTICAL 1
#define HS_FDIAGONAL 2
#define HS_BDIAGONAL 3
#define HS_CROSS 4
#define HS_DIAGCROSS 5

struct LOGBRUSH {
  UINT lbStyle;
  COLORREF lbColor;
  // The meaning follows lbStyle: an HS_ value for BS_HATCHED, a bitmap handle for BS_PATTERN. It
  // is pointer-sized so that a handle fits.
  ULONG_PTR lbHatch;
};
using LPLOGBRUSH = LOGBRUSH*;

// ---- Device context attributes ----------------------------------------------------------
#define TRANSPARENT 1
#define OPAQUE 2

#define TA_NOUPDATECP 0
#define TA_UPDATECP 1
#define TA_LEFT 0
#define TA_RIGHT 2
// Contains the bit of TA_RIGHT (6 = 4 + 2), so (align & TA_RIGHT) is also true for centred text.
// Mask with TA_CENTER and compare the result.
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
// Contains the bit of TA_BOTTOM (24 = 16 + 8), so mask with TA_BASELINE and compare, as for the
// horizontal values.
#define TA_BASELINE 24
#define TA_RTLREADING 256

// Each code less 1 is a four-bit truth table, indexed by 2 * pen bit + destination bit. R2_XORPEN
// is 7 - 1 = 0110 in binary: the result is 1 where just one of the two is 1.
#define R2_BLACK 1
#define R2_NOTMERGEPEN 2
#define R2_MASKNOTPEN 3
#define R2_NOTCOPYPEN 4
#define R2_MASKPENNOT 5
#define R2_NOT 6
#define R2_XORPEN 7
#define R2_NOTMASKPEN 8
#define R2_MASKPEN 9
#define R2_NOTXORPEN 10
#define R2_NOP 11
#define R2_MERGENOTPEN 12
#define R2_COPYPEN 13
#define R2_MERGEPENNOT 14
#define R2_MERGEPEN 15
#define R2_WHITE 16

#define BLACKONWHITE 1
#define WHITEONBLACK 2
#define COLORONCOLOR 3
#define HALFTONE 4
#define STRETCH_ANDSCANS BLACKONWHITE
#define STRETCH_ORSCANS WHITEONBLACK
#define STRETCH_DELETESCANS COLORONCOLOR
#define STRETCH_HALFTONE HALFTONE

#define ALTERNATE 1
#define WINDING 2

#define MM_TEXT 1
#define MM_LOMETRIC 2
#define MM_HIMETRIC 3
#define MM_LOENGLISH 4
#define MM_HIENGLISH 5
#define MM_TWIPS 6
#define MM_ISOTROPIC 7
#define MM_ANISOTROPIC 8

#define GM_COMPATIBLE 1
#define GM_ADVANCED 2

// ---- Device capabilities (GetDeviceCaps) ----------------------------------------------
#define DRIVERVERSION 0
#define TECHNOLOGY 2
#define HORZSIZE 4
#define VERTSIZE 6
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define NUMBRUSHES 16
#define NUMPENS 18
#define NUMFONTS 22
#define NUMCOLORS 24
#define CURVECAPS 28
#define LINECAPS 30
#define POLYGONALCAPS 32
#define TEXTCAPS 34
#define CLIPCAPS 36
#define RASTERCAPS 38
#define ASPECTX 40
#define ASPECTY 42
#define ASPECTXY 44
#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define SIZEPALETTE 104
#define NUMRESERVED 106
#define COLORRES 108
#define PHYSICALWIDTH 110
#define PHYSICALHEIGHT 111
#define PHYSICALOFFSETX 112
#define PHYSICALOFFSETY 113
#define VREFRESH 116
#define DESKTOPVERTRES 117
#define DESKTOPHORZRES 118
#define SHADEBLENDCAPS 120

// These GetDeviceCaps(TECHNOLOGY) answers share the DT_ prefix with the DrawText flags but are a
// separate set: DT_RASDISPLAY and DT_CENTER are both 1.
#define DT_PLOTTER 0
#define DT_RASDISPLAY 1
#define DT_RASPRINTER 2

#define RC_BITBLT 0x0001
#define RC_BANDING 0x0002
#define RC_SCALING 0x0004
#define RC_BITMAP64 0x0008
#define RC_DI_BITMAP 0x0080
#define RC_DIBTODEV 0x0200
#define RC_STRETCHBLT 0x0800
#define RC_STRETCHDIB 0x2000

#define SB_NONE 0x00000000
#define SB_CONST_ALPHA 0x00000001
#define SB_PIXEL_ALPHA 0x00000002

// ---- Raster operations (BitBlt, StretchBlt, PatBlt) -------------------------------------
#define SRCCOPY 0x00CC0020u
// Bits 16 to 23 are the truth table, indexed by 4 * pattern + 2 * source + destination. Here 0xEE
// is 11101110 in binary, 0 only where source and destination are both 0: an OR.
#define SRCPAINT 0x00EE0086u
#define SRCAND 0x008800C6u
#define SRCINVERT 0x00660046u
#define SRCERASE 0x00440328u
#define NOTSRCCOPY 0x00330008u
#define NOTSRCERASE 0x001100A6u
#define MERGECOPY 0x00C000CAu
#define MERGEPAINT 0x00BB0226u
#define PATCOPY 0x00F00021u
// Unlike PATCOPY and PATINVERT, this one reads the source: 0xFB is 0 only for pattern 0, source 1,
// destination 0. It therefore doesn't fit PatBlt, which has no source.
#define PATPAINT 0x00FB0A09u
#define PATINVERT 0x005A0049u
#define DSTINVERT 0x00550009u
#define BLACKNESS 0x00000042u
#define WHITENESS 0x00FF0062u
#define NOMIRRORBITMAP 0x80000000u
// A modifier OR-ed onto an operation, like NOMIRRORBITMAP: SRCCOPY | CAPTUREBLT is 0x40CC0020.
// Remove both bits before comparing with a named operation.
#define CAPTUREBLT 0x40000000u

// ---- Bitmaps ------------------------------------------------------------------------------
#define BI_RGB 0
#define BI_RLE8 1
#define BI_RLE4 2
#define BI_BITFIELDS 3
#define BI_JPEG 4
#define BI_PNG 5

#define DIB_RGB_COLORS 0
#define DIB_PAL_COLORS 1

#define CBM_INIT 0x04

struct BITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  // The step from one row to the next, padding included. DIB rows are rounded up to four bytes: 10
  // pixels at 24 bits need 30 bytes and take 32.
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  LPVOID bmBits;
};
using PBITMAP = BITMAP*;
using LPBITMAP = BITMAP*;

// Blue comes first, while a COLORREF has red in its lowest byte. Pure red read as a little-endian
// DWORD is 0x00FF0000 here but 0x000000FF as a COLORREF, so swap channels when converting.
struct RGBQUAD {
  BYTE rgbBlue;
  BYTE rgbGreen;
  BYTE rgbRed;
  BYTE rgbReserved;
};

struct BITMAPINFOHEADER {
  // Longer header versions start with these same fields, so a colour table is found by this size,
  // not by sizeof.
  DWORD biSize;
  LONG biWidth;
  // Positive means the bottom row is stored first, negative the top row. Take the absolute value
  // before computing sizes.
  LONG biHeight;
  WORD biPlanes;
  WORD biBitCount;
  DWORD biCompression;
  // May be 0 for BI_RGB, in which case the size is computed from stride and height.
  DWORD biSizeImage;
  LONG biXPelsPerMeter;
  LONG biYPelsPerMeter;
  // With 8 bits per pixel or fewer, 0 means a full table: 256 entries at 8 bits.
  DWORD biClrUsed;
  DWORD biClrImportant;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40, "BITMAPINFOHEADER is read from files");
using PBITMAPINFOHEADER = BITMAPINFOHEADER*;
using LPBITMAPINFOHEADER = BITMAPINFOHEADER*;

// bmiColors is the start of a longer table, so sizeof covers one entry only. A 256-colour DIB
// needs 40 + 256 * 4 = 1064 bytes.
struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
};
using PBITMAPINFO = BITMAPINFO*;
using LPBITMAPINFO = BITMAPINFO*;

#pragma pack(push, 2)
// Without the two-byte packing, bfSize would move from offset 2 to 4 and the record would grow to
// 16 bytes, so every field after bfType would be misread.
struct BITMAPFILEHEADER {
  WORD bfType;
  DWORD bfSize;
  WORD bfReserved1;
  WORD bfReserved2;
  DWORD bfOffBits;
};
#pragma pack(pop)
static_assert(sizeof(BITMAPFILEHEADER) == 14, "BITMAPFILEHEADER is read from files");

struct DIBSECTION {
  // Must stay first: a caller that passes only a BITMAP-sized buffer to GetObject gets this
  // leading part.
  BITMAP dsBm;
  BITMAPINFOHEADER dsBmih;
  DWORD dsBitfields[3];
  HANDLE dshSection;
  DWORD dsOffset;
};

// ---- Alpha blending -------------------------------------------------------------------
#define AC_SRC_OVER 0x00
#define AC_SRC_ALPHA 0x01

struct BLENDFUNCTION {
  BYTE BlendOp;
  BYTE BlendFlags;
  // Multiplies with the pixel's own alpha under AC_SRC_ALPHA: 128 here and 128 in the pixel give
  // about 64. 255 leaves the pixel alpha alone. Source colours must already be multiplied by their
  // alpha.
  BYTE SourceConstantAlpha;
  BYTE AlphaFormat;
};
using PBLENDFUNCTION = BLENDFUNCTION*;

// ---- Regions ------------------------------------------------------------------------------
#define ERROR 0
// An empty region is a success, unlike ERROR, which is 0. A non-zero result therefore doesn't mean
// there is anything to draw.
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3
#define RGN_ERROR ERROR

#define RGN_AND 1
#define RGN_OR 2
#define RGN_XOR 3
// The first region less the second, so the order of the operands matters, unlike for AND, OR and
// XOR.
#define RGN_DIFF 4
#define RGN_COPY 5

// ---- Text output --------------------------------------------------------------------------
#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004
#define ETO_GLYPH_INDEX 0x0010
#define ETO_RTLREADING 0x0080
#define ETO_IGNORELANGUAGE 0x1000
#define ETO_PDY 0x2000

#define DT_TOP 0x00000000
#define DT_LEFT 0x00000000
#define DT_CENTER 0x00000001
#define DT_RIGHT 0x00000002
// Takes effect only together with DT_SINGLELINE.
#define DT_VCENTER 0x00000004
#define DT_BOTTOM 0x00000008
#define DT_WORDBREAK 0x00000010
#define DT_SINGLELINE 0x00000020
#define DT_EXPANDTABS 0x00000040
#define DT_TABSTOP 0x00000080
#define DT_NOCLIP 0x00000100
#define DT_EXTERNALLEADING 0x00000200
#define DT_CALCRECT 0x00000400
#define DT_NOPREFIX 0x00000800
#define DT_INTERNAL 0x00001000
#define DT_EDITCONTROL 0x00002000
#define DT_PATH_ELLIPSIS 0x00004000
#define DT_END_ELLIPSIS 0x00008000
// With an ellipsis flag the shortened text is written back into the caller's buffer, so that
// buffer must be writable and have room for the added characters.
#define DT_MODIFYSTRING 0x00010000
#define DT_RTLREADING 0x00020000
#define DT_WORD_ELLIPSIS 0x00040000
#define DT_NOFULLWIDTHCHARBREAK 0x00080000
#define DT_HIDEPREFIX 0x00100000
#define DT_PREFIXONLY 0x00200000

struct DRAWTEXTPARAMS {
  UINT cbSize;
  int iTabLength;
  int iLeftMargin;
  int iRightMargin;
  UINT uiLengthDrawn;
};
using LPDRAWTEXTPARAMS = DRAWTEXTPARAMS*;

// ---- Edges and focus (DrawEdge) -------------------------------------------------------
#define BDR_RAISEDOUTER 0x0001
#define BDR_SUNKENOUTER 0x0002
#define BDR_RAISEDINNER 0x0004
#define BDR_SUNKENINNER 0x0008
#define BDR_OUTER (BDR_RAISEDOUTER | BDR_SUNKENOUTER)
#define BDR_INNER (BDR_RAISEDINNER | BDR_SUNKENINNER)
#define BDR_RAISED (BDR_RAISEDOUTER | BDR_RAISEDINNER)
#define BDR_SUNKEN (BDR_SUNKENOUTER | BDR_SUNKENINNER)
#define EDGE_RAISED (BDR_RAISEDOUTER | BDR_RAISEDINNER)
#define EDGE_SUNKEN (BDR_SUNKENOUTER | BDR_SUNKENINNER)
// Opposite outer and inner edges make a groove (2 | 4 = 6), and EDGE_BUMP swaps them to make a
// ridge (1 | 8 = 9).
#define EDGE_ETCHED (BDR_SUNKENOUTER | BDR_RAISEDINNER)
#define EDGE_BUMP (BDR_RAISEDOUTER | BDR_SUNKENINNER)

#define BF_LEFT 0x0001
#define BF_TOP 0x0002
#define BF_RIGHT 0x0004
#define BF_BOTTOM 0x0008
#define BF_TOPLEFT (BF_TOP | BF_LEFT)
#define BF_TOPRIGHT (BF_TOP | BF_RIGHT)
#define BF_BOTTOMLEFT (BF_BOTTOM | BF_LEFT)
#define BF_BOTTOMRIGHT (BF_BOTTOM | BF_RIGHT)
#define BF_RECT (BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM)
#define BF_MIDDLE 0x0800
#define BF_SOFT 0x1000
#define BF_ADJUST 0x2000
#define BF_FLAT 0x4000
#define BF_MONO 0x8000

// ---- Drawing state (DrawState) --------------------------------------------------------
#define DST_COMPLEX 0x0000
#define DST_TEXT 0x0001
#define DST_PREFIXTEXT 0x0002
// The DST_ kinds are numbers, not bits: 3 is also DST_TEXT | DST_PREFIXTEXT. Compare the low four
// bits as a whole; the DSS_ flags begin above them.
#define DST_ICON 0x0003
#define DST_BITMAP 0x0004
#define DSS_NORMAL 0x0000
#define DSS_UNION 0x0010
#define DSS_DISABLED 0x0020
#define DSS_MONO 0x0080
#define DSS_HIDEPREFIX 0x0200
#define DSS_PREFIXONLY 0x0400
#define DSS_RIGHT 0x8000

// ---- Icons ------------------------------------------------------------------------------
#define DI_MASK 0x0001
#define DI_IMAGE 0x0002
// Equals DI_MASK | DI_IMAGE, so testing for either bit also succeeds for a normal draw.
#define DI_NORMAL 0x0003
#define DI_COMPAT 0x0004
#define DI_DEFAULTSIZE 0x0008
#define DI_NOMIRROR 0x0010

struct ICONINFO {
  // TRUE describes an icon, FALSE a cursor; the hotspot fields matter only for a cursor.
  BOOL fIcon;
  DWORD xHotspot;
  DWORD yHotspot;
  // With a null hbmColor this bitmap is twice the icon's height, the AND mask above the XOR mask:
  // a 32 x 32 icon has a 32 x 64 mask. Halve the height when taking the icon's size from it.
  HBITMAP hbmMask;
  HBITMAP hbmColor;
};
using PICONINFO = ICONINFO*;

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_GDI_H_
