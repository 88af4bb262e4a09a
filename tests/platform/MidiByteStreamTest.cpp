// Received bytes read back into messages whatever events they came in: a
// dump with real-time bytes inside, a dump across events, running status, a
// message that never ends.

#include "platform/MidiByteStream.h"

#include <QByteArray>
#include <QList>
#include <gtest/gtest.h>

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Feeds the events one by one and collects the messages completed meanwhile. The stream belongs to
// the caller and keeps its state, so a message left unfinished by one call can be continued by the
// next.
QList<QByteArray> read(MidiByteStream& stream, const QList<QByteArray>& events)
{
    QList<QByteArray> messages;
    for (const QByteArray& e : events)
        stream.feed(reinterpret_cast<const std::uint8_t*>(e.constData()), std::size_t(e.size()),
                    [&](const std::uint8_t* data, std::size_t size) {
                        // Copies the bytes, so the list does not depend on the stream's buffer.
                        messages.append(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
                    });
    return messages;
}

TEST(MidiByteStream, EventsAreReadAsTheWireCarriesThem)
{
    struct Case {
        const char* what;
        QList<QByteArray> events;
        QList<QByteArray> messages;
    };
    // Messages are listed in the order they are completed. A clock byte (F8) inside a dump
    // therefore comes before the dump, which is complete only at its F7 and no longer contains the
    // clock byte. With running status, 90 3C 40 3E 40 gives two notes, and the 40 00 of the next
    // event still takes the status 90.
    const QList<Case> cases{
        {"one message an event", {hex("B0 63 01"), hex("C0 05"), hex("F8")}, {hex("B0 63 01"), hex("C0 05"), hex("F8")}},
        {"several messages in one event",
         {hex("B0 63 01 B0 62 02 B0 06 00 B0 26 05")},
         {hex("B0 63 01"), hex("B0 62 02"), hex("B0 06 00"), hex("B0 26 05")}},
        {"running status", {hex("90 3C 40 3E 40"), hex("40 00")}, {hex("90 3C 40"), hex("90 3E 40"), hex("90 40 00")}},
        {"a dump across events", {hex("F0 01 25"), hex("03 0B"), hex("F7")}, {hex("F0 01 25 03 0B F7")}},
        {"an event that begins with a clock byte inside a dump",
         {hex("F0 01 25 03"), hex("F8 0B 0C"), hex("FE 0D F7")},
         {hex("F8"), hex("FE"), hex("F0 01 25 03 0B 0C 0D F7")}},
        {"a clock byte inside an event of a dump", {hex("F0 01 F8 25 F7")}, {hex("F8"), hex("F0 01 25 F7")}},
        {"a status byte ends a dump without its end", {hex("F0 01 25 03"), hex("B0 07 64")}, {hex("B0 07 64")}},
        {"a dump's end alone and stray data bytes", {hex("F7"), hex("07 64"), hex("C0 05")}, {hex("C0 05")}},
        {"system messages end running status", {hex("90 3C 40 F6 3E 40")}, {hex("90 3C 40"), hex("F6")}},
        {"song position and select", {hex("F2 01 02 F3 05")}, {hex("F2 01 02"), hex("F3 05")}},
    };
    for (const Case& c : cases) {
        // A new stream for each case, so that no running status or half-read dump carries over.
        MidiByteStream stream(1024);
        EXPECT_EQ(read(stream, c.events), c.messages) << c.what;
    }
}

TEST(MidiByteStream, ADumpLongerThanTheLimitIsDroppedAndTheNextOneTaken)
{
    MidiByteStream stream(16);
    // The limit counts F0 and F7 too: 1 + 14 + 1 = 16 bytes just fit, and one data byte more is
    // too long.
    const QByteArray sixteen = hex("F0") + QByteArray(14, 0x11) + hex("F7");
    const QByteArray seventeen = hex("F0") + QByteArray(15, 0x11) + hex("F7");
    EXPECT_EQ(read(stream, {sixteen}), QList<QByteArray>{sixteen});
    EXPECT_TRUE(read(stream, {seventeen}).isEmpty());
    // One that runs on over many events, then the next dump.
    QList<QByteArray> endless{hex("F0 01")};
    for (int k = 0; k < 1000; ++k)
        endless.append(QByteArray(64, 0x22));
    // The F7 ends the overlong dump, and the next dump begins in the same event; it must be found
    // there.
    endless.append(hex("F7 F0 01 02 F7"));
    EXPECT_EQ(read(stream, endless), QList<QByteArray>{hex("F0 01 02 F7")});
}

TEST(MidiByteStream, ResetForgetsAMessageBegun)
{
    MidiByteStream stream(1024);
    // B0 has ended the dump and waits for its second data byte. Without the reset, the 64 that
    // follows would complete B0 07 64 and the message would be read twice.
    EXPECT_TRUE(read(stream, {hex("F0 01 25"), hex("B0 07")}).isEmpty());
    stream.reset();
    EXPECT_EQ(read(stream, {hex("64 F7"), hex("B0 07 64")}), QList<QByteArray>{hex("B0 07 64")});
}

} // namespace
