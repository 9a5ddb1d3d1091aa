// DialogAnswers: the requests a dialog sends and the road their answers take back to it,
// closed when the dialog goes.
//
// Send makes the dialog the request's visitor and hands the answer to the dialog's handler
// on the API thread, and the closure the handler builds to the UI thread, each only while
// the dialog lives. Drop, which the dialog's destructor calls first, forgets the requests
// still pending and waits for a handler under way on the API thread to return; after it, no
// handler and no closure of the dialog runs or starts, so an answer that comes after the
// person ended the dialog touches nothing of it.
//
// Send and Drop on the UI thread.

#ifndef TORVI_ORDER_TICKET_SRC_AMENDMENT_DIALOG_ANSWERS_H_
#define TORVI_ORDER_TICKET_SRC_AMENDMENT_DIALOG_ANSWERS_H_

#include <memory>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

class CAPITrait;
class DeliveryGate;

namespace order_amendment {

class DialogAnswers {
 public:
  using Handler = boost::function<void(const boost::shared_ptr<CAPITrait>&, boost::function<void()>*)>;

  explicit DialogAnswers(void* visitor);
  DialogAnswers(const DialogAnswers&) = delete;
  DialogAnswers& operator=(const DialogAnswers&) = delete;
  ~DialogAnswers();

  void Send(const boost::shared_ptr<CAPITrait>& handle, Handler handler);
  // Once is enough; later calls, and Sends after it, do nothing.
  void Drop();

 private:
  void* visitor_;
  std::shared_ptr<DeliveryGate> gate_;
};

}  // namespace order_amendment

#endif  // TORVI_ORDER_TICKET_SRC_AMENDMENT_DIALOG_ANSWERS_H_
