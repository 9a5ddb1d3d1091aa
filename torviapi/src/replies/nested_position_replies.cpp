// Parsers of the position queries whose rows stand in sections of the answer.
#include "torviapi/replies/nested_position_replies.h"

#include "replies/reply_section_lists.h"

namespace {
namespace nested_position_replies {

using AllPositions = tagCLIENT_ALLPOSITION_QUERYVALUE_RSP;
using AllItem = AllPositions::_ItemDataStream;
using SymbolDetail = tagCLIENT_EOSSYMBOLDETAIL_QUERYVALUE_RSP;
using SummaryItem = SymbolDetail::_SummaryItem;
using PositionItem = SymbolDetail::_PositionItem;
using Exercise = tagCLIENT_EXERCISEPOSITION_QUERYVALUE_RSP;
using ExerciseItem = Exercise::_ItemDataStream;

// The positions stand two levels down: each account element's first child holds them, and
// they take the account from it.
const ReplyField kAccountFields[] = {
    REPLY_FIELD(AllItem, AccountID, kText),
    REPLY_FIELD(AllItem, AccountName, kText),
};
const ReplyField kAllItemFields[] = {
    REPLY_FIELD(AllItem, Currency, kText),
    REPLY_FIELD(AllItem, Symbol, kText),
    REPLY_FIELD(AllItem, TradeDate, kText),
    REPLY_FIELD(AllItem, BuySell, kInt),
    REPLY_FIELD(AllItem, Qty, kInt),
    REPLY_FIELD(AllItem, Price, kDoubleOrZero),
    REPLY_FIELD(AllItem, QuoteBoard, kDoubleOrZero),
    REPLY_FIELD(AllItem, FPL, kDoubleOrZero),
    REPLY_FIELD(AllItem, DecInPremium, kInt),
    REPLY_FIELD(AllItem, Futures, kInt),
    REPLY_FIELD(AllItem, CallOptions, kInt),
    REPLY_FIELD(AllItem, SymbolClass, kText),
    REPLY_FIELD(AllItem, ExpiryDate, kText),
};
const ReplySectionList kAllRows[] = {{
    .place = ReplyRowPlace::kSectionFirstChild,
    .rows = RowArrayOf<&AllPositions::Items>(),
    .section_fields = kAccountFields,
    .item_fields = kAllItemFields,
}};

const ReplyField kDetailOwnFields[] = {
    REPLY_FIELD(SymbolDetail, AccountID, kText),
    REPLY_FIELD(SymbolDetail, Percentage, kDoubleOrZero),
};
const ReplyField kSummaryFields[] = {
    REPLY_FIELD(SummaryItem, SymbolClass, kUpperText),
    REPLY_FIELD(SummaryItem, ContractSize, kInt),
    REPLY_FIELD(SummaryItem, LastPrice, kDoubleOrZero),
    REPLY_FIELD(SummaryItem, ShortPutValue, kInt),
};
const ReplyField kPositionFields[] = {
    REPLY_FIELD(PositionItem, TradeNo, kUpperText),  REPLY_FIELD(PositionItem, Symbol, kUpperText),
    REPLY_FIELD(PositionItem, OrderNo, kUpperText),  REPLY_FIELD(PositionItem, TradeDate, kText),
    REPLY_FIELD(PositionItem, BuySell, kInt),        REPLY_FIELD(PositionItem, Qty, kInt),
    REPLY_FIELD(PositionItem, Price, kDoubleOrZero),
};
const ReplySectionList kDetailRows[] = {
    {.place = ReplyRowPlace::kSections,
     .section_tag = "SUMMARY",
     .count_offset = CountOffsetOf<&SymbolDetail::SummaryCount>(),
     .rows = RowArrayOf<&SymbolDetail::SummaryItems>(),
     .item_fields = kSummaryFields},
    {.place = ReplyRowPlace::kSections,
     .section_tag = "POSITION",
     .count_offset = CountOffsetOf<&SymbolDetail::PositionCount>(),
     .rows = RowArrayOf<&SymbolDetail::PositionItems>(),
     .item_fields = kPositionFields},
};

const ReplyField kExerciseOwnFields[] = {
    REPLY_FIELD(Exercise, AccountID, kText),
    REPLY_FIELD(Exercise, MarginAccountType, kInt),
};
const ReplyField kExerciseItemFields[] = {
    REPLY_FIELD(ExerciseItem, OfficeType, kInt),     REPLY_FIELD(ExerciseItem, OrderNo, kText),
    REPLY_FIELD(ExerciseItem, Symbol, kText),        REPLY_FIELD(ExerciseItem, Date, kText),
    REPLY_FIELD(ExerciseItem, BuySell, kInt),        REPLY_FIELD(ExerciseItem, Qty, kInt),
    REPLY_FIELD(ExerciseItem, Price, kDoubleOrZero), REPLY_FIELD(ExerciseItem, DecInPremium, kInt),
    REPLY_FIELD(ExerciseItem, FPL, kDoubleOrZero),   REPLY_FIELD(ExerciseItem, TradeNo, kText),
    REPLY_FIELD(ExerciseItem, Currency, kText),      REPLY_FIELD(ExerciseItem, ContractValue, kDoubleOrZero),
};

// A sold position counts negative; a side that is neither has no quantity.
void SignExerciseQty(void* item, const CMarkup&) {
  auto* position = static_cast<ExerciseItem*>(item);
  position->Qty = position->BuySell == 1 ? position->Qty : position->BuySell == 2 ? -position->Qty : 0;
}

const ReplySectionList kExerciseRows[] = {{
    .place = ReplyRowPlace::kSections,
    .count_offset = CountOffsetOf<&Exercise::ItemCount>(),
    .rows = RowArrayOf<&Exercise::Items>(),
    .item_fields = kExerciseItemFields,
    .item_fixup = &SignExerciseQty,
}};

const SectionListShape kAll{.lists = kAllRows};
const SectionListShape kDetail{.own_fields = kDetailOwnFields, .lists = kDetailRows};
const SectionListShape kExercise{.own_fields = kExerciseOwnFields, .lists = kExerciseRows};

const ReplyParserRegistration kRegistrations[] = {
    {"CLIENT_ALLPOSITION_QUERYVALUE", &SectionListParser<AllPositions, kAll>},
    {"CLIENT_EOSSYMBOLDETAIL_QUERYVALUE", &SectionListParser<SymbolDetail, kDetail>},
    {"CLIENT_EXERCISEPOSITION_QUERYVALUE", &SectionListParser<Exercise, kExercise>},
};

}  // namespace nested_position_replies
}  // namespace
