// The server's clock as the protocol writes it. The market keeps the exchange's time, UTC+8
// all year, whatever the machine's zone: the "Clock" answer, which the terminal's exchange
// clock shows, the data feed's trade stamps and the K-line history. The book (logon, order,
// fill, report and voucher times) keeps the machine's local time, which the terminal's order
// lists reckon their days by. Any thread.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_BROKER_CLOCK_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_BROKER_CLOCK_H_

#include <cstdint>
#include <ctime>
#include <string>

namespace testbroker {

// The exchange's zone: UTC+8, without daylight saving.
inline constexpr std::int64_t kExchangeZoneSeconds = 8 * 3600;

// The calendar fields of `moment` (seconds since 1970) in the exchange's zone.
std::tm ExchangeFields(std::int64_t moment);

// "YYYYMMDDhhmmss" of the local time, the digit form the protocol carries date-times in:
// logon times, order and fill times, report times and the trade side's push time stamps.
std::string TimeStampText();
// "YYYYMMDDhhmmss" of the exchange's time: the data feed's push time stamps.
std::string ExchangeTimeStampText();
// "HH:MM:SS" of the exchange's time: the time of a tick.
std::string TimeOfDayText();
// "YYYYMMDDhhmmssmmm" of the exchange's time: the answer of the clock query and the time
// stamp of a trade.
std::string ClockQueryText();
// Whether `text` fits the clock answer's field as a test sets it: 1 to 17 characters, no
// spaces (any digits: the terminal decides what it makes of them).
bool IsClockText(const std::string& text);

// The broker's clock, in seconds since 1970: the moment `clock_text` (the "Clock" answer a
// test or a command set) names, when it reads as YYYYMMDDhhmmss, with or without the
// milliseconds, of a local time that exists; the real clock's otherwise (also for an empty
// text). The book's days are this clock's.
std::int64_t BrokerNow(const std::string& clock_text);
// The market's clock: the moment `clock_text` names read as the exchange's time, in which
// every date and time of the calendar exists; the real clock's otherwise.
std::int64_t MarketNow(const std::string& clock_text);

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_BROKER_CLOCK_H_
