#pragma once
// Received bytes as the MIDI wire carries them, whatever events the service
// cut them into, read back into messages: a real-time byte (F8 to FF) is a
// message of its own wherever it comes, a dump included; a system-exclusive
// message runs from its F0 to its F7 across any number of events; a channel
// or system-common message is complete once its data bytes have come, and
// data bytes after a complete channel message repeat its status (running
// status). A status byte other than real time or F7 ends a system-exclusive
// message left open, which is dropped. Data bytes that belong to no message
// are dropped.
//
// A system-exclusive message longer than the limit is dropped as its bytes
// arrive: the bytes it held are given back at once and what follows up to its
// F7 is not kept, so a message that never ends costs no more than the limit.

#include <cstddef>
#include <cstdint>
#include <vector>

class MidiByteStream {
public:
    explicit MidiByteStream(std::size_t sysexLimit);

    // Reads the bytes in order; each message completed is handed to take(data, size).
    template <typename Take>
    void feed(const std::uint8_t* bytes, std::size_t size, Take&& take)
    {
        for (std::size_t k = 0; k < size; ++k) {
            const std::uint8_t b = bytes[k];
            if (b >= 0xF8) {
                take(&bytes[k], std::size_t(1));
                continue;
            }
            if (step(b))
                take(message_.data(), message_.size());
        }
    }

    // Forgets a message begun (a new source).
    void reset();

private:
    // Reads one byte that is no real-time byte; true when it completed the message.
    bool step(std::uint8_t b);

    std::size_t limit_;
    std::vector<std::uint8_t> message_; // the message being read, from its status
    std::size_t expected_ = 0;          // its whole length; 0 for a system-exclusive message
    std::uint8_t running_ = 0;          // the status data bytes repeat, or 0
    bool sysex_ = false;                // inside a system-exclusive message
    bool dropping_ = false;             // inside one that grew beyond the limit
};
