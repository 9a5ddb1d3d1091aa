// The baseline the list benchmarks measure against: a reply's XML read alone, every named
// attribute of every row taken, nothing built from it.

#ifndef BENCH_REPLY_ROWS_FOR_BENCHMARK_H_
#define BENCH_REPLY_ROWS_FOR_BENCHMARK_H_

#include <cstddef>
#include <string>

#include "markup/markup.h"

template <std::size_t N>
std::size_t ReadReplyRowsForBenchmark(const std::string& xml, const char* const (&attributes)[N]) {
  CMarkup markup;
  markup.SetDoc(xml);
  markup.FindElem("ANSWERS");
  markup.IntoElem();
  std::size_t bytes = 0;
  while (markup.FindElem("ROW")) {
    for (const char* name : attributes) bytes += markup.GetAttribView(name).size();
  }
  return bytes;
}

#endif  // BENCH_REPLY_ROWS_FOR_BENCHMARK_H_
