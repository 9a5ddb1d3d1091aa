// The tick arithmetic of the quick order panes: a price or a tick size counted in units of
// ten to the minus decimals. Stateless; any thread.

#ifndef TORVI_ORDER_TICKET_SRC_QUICK_QUICK_GRID_H_
#define TORVI_ORDER_TICKET_SRC_QUICK_QUICK_GRID_H_

namespace order_ticket {

// value × 10^decimals cut toward zero to an integer. A value typed or sent with those
// decimals is a whole count that the double holds a hair below (0.29 × 100 is
// 28.999999999999996), so the cut allows for that hair.
long long CutScaled(double value, int decimals);
// The units of one tick: CutScaled of the tick size, and at least 1, so that a tick finer
// than the decimals (0.005 on two decimals) or no tick at all never divides by 0.
int TickUnits(double tick_size, int decimals);

}  // namespace order_ticket

#endif  // TORVI_ORDER_TICKET_SRC_QUICK_QUICK_GRID_H_
