// CMiniCompressor: the updater's packet compressor. It compresses one packet into one frame
// and cuts a received byte stream back into whole packets.
//
// Frame (little-endian):
//   0   magic, 4 bytes: 0xB5 'T' 'V' 'C' (never 0x01 first, so a frame of the network
//       library's own codec is never taken for one of these, nor the reverse)
//   4   variant, 1 byte: 2 LZO1X-1, 13 zlib
//   5   payload length, 4 bytes
//   9   packet length (uncompressed), 4 bytes: at most kMaxPacketLength
//   13  payload
// The payload length may not exceed the worst case the variant can produce for the packet
// length. A frame that breaks any of these rules, or whose payload does not decompress to
// exactly the packet length with nothing left over, is a decode error.
//
// Threads: CompressPacket and FreeMemory may be called from any thread at any time. One
// object reassembles one stream: AsyncDecompressPacket is called by one thread at a time
// with the chunks in the order they arrived, and the notification runs on that thread,
// inside the call.

#ifndef PLATFORM_KITS_COMPRESS_INCLUDE_COMPRESS_MINI_COMPRESSOR_H_
#define PLATFORM_KITS_COMPRESS_INCLUDE_COMPRESS_MINI_COMPRESSOR_H_

#include <cstdint>
#include <memory>

class CMiniCompressor {
 public:
  enum Variant : int {
    VARIANT_LZO1X_1 = 2,
    VARIANT_ZLIB = 13,
  };
  static constexpr unsigned char kFrameMagic[4] = {0xB5, 'T', 'V', 'C'};
  static constexpr unsigned int kMaxPacketLength = 16u * 1024u * 1024u;
  static constexpr unsigned int kFrameHeaderLength = 13;

  CMiniCompressor();
  CMiniCompressor(const CMiniCompressor&) = delete;
  CMiniCompressor& operator=(const CMiniCompressor&) = delete;
  virtual ~CMiniCompressor();

  // Frames `length` bytes at `data` compressed with `variant` into a new buffer that the
  // caller frees with FreeMemory. False, with *out null and *out_length 0, for an unknown
  // variant, a packet above kMaxPacketLength, or a failed compression or allocation. `data`
  // may be null when `length` is 0.
  bool CompressPacket(const char* data, unsigned int length, char** out, unsigned int* out_length, int variant);

  // Consumes one received chunk: calls OnDecompressPacket once per whole frame, in stream
  // order, and keeps an incomplete last frame for the next call. False on a decode error:
  // the packets before the bad frame have been notified, the kept bytes are dropped, and
  // the next call starts afresh at its chunk's first byte (the stream cannot be resumed
  // from inside a frame, so a caller ends the connection).
  bool AsyncDecompressPacket(const char* data, unsigned int length);

  // Frees a buffer made by CompressPacket; null is allowed.
  static void FreeMemory(char* buffer);

  // The bytes kept from earlier chunks: an incomplete frame.
  std::size_t kept_length() const;
  // Drops an incomplete frame kept from earlier chunks, so that the next call starts a new
  // stream: the owner's connection was lost and another one begins.
  void DiscardKept();

 protected:
  // One whole packet, valid only during the call. It must not feed this object again.
  virtual void OnDecompressPacket(const char* data, unsigned int length) = 0;

 private:
  struct Stream;
  std::unique_ptr<Stream> stream_;
};

#endif  // PLATFORM_KITS_COMPRESS_INCLUDE_COMPRESS_MINI_COMPRESSOR_H_
