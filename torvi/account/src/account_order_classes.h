// Which of the four today-order lists show an order of a given inner order state
// (COrderItem::GetInerOrderState): 0 working; 1 filled; 2 trigger; 3 working and filled;
// 4 trigger and filled; 5 market-maker; 6 market-maker and filled. Any other state shows
// in no list. The lists are numbered as the document numbers them: 0 trigger, 1 working,
// 2 filled, 3 market-maker.

#ifndef TORVI_ACCOUNT_SRC_ACCOUNT_ORDER_CLASSES_H_
#define TORVI_ACCOUNT_SRC_ACCOUNT_ORDER_CLASSES_H_

namespace account_orders {

inline constexpr int kTriggerBit = 1 << 0;
inline constexpr int kWorkingBit = 1 << 1;
inline constexpr int kFilledBit = 1 << 2;
inline constexpr int kMarketMakerBit = 1 << 3;

// The lists of each state, one bit a list.
inline constexpr int kListsOfState[] = {
    kWorkingBit,                   // 0
    kFilledBit,                    // 1
    kTriggerBit,                   // 2
    kWorkingBit | kFilledBit,      // 3
    kTriggerBit | kFilledBit,      // 4
    kMarketMakerBit,               // 5
    kMarketMakerBit | kFilledBit,  // 6
};

inline constexpr int ListsOf(int state) {
  return state >= 0 && state < static_cast<int>(sizeof(kListsOfState) / sizeof(kListsOfState[0])) ? kListsOfState[state]
                                                                                                  : 0;
}

inline constexpr bool IsInList(int state, int list) { return (ListsOf(state) & (1 << list)) != 0; }

}  // namespace account_orders

#endif  // TORVI_ACCOUNT_SRC_ACCOUNT_ORDER_CLASSES_H_
