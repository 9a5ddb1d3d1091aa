// What the client information tab's lower lists and the answers to their changes share:
// the fields of the contact and associated client update bits with the places that show
// them, and the number, year and age texts.

#ifndef TORVI_ACCOUNT_SRC_CLIENT_INFO_RECORD_LIST_FIELDS_H_
#define TORVI_ACCOUNT_SRC_CLIENT_INFO_RECORD_LIST_FIELDS_H_

#include "account/client_info_records.h"
#include "mfc/c_string.h"

namespace client_info {

inline constexpr UINT kYearText = 1323;

// The contact field of each update bit and the list row that shows it.
struct ContactField {
  int bit;
  CString ContactRow::*field;
  int row;
};
inline constexpr ContactField kContactFields[] = {
    {0, &ContactRow::Attendee, 0}, {1, &ContactRow::Address, 1},    {3, &ContactRow::HomeNo, 2},
    {4, &ContactRow::MobileNo, 3}, {5, &ContactRow::BusinessNo, 4}, {2, &ContactRow::Email, 5},
    {6, &ContactRow::FaxNo, 6},
};

// The associated client field of each update bit and the control that shows it (0: none).
struct ClientField {
  int bit;
  CString ClientRow::*field;
  UINT control;
  int list_column;
};
inline constexpr ClientField kClientFields[] = {
    {0, &ClientRow::ClientName, 1120, 3}, {2, &ClientRow::PassportID, 1126, 0},
    {3, &ClientRow::BRNumber, 1128, 0},   {5, &ClientRow::Nationality, 1118, 0},
    {6, &ClientRow::Birthday, 1099, 0},   {7, &ClientRow::ClientChineseName, 1122, 4},
};

inline CString Decimal(int value) {
  CString text;
  text.Format(u"%d", value);
  return text;
}

// The year a date text begins with; 0 without four digits.
inline int LeadingYear(const CString& date) {
  if (date.GetLength() < 4) return 0;
  int year = 0;
  for (int i = 0; i < 4; ++i) {
    if (date[i] < u'0' || date[i] > u'9') return 0;
    year = year * 10 + (date[i] - u'0');
  }
  return year;
}

// The age in `year` of one born in `birth_year` as text; empty (and 0) without a birth year.
inline int AgeText(int year, int birth_year, CString* text) {
  if (birth_year == 0) {
    text->Empty();
    return 0;
  }
  text->Format(u"%d", year - birth_year);
  return year - birth_year;
}

}  // namespace client_info

#endif  // TORVI_ACCOUNT_SRC_CLIENT_INFO_RECORD_LIST_FIELDS_H_
