/*
 * Turns the kept book into XML text and back. A table of fields for each record type drives both
 * directions: WriteFields and ReadFields walk the same table, so one row covers saving and loading
 * of a member. BookText writes orders, accounts, credit holds and display choices under one BOOK
 * element; LoadBookFile gets the text and hands it to ReadBookText, which fills a fresh book and
 * gives it to the caller only when each number in it reads. The helpers share the CMarkup object's
 * current position, so whoever steps into an element must step out again before returning.
 */
#include "testbroker/book_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <set>
#include <type_traits>
#include <utility>
#include <variant>

#include "markup/markup.h"
#include "testbroker/state_file.h"

namespace testbroker {

namespace {

// One attribute of a record's element and the member it holds.
template <class Record>
struct Field {
  // The attribute name is the key for writing and for reading. Renaming one makes an existing
  // book's value go unseen: a number then keeps the record's default and a text becomes empty.
  const char* name;
  // The alternative held tells the visitors how to convert the value. A member of another type, an
  // enum for instance, does not fit until an alternative is added here and both visitors can
  // convert it.
  std::variant<int Record::*, double Record::*, std::string Record::*, bool Record::*> member;
};

// An initializer_list only points at its array, which lives as long as the list variable it
// initialised. The tables are therefore named variables at namespace scope, and the functions take
// them by reference.
template <class Record>
using Fields = std::initializer_list<Field<Record>>;

// The plain members only. The terms, the pending terms, the entry, the fills and the amendments
// are child elements, which WriteOrder and ReadOrderParts handle.
const Fields<Order> kOrderFields = {
    {"OrderNo", &Order::order_no},
    {"Account", &Order::account},
    {"Symbol", &Order::symbol},
    {"Exchange", &Order::exchange},
    {"BuySell", &Order::buy_sell},
    {"Price", &Order::price},
    {"Qty", &Order::qty},
    {"FilledQty", &Order::filled_qty},
    {"FillCount", &Order::fill_count},
    {"AverageFillPrice", &Order::average_fill_price},
    {"FillPart", &Order::fill_part},
    {"Status", &Order::status},
    {"AmendSeq", &Order::amend_seq},
    {"RequestBy", &Order::request_by},
    {"InputTime", &Order::input_time},
    {"AckStatus", &Order::ack_status},
    {"AckBy", &Order::ack_by},
    {"AckTime", &Order::ack_time},
    {"FillTime", &Order::fill_time},
    {"LastSplitSeq", &Order::last_split_seq},
    {"RejectReason", &Order::reject_reason},
    {"Waits", &Order::waits},
    {"AmendmentPending", &Order::amendment_pending},
    {"PendingQty", &Order::pending_qty},
    {"PendingPrice", &Order::pending_price},
    {"PendingAction", &Order::pending_action},
};

const Fields<OrderEntryFields> kEntryFields = {
    {"OV", &OrderEntryFields::ov},
    {"OI", &OrderEntryFields::oi},
    {"FIFO", &OrderEntryFields::fifo},
    {"OpenClose", &OrderEntryFields::open_close},
    {"ClientInfo", &OrderEntryFields::client_info},
    {"From", &OrderEntryFields::from},
    {"ExpiryDate", &OrderEntryFields::expiry_date},
    {"Comment", &OrderEntryFields::comment},
    {"TPlus1", &OrderEntryFields::t_plus_1},
    {"CoverQty", &OrderEntryFields::cover_qty},
    {"TradeNo", &OrderEntryFields::trade_no},
    {"ExecuteDateTime", &OrderEntryFields::execute_date_time},
    {"ClearDate", &OrderEntryFields::clear_date},
};

// The fill's splits are not here; they go as SPLIT children of the FILL element.
const Fields<OrderFill> kFillFields = {
    {"TradeNo", &OrderFill::trade_no},     {"DealNo", &OrderFill::deal_no}, {"ExchangeSeq", &OrderFill::exchange_seq},
    {"Price", &OrderFill::price},          {"Qty", &OrderFill::qty},        {"Time", &OrderFill::time},
    {"ClearDate", &OrderFill::clear_date},
};

const Fields<SplitArrangement> kSplitFields = {
    {"Seq", &SplitArrangement::seq},
    {"ToAccount", &SplitArrangement::to_account},
    {"Qty", &SplitArrangement::qty},
    {"Status", &SplitArrangement::status},
    {"RequestedBy", &SplitArrangement::requested_by},
    {"RequestTime", &SplitArrangement::request_time},
    {"HandledBy", &SplitArrangement::handled_by},
    {"HandledTime", &SplitArrangement::handled_time},
};

const Fields<AmendmentRecord> kAmendmentFields = {
    {"Seq", &AmendmentRecord::seq},
    {"Kind", &AmendmentRecord::kind},
    {"OldQty", &AmendmentRecord::old_qty},
    {"NewQty", &AmendmentRecord::new_qty},
    {"OldPrice", &AmendmentRecord::old_price},
    {"NewPrice", &AmendmentRecord::new_price},
    {"OldState", &AmendmentRecord::old_state},
    {"NewState", &AmendmentRecord::new_state},
    {"Approval", &AmendmentRecord::approval},
    {"OldConditions", &AmendmentRecord::old_conditions},
    {"NewConditions", &AmendmentRecord::new_conditions},
    {"Time", &AmendmentRecord::time},
};

// The position's lots are LOT children, read and written with the table below.
const Fields<Position> kPositionFields = {
    {"LongQty", &Position::long_qty},   {"ShortQty", &Position::short_qty}, {"LongSum", &Position::long_sum},
    {"ShortSum", &Position::short_sum}, {"PrevNet", &Position::prev_net},   {"PrevSum", &Position::prev_sum},
};

const Fields<PositionLot> kLotFields = {
    {"OrderNo", &PositionLot::order_no}, {"TradeNo", &PositionLot::trade_no}, {"TradeDate", &PositionLot::trade_date},
    {"BuySell", &PositionLot::buy_sell}, {"Qty", &PositionLot::qty},          {"Price", &PositionLot::price},
};

const Fields<CreditHold> kCreditHoldFields = {
    {"OrderNo", &CreditHold::order_no},
    {"Account", &CreditHold::account},
    {"CreditSeq", &CreditHold::credit_seq},
    {"Reason", &CreditHold::reason},
    {"CreditAmount", &CreditHold::credit_amount},
    {"RequestedBy", &CreditHold::requested_by},
    {"InputTime", &CreditHold::input_time},
    {"Decision", &CreditHold::decision},
    {"DecidedBy", &CreditHold::decided_by},
    {"DecidedTime", &CreditHold::decided_time},
    {"Comment", &CreditHold::comment},
};

// Every digit a double holds, so that sums and averages come back as they were.
std::string DoubleText(double value) {
  // Room for the longest text of "%.17g": sign, 17 digits, point and exponent come to 24
  // characters, as in -1.2345678901234567e-308.
  char text[40];
  // 17 significant digits are enough to bring any finite double back to the same bits; 0.1 is
  // written as 0.10000000000000001.
  std::snprintf(text, sizeof(text), "%.17g", value);
  return text;
}

// Takes the text only when all of it is a number within 32 bits: "12" reads, while "", "12x" and
// "2147483648" do not. The value is left alone on failure.
bool ReadInt(const std::string& text, int* value) {
  // strtol sets errno on overflow but does not clear it on success, so a value left by an earlier
  // call would look like a failure.
  errno = 0;
  char* end = nullptr;
  const long read = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || errno != 0 || read < INT32_MIN || read > INT32_MAX) return false;
  *value = static_cast<int>(read);
  return true;
}

// As ReadInt, but the value is written even when the answer is false, so callers must go by the
// answer.
bool ReadDouble(const std::string& text, double* value) {
  errno = 0;
  char* end = nullptr;
  *value = std::strtod(text.c_str(), &end);
  return !text.empty() && *end == '\0' && errno == 0;
}

// The attributes go to the element at the current position, so this must follow its AddElem
// directly, before any IntoElem.
template <class Record>
void WriteFields(CMarkup& xml, const Record& record, const Fields<Record>& fields) {
  for (const Field<Record>& field : fields) {
    std::visit(
        [&](auto member) {
          using Value = std::remove_cvref_t<decltype(record.*member)>;
          if constexpr (std::is_same_v<Value, std::string>) {
            xml.SetAttrib(field.name, record.*member);
          } else if constexpr (std::is_same_v<Value, double>) {
            xml.SetAttrib(field.name, DoubleText(record.*member));
          } else {
            // Integers and flags share this branch; a flag is written as 0 or 1.
            xml.SetAttrib(field.name, static_cast<int>(record.*member));
          }
        },
        field.member);
  }
}

// False for a number that does not read. A number the element lacks keeps the record's own
// value, so that a book written before a field was kept still reads.
template <class Record>
bool ReadFields(const CMarkup& xml, Record* record, const Fields<Record>& fields) {
  bool read = true;
  for (const Field<Record>& field : fields) {
    const std::string text = xml.GetAttrib(field.name);
    // GetAttrib gives an empty text for a missing attribute and for an empty one alike, so
    // Price="" also keeps the default. A text member is assigned even then, since empty is a valid
    // text.
    if (text.empty() && !std::holds_alternative<std::string Record::*>(field.member)) continue;
    std::visit(
        [&](auto member) {
          using Value = std::remove_cvref_t<decltype(record->*member)>;
          if constexpr (std::is_same_v<Value, std::string>) {
            record->*member = text;
          } else if constexpr (std::is_same_v<Value, double>) {
            // The read stands left of the && so that it still runs after an earlier field has
            // failed; the other way round, one bad number would skip the later ones.
            read = ReadDouble(text, &(record->*member)) && read;
          } else if constexpr (std::is_same_v<Value, bool>) {
            // A bool has no int to read into, so the number goes through a local. Any number but 0
            // counts as true.
            int flag = 0;
            read = ReadInt(text, &flag) && read;
            record->*member = flag != 0;
          } else {
            read = ReadInt(text, &(record->*member)) && read;
          }
        },
        field.member);
  }
  return read;
}

// The names of terms are data, not a fixed set, so each term is an element of its own with its
// name and value as attributes. An empty map writes nothing.
void WriteTerms(CMarkup& xml, const char* tag, const OrderTerms& terms) {
  for (const auto& [name, value] : terms) {
    xml.AddElem(tag);
    xml.SetAttrib("Name", name);
    xml.SetAttrib("Value", value);
  }
}

void WriteOrder(CMarkup& xml, const Order& order) {
  xml.AddElem("ORDER");
  WriteFields(xml, order, kOrderFields);
  // The order's own attributes must be written before this step, for afterwards the position is
  // among its children.
  xml.IntoElem();
  WriteTerms(xml, "TERM", order.terms);
  WriteTerms(xml, "PENDINGTERM", order.pending_terms);
  xml.AddElem("ENTRY");
  WriteFields(xml, order.entry, kEntryFields);
  for (const OrderFill& fill : order.fills) {
    xml.AddElem("FILL");
    WriteFields(xml, fill, kFillFields);
    // Stepping in and out happens even for a fill without splits, so that the next FILL or
    // AMENDMENT is added beside this fill and not inside it.
    xml.IntoElem();
    for (const SplitArrangement& split : fill.splits) {
      xml.AddElem("SPLIT");
      WriteFields(xml, split, kSplitFields);
    }
    xml.OutOfElem();
  }
  for (const AmendmentRecord& amendment : order.amendments) {
    xml.AddElem("AMENDMENT");
    WriteFields(xml, amendment, kAmendmentFields);
  }
  xml.OutOfElem();
}

// The children of the ORDER element at the position.
bool ReadOrderParts(CMarkup& xml, Order* order) {
  bool read = true;
  xml.IntoElem();
  while (xml.FindElem()) {
    const std::string tag = xml.GetTagName();
    if (tag == "TERM") {
      order->terms[xml.GetAttrib("Name")] = xml.GetAttrib("Value");
    } else if (tag == "PENDINGTERM") {
      order->pending_terms[xml.GetAttrib("Name")] = xml.GetAttrib("Value");
    } else if (tag == "ENTRY") {
      read = ReadFields(xml, &order->entry, kEntryFields) && read;
    } else if (tag == "FILL") {
      OrderFill fill;
      read = ReadFields(xml, &fill, kFillFields) && read;
      xml.IntoElem();
      while (xml.FindElem("SPLIT")) {
        SplitArrangement split;
        read = ReadFields(xml, &split, kSplitFields) && read;
        fill.splits.push_back(split);
      }
      xml.OutOfElem();
      order->fills.push_back(fill);
    } else if (tag == "AMENDMENT") {
      AmendmentRecord amendment;
      read = ReadFields(xml, &amendment, kAmendmentFields) && read;
      order->amendments.push_back(amendment);
    }
  }
  xml.OutOfElem();
  return read;
}

void WriteAccount(CMarkup& xml, const std::string& id, const BrokerModel::Kept& kept) {
  xml.AddElem("ACCOUNT");
  xml.SetAttrib("ID", id);
  xml.IntoElem();
  // The id may come from the cash or from the positions alone, so either lookup can find nothing.
  if (const auto cash = kept.cash_moved.find(id); cash != kept.cash_moved.end()) {
    for (const auto& [key, moved] : cash->second) {
      xml.AddElem("CASH");
      // The market is kept as its enum number, so renumbering CashMarket would change what an
      // existing book says.
      xml.SetAttrib("Market", static_cast<int>(key.first));
      xml.SetAttrib("Currency", key.second);
      xml.SetAttrib("Moved", DoubleText(moved));
    }
  }
  if (const auto held = kept.positions.find(id); held != kept.positions.end()) {
    for (const auto& [symbol, position] : held->second) {
      xml.AddElem("POSITION");
      xml.SetAttrib("Symbol", symbol);
      WriteFields(xml, position, kPositionFields);
      xml.IntoElem();
      for (const PositionLot& lot : position.lots) {
        xml.AddElem("LOT");
        WriteFields(xml, lot, kLotFields);
      }
      xml.OutOfElem();
    }
  }
  xml.OutOfElem();
}

bool ReadAccount(CMarkup& xml, BrokerModel::Kept* kept) {
  const std::string id = xml.GetAttrib("ID");
  // An account without an ID fails the whole book, as its cash and positions would have no key.
  bool read = !id.empty();
  xml.IntoElem();
  while (xml.FindElem()) {
    const std::string tag = xml.GetTagName();
    if (tag == "CASH") {
      int market = 0;
      double moved = 0;
      read = ReadInt(xml.GetAttrib("Market"), &market) && ReadDouble(xml.GetAttrib("Moved"), &moved) && read;
      kept->cash_moved[id][{static_cast<CashMarket>(market), xml.GetAttrib("Currency")}] = moved;
    } else if (tag == "POSITION") {
      Position& position = kept->positions[id][xml.GetAttrib("Symbol")];
      read = ReadFields(xml, &position, kPositionFields) && read;
      xml.IntoElem();
      while (xml.FindElem("LOT")) {
        PositionLot lot;
        read = ReadFields(xml, &lot, kLotFields) && read;
        // Lots are appended to the position in the map, whereas a second CASH for the same market
        // and currency replaces the first.
        position.lots.push_back(lot);
      }
      xml.OutOfElem();
    }
  }
  xml.OutOfElem();
  return read;
}

}  // namespace

