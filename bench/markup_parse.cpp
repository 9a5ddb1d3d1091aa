// A 1000-row list reply: CMarkup's SetDoc and the parser's walk over it, beside pugixml
// parsing the same text alone.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>
#include <string>

#include "markup/markup.h"

namespace {

// Builds one XML reply of 1000 rows and times two readers on it. CMarkup parses it and walks three
// levels down to read ten attributes of every row, while pugixml only builds its tree. Both take
// the same cached string, so their byte rates are taken over the same length.
std::string ListReply(int rows) {
  std::string text =
      "<TASKREPLY><MESSAGE Type=\"APIReqReply\" Reference=\"77\">"
      "<ANSWERS API=\"CLIENT_ORDERS_LISTUNFILL\" TotalItem=\"" +
      std::to_string(rows) + "\">\r\n";
  for (int i = 0; i < rows; ++i) {
    // Row 137, for example, gets account ACC37 and order number 100137.
    text += "<ROW AccountID=\"ACC" + std::to_string(i % 50) + "\" OrderNo=\"" + std::to_string(100000 + i) +
            "\" Symbol=\"HSI\" Exchange=\"HKF\" BuySell=\"1\" Qty=\"5\" Price=\"17250.00\" "
            "Status=\"3\" InputDate=\"2023-06-15 12:30:00\" "
            "CName=\"\xBA\xE3\xC9\xFA\xD6\xB8\xCA\xFD\"/>\r\n";
  }
  return text + "</ANSWERS></MESSAGE></TASKREPLY>";
}

const std::string& Reply() {
  static const std::string text = ListReply(1000);
  return text;
}

// What a list parser does: dispatch to the answer, then read every row's fields.
void BM_CMarkupSetDocAndWalk(benchmark::State& state) {
  for (auto _ : state) {
    CMarkup xml;
    xml.SetDoc(Reply());
    xml.FindElem("TASKREPLY");
    xml.IntoElem();
    xml.FindElem("MESSAGE");
    xml.IntoElem();
    // With no name FindElem takes the next child whatever its tag, here ANSWERS; the IntoElem
    // after it makes the ROW elements the ones the loop steps over.
    xml.FindElem();
    xml.IntoElem();
    size_t bytes = 0;
    while (xml.FindElem()) {
      for (const char* name :
           {"AccountID", "OrderNo", "Symbol", "Exchange", "BuySell", "Qty", "Price", "Status", "InputDate", "CName"}) {
        bytes += xml.GetAttrib(name).size();
      }
    }
    benchmark::DoNotOptimize(bytes);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Reply().size()));
}
BENCHMARK(BM_CMarkupSetDocAndWalk);

void BM_PugixmlParseOnly(benchmark::State& state) {
  for (auto _ : state) {
    pugi::xml_document doc;
    // load_buffer parses a copy, so the shared text stays intact for the next iteration.
    benchmark::DoNotOptimize(doc.load_buffer(Reply().data(), Reply().size(), pugi::parse_default, pugi::encoding_utf8));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Reply().size()));
}
BENCHMARK(BM_PugixmlParseOnly);

}  // namespace
