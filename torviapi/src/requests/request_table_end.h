// Ends the table notation of "requests/request_table.h" in the file that included it: the
// last include of each such file, so that the short macro names cannot reach the sources
// compiled after it in the same unity batch. No include guard: it is meant to be included
// once per file.
#undef F
#undef LIST
#undef WHEN
#undef VALUE
