// The order library's shared order operator, as an owner whose pending requests every safe
// close of an account document drops too. The order library hands its operator over when it
// starts (the program does so once both are loaded); until then there is none.
#ifndef ACCOUNT_ORDER_OPERATOR_VISITOR_H_
#define ACCOUNT_ORDER_OPERATOR_VISITOR_H_

namespace account {

// Any thread; null forgets it.
void SetOrderOperatorVisitor(void* order_operator);
void* GetOrderOperatorVisitor();

}  // namespace account

#endif  // ACCOUNT_ORDER_OPERATOR_VISITOR_H_
