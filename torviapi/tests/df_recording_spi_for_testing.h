// A CTorviDFSpi that keeps what the data-feed API hands it, and a broadcast sink behind it:
// each push goes through the real delivery task (price caches first, then subscribers) to
// one recording subscriber, as the broadcast manager would deliver it.

#ifndef TORVIAPI_TESTS_DF_RECORDING_SPI_FOR_TESTING_H_
#define TORVIAPI_TESTS_DF_RECORDING_SPI_FOR_TESTING_H_

#include <memory>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "torviapi/base_push_respond.h"
#include "torviapi/broadcast_tasks.h"
#include "torviapi/df_spi.h"
#include "torviapi/error_rsp.h"
#include "torviapi/reference_no_type.h"

namespace df_test {

struct DeliveredReply {
  std::unique_ptr<_ReferenceNoType> rsp;
  std::unique_ptr<error_rsp> error;
};

class RecordingDFSpi : public CTorviDFSpi {
 public:
  void OnSpiReserved(int) override { ++unexpected_calls; }
  void OnDisconnected() override { ++unexpected_calls; }
  void OnRspHandle(_ReferenceNoType* rsp, error_rsp* error) override {
    replies.push_back({std::unique_ptr<_ReferenceNoType>(rsp), std::unique_ptr<error_rsp>(error)});
  }
  void OnPushHandle(unsigned char type, BasePushRespond* push) override {
    push_types.push_back(type);
    boost::shared_ptr<BasePushRespond> record(push);
    pushes.push_back(record);
    if (deliver_to_sink) Deliver(record);
  }
  void SendXml(const std::string& xml) override { sent.push_back(xml); }

  // The broadcast delivery of one record to the sink's subscriber.
  void Deliver(const boost::shared_ptr<BasePushRespond>& record) {
    std::vector<BroadcastSubscriber> subscribers;
    subscribers.push_back({this, [this](const boost::shared_ptr<BasePushRespond>& received, boost::function<void()>*) {
                             delivered.push_back(received);
                             if (on_delivery) on_delivery(received);
                           }});
    CBroadcastRtnTask(std::move(subscribers), record).Run();
  }

  template <class Record>
  Record* push(size_t index = 0) const {
    return index < pushes.size() ? dynamic_cast<Record*>(pushes[index].get()) : nullptr;
  }
  template <class Record>
  Record* reply(size_t index = 0) const {
    return index < replies.size() ? dynamic_cast<Record*>(replies[index].rsp.get()) : nullptr;
  }

  std::vector<std::string> sent;
  std::vector<DeliveredReply> replies;
  std::vector<unsigned char> push_types;
  std::vector<boost::shared_ptr<BasePushRespond>> pushes;
  bool deliver_to_sink = false;
  // What reached the sink's subscriber, in order.
  std::vector<boost::shared_ptr<BasePushRespond>> delivered;
  std::function<void(const boost::shared_ptr<BasePushRespond>&)> on_delivery;
  int unexpected_calls = 0;
};

// A received document: TASKREPLY > MESSAGE (Type, Reference) > `answer`.
inline std::string TaskReply(const std::string& type, int reference, const std::string& answer) {
  return "<TASKREPLY><MESSAGE Type=\"" + type + "\" Reference=\"" + std::to_string(reference) + "\">" + answer +
         "</MESSAGE></TASKREPLY>";
}
inline std::string Push(const std::string& answer) { return TaskReply("DFReqReply", 0, answer); }

}  // namespace df_test

#endif  // TORVIAPI_TESTS_DF_RECORDING_SPI_FOR_TESTING_H_
