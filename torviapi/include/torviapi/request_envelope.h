// The request envelope: the one shape of every document the trading API sends, and the rules
// by which request fields become attribute texts.
//
//   <TASK>
//   <MESSAGE Type="APIReq" Session="S0" Reference="42" Product="">
//   <ACCOUNT_EXT_LIST AccountID="C001"/>
//   </MESSAGE>
//   </TASK>
//
// The request writer (src/requests/request_table.h) writes the message element of every
// request from its table; the Add*Attrib helpers below give the same texts for the few
// documents that are not table-shaped (the data-feed registrations, report parameters).
// They write onto the document's main position, which AddElem has just moved onto the new
// element; for rows, IntoElem, then AddElem("ROW") and its attributes for each row.
// Attributes appear in the order they are added.
//
// Session is always "S0": the trade session puts its real session code in its place just
// before sending, so the server never sees "S0". Nothing here keeps state, apart from the
// process-wide reference counter (torviapi/reference_id.h): any thread may build requests
// at the same time, each in its own document.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REQUEST_ENVELOPE_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REQUEST_ENVELOPE_H_

#include <cstddef>
#include <string>

#include "markup/markup.h"

class CTorviSpi;

// MESSAGE Type values.
inline constexpr char kApiRequestType[] = "APIReq";        // every request message
inline constexpr char kPushRequestType[] = "DFReq";        // push registration and withdrawal
inline constexpr char kLogoffRequestType[] = "LogoffReq";  // the logoff; MESSAGE stays empty

// The placeholder session of every envelope.
inline constexpr char kEnvelopeSession[] = "S0";

// Draws the reference number first (CSingleReferenceID::GetReferenceID), then empties `xml`
// and writes TASK and MESSAGE with "Type", "Session", "Reference" (signed decimal) and
// "Product" (written even when empty), in this order, and steps into MESSAGE so that the
// caller's next AddElem becomes MESSAGE's child. Returns the reference number.
int MakeRequestEnvelope(CMarkup& xml, const char* type, const std::string& product);

// Hands the whole text of `xml` to `spi->SendXml` on the calling thread and returns
// `reference`, whatever the transport makes of the text. Without a callback interface the
// text has nowhere to go: it is dropped (and logged, secrets redacted) and `reference` is
// still the result, so a request never fails in the engine.
int SendRequestXml(CTorviSpi* spi, const CMarkup& xml, int reference);

// --- Attribute values ---------------------------------------------------------------

// A narrow text field of `width` bytes: its characters up to the first zero byte, never
// reading past `width` (a field filled to the brim without a zero is sent whole). An empty
// field still gives the attribute, with an empty value.
void AddTextAttrib(CMarkup& xml, const char* name, const char* field, size_t width);
template <size_t N>
void AddTextAttrib(CMarkup& xml, const char* name, const char (&field)[N]) {
  AddTextAttrib(xml, name, field, N);
}

// A wide text field of `width` UTF-16 units, converted to GBK (code page 936) first.
void AddWideTextAttrib(CMarkup& xml, const char* name, const char16_t* field, size_t width);
template <size_t N>
void AddWideTextAttrib(CMarkup& xml, const char* name, const char16_t (&field)[N]) {
  AddWideTextAttrib(xml, name, field, N);
}

// Signed decimal, as "%d" writes it.
void AddIntAttrib(CMarkup& xml, const char* name, int value);

// A double in the C format that the message gives for the field ("%f", "%.4f", "%0.2f", ...),
// through FormatString (torviapi/api_helpers.h), always with "." as decimal separator. The
// request side has no missing-value marker: the value is sent as it is.
void AddDoubleAttrib(CMarkup& xml, const char* name, double value, const char* format);

// --- The UpdateFlag scheme ----------------------------------------------------------
// An update message writes its key attributes first, then, testing the flag's bits in the
// message's own order, the attribute of each set bit (bit n has the value 2 to the power n),
// and last "UpdateFlag" with the whole flag in decimal, bits that select nothing included.
// A flag of 0 sends the keys and UpdateFlag="0". A few messages place UpdateFlag elsewhere;
// their builders call AddUpdateFlagAttrib where their message says.

// True when bit `bit` (0-31) of `flag` is set; false for any other bit number.
constexpr bool IsUpdateBitSet(int flag, int bit) {
  return bit >= 0 && bit < 32 && ((static_cast<unsigned>(flag) >> bit) & 1u) != 0;
}

// "UpdateFlag" with the whole flag in signed decimal.
void AddUpdateFlagAttrib(CMarkup& xml, int flag);

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REQUEST_ENVELOPE_H_