std::string BookFilePath(const std::string& state_folder) { return state_folder + "/book.xml"; }

std::string BookText(const KeptBook& book) {
  CMarkup xml;
  xml.SetDoc("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  xml.AddElem("BOOK");
  xml.SetAttrib("NextOrder", book.model.next_order);
  xml.SetAttrib("NextTrade", book.model.next_trade);
  xml.IntoElem();
  for (const Order& order : book.model.orders) WriteOrder(xml, order);
  // The set joins the ids of both maps, so an account appears once: cash for A and B with
  // positions for B and C gives the elements A, B and C.
  std::set<std::string> accounts;
  for (const auto& [id, cash] : book.model.cash_moved) accounts.insert(id);
  for (const auto& [id, positions] : book.model.positions) accounts.insert(id);
  for (const std::string& id : accounts) WriteAccount(xml, id, book.model);
  for (const CreditHold& hold : book.credit_holds) {
    xml.AddElem("CREDITHOLD");
    WriteFields(xml, hold, kCreditHoldFields);
  }
  for (const auto& [login, choices] : book.order_display) {
    for (const auto& [order_no, status] : choices) {
      xml.AddElem("DISPLAY");
      xml.SetAttrib("Login", login);
      xml.SetAttrib("OrderNo", order_no);
      xml.SetAttrib("Status", status);
    }
  }
  xml.OutOfElem();
  return xml.GetDoc();
}

// Both counters must be there and read, unlike the fields of the records, which may be missing. On
// failure the error is set and the caller's book stays as it was.
bool ReadBookText(const std::string& text, KeptBook* book, std::string* error) {
  CMarkup xml;
  KeptBook read;
  if (!xml.SetDoc(text) || !xml.FindElem("BOOK") || !ReadInt(xml.GetAttrib("NextOrder"), &read.model.next_order) ||
      !ReadInt(xml.GetAttrib("NextTrade"), &read.model.next_trade)) {
    *error = "not a book";
    return false;
  }
  bool whole = true;
  xml.IntoElem();
  while (xml.FindElem()) {
    const std::string tag = xml.GetTagName();
    if (tag == "ORDER") {
      Order order;
      // When the order's fields fail, its children are not read at all. That does no harm to the
      // position, since ReadOrderParts does its own stepping in and out, and the book is refused
      // anyway.
      whole = ReadFields(xml, &order, kOrderFields) && ReadOrderParts(xml, &order) && whole;
      read.model.orders.push_back(order);
    } else if (tag == "ACCOUNT") {
      whole = ReadAccount(xml, &read.model) && whole;
    } else if (tag == "CREDITHOLD") {
      CreditHold hold;
      whole = ReadFields(xml, &hold, kCreditHoldFields) && whole;
      read.credit_holds.push_back(hold);
    } else if (tag == "DISPLAY") {
      read.order_display[xml.GetAttrib("Login")][xml.GetAttrib("OrderNo")] = xml.GetAttrib("Status");
    }
  }
  // Checked only after the loop, so the error speaks of the book as a whole and does not name the
  // record.
  if (!whole) {
    *error = "a record of the book has a number that does not read";
    return false;
  }
  *book = std::move(read);
  return true;
}

bool LoadBookFile(const std::string& path, KeptBook* book, std::string* error) {
  std::string text;
  // No text with an empty error counts as success and leaves the book as the caller passed it; no
  // text with an error set is a failure.
  if (!ReadStateFile(path, &text, error)) return error->empty();
  if (!ReadBookText(text, book, error)) {
    *error = path + ": " + *error;
    return false;
  }
  return true;
}

}  // namespace testbroker
