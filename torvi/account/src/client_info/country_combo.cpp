/*
 * Supplies a drop-down list that fills itself with a fixed table of country names. The names are
 * added in one of two places, depending on how the control comes to life: OnCreate serves a window
 * created through this class, PreSubclassWindow an existing control that is attached to it. Both
 * use AddNames, so the table is the single source. Starting, ending and committing an edit are
 * left to CStaticCombo.
 */
#include "account/client_info/country_combo.h"

#include <array>

IMPLEMENT_DYNAMIC(CCountryCombo, CStaticCombo)

namespace {

// The names are also the keys of the flag pictures beside the field: kept as they are, in
// the order the user sees them.
constexpr std::array<const char16_t*, 229> kCountryNames = {
    u"Afghanistan", u"Albania", u"Algeria", u"American Samoa", u"Andorra", u"Angola", u"Anguilla",
    u"Antigua and Barbuda", u"Argentina", u"Armenia", u"Aruba", u"Australia", u"Austria",
    u"Azerbaijan", u"Bahrain", u"Bangladesh", u"Barbados", u"Belarus", u"Belgium", u"Belize",
    u"Benin", u"Bermuda", u"Bhutan", u"Bolivia", u"Bosnia and Herzegovina", u"Bostswana",
    u"Bouvet Island", u"Brazil", u"British Indian Ocean Territory", u"British Virgin Islands",
    u"Brunei", u"Bulgaria", u"Burkina Faso", u"Burma", u"Burundi", u"Cambodia", u"Cameroon",
    u"Canada", u"Cape Verde", u"Cayman Islands", u"Central African Republic", u"Chad", u"Chile",
    u"China", u"Christmas Islands", u"Cocos (Keeling) Islands", u"Colombia", u"Comoros",
    u"Cook Islands", u"Costa Rica", u"Cote d'Ivoire", u"Croatia", u"Cuba", u"Cyprus",
    u"Czech Republic", u"Democratic Republic of the Congo", u"Denmark", u"Djibouti", u"Dominica",
    u"Dominican Republic", u"Ecuador", u"Egypt", u"El Salvador", u"Equatorial Guinea", u"Eritrea",
    u"Estonia", u"Ethiopia", u"European Union", u"Falkland Islands (Islas Malvinas)",
    u"Faroe Islands", u"Fiji", u"Finland", u"France", u"French Poynesia", u"Gabon", u"Georgia",
    u"Germany", u"Ghana", u"Gibraltar", u"Greece", u"Greenland", u"Grenada", u"Guam", u"Guatemala",
    u"Guernsey", u"Guinea-Blissau", u"Guinea", u"Guyana", u"Haiti", u"Holy See (Vatican City)",
    u"Honduras", u"Hong Kong", u"Hungary", u"Iceland", u"India", u"Indonesia", u"Iran", u"Iraq",
    u"Ireland", u"Isle of Man", u"Israel", u"Italy", u"Jamaica", u"Japan", u"Jordan", u"Kazahstan",
    u"Kenya", u"Kiribati", u"Kosovo", u"Kuwait", u"Kyrgyzstan", u"Laos", u"Latvia", u"Lebanon",
    u"Lesotho", u"Liberia", u"Libya", u"Liechtenstein", u"Lithuania", u"Luxembourg", u"Macau",
    u"Macedonia", u"Madagascar", u"Malawi", u"Malaysia", u"Maldives", u"Mali", u"Malta",
    u"Marschal Islands", u"Mauritania", u"Mauritius", u"Mayotte", u"Mexico", u"Micronesia",
    u"Moldavia", u"Monaco", u"Mongolia", u"Montenegro", u"Montserrat", u"Morocco", u"Mozambique",
    u"Namibia", u"Nauru", u"Nepal", u"Netherlands Anthilles", u"Netherlands", u"New Zealand",
    u"Nicaragua", u"Niger", u"Nigeria", u"Niue", u"Norfolk Island", u"North Korea",
    u"Northern Mariana Islands", u"Norway", u"Oman", u"Pakistan", u"Palau", u"Panama",
    u"Papua New Guinea", u"Paraguay", u"Peru", u"Philippines", u"Pitcairn Islands", u"Poland",
    u"Portugal", u"Puerto Rico", u"Quatar", u"Republic of the Congo", u"Romania", u"Russia",
    u"Rwanda", u"Saint Helena", u"Saint Kitts and Nevis", u"Saint Lucia",
    u"Saint Pierre and Miquelon", u"Saint Vincent", u"Samoa", u"San Marino",
    u"Sao Tome and Principe", u"Saudi Arabia", u"Senegal", u"Seychelles", u"Sierra Leone",
    u"Singapore", u"Slovakia", u"Slovenia", u"Solomon Islands", u"Somalia", u"South Africa",
    u"South Georgia and South Sandwitch Islands", u"South Korea", u"Spain", u"Sri Lanka", u"Sudan",
    u"Suriname", u"Swaziland", u"Sweden", u"Switzerland", u"Syria", u"Tajikistan", u"Tanzania",
    u"Thailand", u"Bahamas", u"Gambia", u"Timor-Leste", u"Togo", u"Tonga", u"Trinidad and Tobago",
    u"Tunisia", u"Turkey", u"Turkmenistan", u"Turks and Caicos Islands", u"Tuvalu", u"Uganda",
    u"Ukraine", u"United Arab Emirates", u"United Kingdom", u"United States", u"Uruguay",
    u"Uzbekistan", u"Vanuatu", u"Venezuela", u"Vietnam", u"Virgin Islands", u"Wallis and Futuna",
    u"Yemen", u"Zambia", u"Zimbabwe",
};

}  // namespace

// Messages not handled here go on to CStaticCombo's map, so the end of an edit on lost focus or
// destruction and the fitting of the list's width work for this class too.
BEGIN_MESSAGE_MAP(CCountryCombo, CStaticCombo)
ON_WM_CREATE()
END_MESSAGE_MAP()

int CCountryCombo::GetNameCount() { return static_cast<int>(kCountryNames.size()); }

// The base class goes first, because the names can be added only once the control has set itself
// up. Returning -1 makes the creation of the window fail, and in that case no names are added.
int CCountryCombo::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CStaticCombo::OnCreate(lpCreateStruct) == -1) return -1;
  AddNames();
  return 0;
}

// A control attached from a dialog template has had its WM_CREATE before this class sees its
// messages, so OnCreate does not run for it and the names have to be added here.
void CCountryCombo::PreSubclassWindow() {
  CStaticCombo::PreSubclassWindow();
  AddNames();
}

// Appends the whole table without emptying the list first, so a second run on a filled list would
// show each name twice.
void CCountryCombo::AddNames() {
  // In a list without CBS_SORT, such as the one CComboStatic opens, AddString appends, so the
  // table's order is the order on show: Bahamas and Gambia come right after Thailand. The table's
  // size is written out by hand and has to change with its entries: one name too many does not
  // compile, and one too few leaves a null pointer at the end that this loop would pass on.
  for (const char16_t* name : kCountryNames) AddString(name);
}
