#include "platform/MidiByteStream.h"

namespace {

// The length of a message with that status byte, or 0 for none known.
std::size_t lengthOf(std::uint8_t status)
{
    if (status < 0xF0)
        return (status & 0xE0) == 0xC0 ? 2 : 3; // program change and channel pressure take one data byte
    switch (status) {
    case 0xF1:
    case 0xF3:
        return 2;
    case 0xF2:
        return 3;
    case 0xF6:
        return 1;
    default:
        return 0; // F4, F5 are undefined; F0 and F7 are read apart
    }
}

} // namespace

MidiByteStream::MidiByteStream(std::size_t sysexLimit) : limit_(sysexLimit) {}

void MidiByteStream::reset()
{
    std::vector<std::uint8_t>().swap(message_);
    expected_ = 0;
    running_ = 0;
    sysex_ = false;
    dropping_ = false;
}

bool MidiByteStream::step(std::uint8_t b)
{
    if (sysex_) {
        if (b == 0xF7) {
            sysex_ = false;
            if (dropping_) {
                dropping_ = false;
                return false;
            }
            message_.push_back(b);
            return true;
        }
        if (b < 0x80) {
            if (dropping_)
                return false;
            if (message_.size() + 1 >= limit_) {
                // Longer than the limit with its F7: dropped, and its memory given back.
                std::vector<std::uint8_t>().swap(message_);
                dropping_ = true;
                return false;
            }
            message_.push_back(b);
            return false;
        }
        // Another status byte: the open message can never end.
        sysex_ = false;
        dropping_ = false;
    }
    if (b == 0xF0) {
        message_.clear();
        message_.push_back(b);
        sysex_ = true;
        running_ = 0;
        return false;
    }
    if (b >= 0x80) {
        message_.clear();
        expected_ = lengthOf(b);
        // System messages end running status; channel messages start it.
        running_ = b < 0xF0 ? b : 0;
        if (expected_ == 0)
            return false;
        message_.push_back(b);
        return expected_ == 1;
    }
    // A data byte.
    if (message_.empty() || message_.size() >= expected_) {
        if (!running_)
            return false;
        message_.clear();
        message_.push_back(running_);
        expected_ = lengthOf(running_);
    }
    message_.push_back(b);
    return message_.size() == expected_;
}
