// The program's own English texts: the defaults of the language libraries' texts of the
// same numbers, and the texts only the program has.
#include "torvi/torvi_resource_ids.h"
#include "win32/locale.h"
#include "win32/string_table.h"

namespace {

// Pairs each text ID with UTF-16 text, and the table definition at the end files them all under
// one language. Line breaks inside a text separate fields that are found by position, so an empty
// field keeps its break: the IDR_TORVITYPE text has six breaks and so seven fields, the first,
// fourth and fifth empty. The texts of 44437 to 44439, 44797 and 44798 also stand as literals in
// the menu tables, so a rewording has to be made in both places.
constexpr TorviStringTableEntry kStrings[] = {
    {IDR_MAINFRAME, u"TORVI CLIENT"},
    {IDS_ABOUT_CAPTION, u"About TORVI CLIENT"},
    {IDS_OLE_INIT_FAILED, u"OLE 初始化失败。请确保 OLE 库是正确的版本。"},
    {IDS_WINDOWS_MENU_TEXT, u"&Windows..."},
    {IDR_TORVITYPE, u"\nTORVI\nTORVI\n\n\nTORVI.Document\nTORVI.Document"},
    {IDC_ABOUT_PRODUCT, u"TORVI CLIENT"},
    {IDS_CLIENT_ACCOUNT, u"Client Account"},
    {IDS_FRAME_TITLE_FORMAT, u"TORVI - CLIENT Version %s"},
    {IDS_EXIT_QUESTION, u"Are you sure to exit?"},
    {IDS_EXIT_TITLE, u"Exit The System"},
    {IDS_WARNING, u"WARNING"},
    {IDS_CLIENT_VERSION, u"CLIENT VERSION"},
    {IDS_CLIENT_VERSION_FORMAT, u"TORVI CLIENT Version %s"},
    // The ribbon's own texts.
    {30437, u"&Login"},
    {30438, u"Log &Out"},
    {30440, u"&English"},
    {30441, u"&Simplified Chinese"},
    {30442, u"&Traditional Chinese"},
    {30444, u"&Help"},
    {30445, u"&About"},
    {30446, u"&Company"},
    {30488, u"Preference\nP"},
    {30591, u"&Advanced KChart\nA"},
    {44019, u"English\nE"},
    {44020, u"繁體中文\nW"},
    {44021, u"简体中文\nC"},
    {44022, u"Language\npf"},
    {44023, u"Date Time Format"},
    {44435, u"&Layout\nT"},
    {44437, u"Futures View"},
    {44438, u"Options View"},
    {44439, u"Global View"},
    {44673, u"Trade|Trade|Trade"},
    {44674, u"Price|Price|Price"},
    {44675, u"Chart|Chart|Chart"},
    {44689, u"Volatility"},
    {44797, u"Instrument Transfer"},
    {44798, u"Instrument Transfer History"},
};

}  // namespace

// MAKELANGID puts the sublanguage above the low ten bits: English 0x09 with US 0x01 gives 0x0409,
// the language all entries are filed under, including those written in Chinese.
TORVI_DEFINE_STRING_TABLE(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), kStrings);
