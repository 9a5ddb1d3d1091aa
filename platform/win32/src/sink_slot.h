// Where the layer's calls to the outside (opening a document, playing a sound) go: to the
// layer's own sink, or to one a test put in its place. Any thread: the slot's lock is held
// across a call to the sink and across a change of sink. The slot owns the layer's sink; a
// test's own sink must outlive its time in the slot.

#ifndef PLATFORM_WIN32_SRC_SINK_SLOT_H_
#define PLATFORM_WIN32_SRC_SINK_SLOT_H_

#include <mutex>

namespace win32::internal {

template <class Sink, class Own>
struct SinkSlot {
  // The slot of the process, made at its first use and never destroyed.
  static SinkSlot& OfProcess() {
    static auto* slot = new SinkSlot;
    return *slot;
  }

  // With the lock held: `sink` takes the calls from now on; null gives them back to the
  // layer's own.
  void SetLocked(Sink* sink) { current = sink ? sink : &own; }

  std::mutex lock;
  Own own;
  Sink* current = &own;
};

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_SRC_SINK_SLOT_H_
