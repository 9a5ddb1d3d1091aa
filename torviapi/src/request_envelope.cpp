/*
 * Builds the envelope that requests share and hands the finished text to the callback interface.
 * MakeRequestEnvelope comes first and leaves the position inside "MESSAGE"; the caller adds its
 * elements there, using the attribute helpers, and passes the document to SendRequestXml with the
 * same reference. That number is what the caller gets back.
 */
#include "torviapi/request_envelope.h"

#include <cstring>

#include "base/logging.h"
#include "torviapi/api_helpers.h"
#include "torviapi/log_redaction.h"
#include "torviapi/reference_id.h"
#include "torviapi/torvi_spi.h"

int MakeRequestEnvelope(CMarkup& xml, const char* type, const std::string& product) {
  // Drawn before anything is built, so that the number is spent even if building fails.
  const int reference = CSingleReferenceID::GetReferenceID();
  xml.SetDoc("");
  xml.AddElem("TASK");
  xml.IntoElem();
  xml.AddElem("MESSAGE");
  xml.AddAttrib("Type", type);
  xml.AddAttrib("Session", kEnvelopeSession);
  xml.AddAttrib("Reference", reference);
  xml.AddAttrib("Product", product);
  xml.IntoElem();
  return reference;
}

int SendRequestXml(CTorviSpi* spi, const CMarkup& xml, int reference) {
  // A dropped request still returns its reference, so the result does not tell the caller whether
  // anything was sent.
  if (!spi) {
    LOG(WARNING) << "No callback interface; request dropped: " << RedactXmlForLog(xml.GetDoc());
    return reference;
  }
  spi->SendXml(xml.GetDoc());
  return reference;
}

void AddTextAttrib(CMarkup& xml, const char* name, const char* field, size_t width) {
  // A field that fills its whole width has no terminator, so the length is capped at the width.
  xml.AddAttrib(name, std::string_view(field, strnlen(field, width)));
}

void AddWideTextAttrib(CMarkup& xml, const char* name, const char16_t* field, size_t width) {
  size_t length = 0;
  while (length < width && field[length] != u'\0') ++length;
  xml.AddAttrib(name, WStringToMultiByte(std::u16string(field, length)));
}

void AddIntAttrib(CMarkup& xml, const char* name, int value) { xml.AddAttrib(name, value); }

void AddDoubleAttrib(CMarkup& xml, const char* name, double value, const char* format) {
  std::string text;
  // The format must take exactly one double.
  FormatString(text, format, value);
  xml.AddAttrib(name, text);
}

void AddUpdateFlagAttrib(CMarkup& xml, int flag) { AddIntAttrib(xml, "UpdateFlag", flag); }
