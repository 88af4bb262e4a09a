// The instrument of the tests on the real MIDI path, in a process of its own:
// its MIDI in ("Vazur Avizoru In:MIDI In") and out ("Vazur Avizoru:MIDI Out")
// on the JACK server that JACK_DEFAULT_SERVER names. A test that makes the
// program ask a busy server again and again keeps its instrument here, out of
// reach of what the JACK library does to the clients of the program's process.
//
// It prints "ready" once both ports exist, then "heard HEX" for every message
// that arrives; it sends every "send HEX" line read from its input, and leaves
// when its input closes.

#include <rtmidi/RtMidi.h>

#include <cstdio>
#include <iostream>
#include <mutex>
#include <string>
#include <vector>

namespace {

std::mutex out;

void heard(double, std::vector<unsigned char>* message, void*)
{
    if (!message)
        return;
    std::string line = "heard ";
    static const char digits[] = "0123456789ABCDEF";
    for (unsigned char b : *message) {
        line += digits[b >> 4];
        line += digits[b & 15];
    }
    const std::lock_guard lock(out);
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

std::vector<unsigned char> bytesOf(const std::string& hex)
{
    std::vector<unsigned char> bytes;
    int high = -1;
    for (char c : hex) {
        int v = -1;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        if (v < 0)
            continue;
        if (high < 0) {
            high = v;
        } else {
            bytes.push_back(static_cast<unsigned char>(high * 16 + v));
            high = -1;
        }
    }
    return bytes;
}

} // namespace

int main()
{
    try {
        RtMidiIn in(RtMidi::UNIX_JACK, "Vazur Avizoru In");
        RtMidiOut sender(RtMidi::UNIX_JACK, "Vazur Avizoru");
        in.ignoreTypes(false, false, false);
        in.setCallback(&heard, nullptr);
        in.openVirtualPort("MIDI In");
        sender.openVirtualPort("MIDI Out");
        {
            const std::lock_guard lock(out);
            std::printf("ready\n");
            std::fflush(stdout);
        }
        std::string line;
        while (std::getline(std::cin, line)) {
            if (line.rfind("send ", 0) != 0)
                continue;
            const std::vector<unsigned char> bytes = bytesOf(line.substr(5));
            if (!bytes.empty())
                sender.sendMessage(&bytes);
        }
        // Both ports before either client: a closing client's graph change
        // must not find the other still taking a port from its list.
        sender.closePort();
        in.closePort();
    } catch (const RtMidiError& e) {
        std::fprintf(stderr, "instrument: %s\n", e.what());
        return 1;
    }
    return 0;
}
