// The book a broker keeps in its state folder (BrokerOptions::state_folder) as "book.xml",
// beside the devices, so that a broker started later on the folder answers the order lists
// as this one did and numbers its orders and trades on from where this one stopped: every
// order with its fills, splits and amendments, what the fills moved of each account, the
// orders held for a credit decision with the decisions, the users' order display choices
// and the next order and trade numbers.
//
//   <BOOK NextOrder="3" NextTrade="2">
//     <ORDER OrderNo="TB00000001" Account="A1" ...><TERM Name="TriggerType" Value="1"/>
//       <ENTRY .../><FILL ...><SPLIT .../></FILL><AMENDMENT .../></ORDER>
//     <ACCOUNT ID="A1"><CASH Market="0" Currency="HKD" Moved="-1500"/>
//       <POSITION Symbol="HSIF4" ...><LOT .../></POSITION></ACCOUNT>
//     <CREDITHOLD .../><DISPLAY Login="trader01" OrderNo="TB00000001" Status="1"/>
//   </BOOK>
//
// Texts pass through as the requests gave them; numbers with a fraction keep every digit.
// The broker writes the file whole after each change (state_file.h).

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_BOOK_FILE_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_BOOK_FILE_H_

#include <map>
#include <string>

#include "testbroker/broker_model.h"
#include "testbroker/credit_holds.h"

namespace testbroker {

struct KeptBook {
  BrokerModel::Kept model;
  CreditHolds credit_holds;
  // Per login: order number to the display status the user chose.
  std::map<std::string, std::map<std::string, std::string>> order_display;
};

// The file in `state_folder`.
std::string BookFilePath(const std::string& state_folder);

std::string BookText(const KeptBook& book);
// False with `error` for a text that is not such a book.
bool ReadBookText(const std::string& text, KeptBook* book, std::string* error);

// The book of the file at `path` into `book`; a missing file leaves `book` as it is. False
// with `error` when the file cannot be read or is not a book.
bool LoadBookFile(const std::string& path, KeptBook* book, std::string* error);

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_BOOK_FILE_H_
