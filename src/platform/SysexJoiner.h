#pragma once
// Joins the slices of a system-exclusive message into the whole message, for
// MIDI services that take only complete messages. The program sends a long
// message in slices of at most 256 bytes; the service gets it once its F7 has
// arrived, with exactly the bytes of the slices in order.

#include <QByteArray>
#include <QList>
#include <QString>

class SysexJoiner {
public:
    // Takes one packet as the program sends it and returns the messages that
    // can go out now, in order (possibly none).
    // - A packet that begins with F0 starts a message; it goes out as soon as an
    //   F7 ends it. A message still open when another F0 begins is dropped: it
    //   can never be completed.
    // - Data bytes and F7 continue the open message.
    // - Any other packet (a short message, a real-time byte) goes out at once on
    //   its own, and an open message stays open.
    QList<QByteArray> feed(const QByteArray& packet);
    // The same for packets to a destination: a message still open for
    // another destination is dropped.
    QList<QByteArray> feedFor(const QString& destination, const QByteArray& packet);

    // Drops an open message.
    void reset();
    bool pending() const { return !open_.isEmpty(); }

private:
    void takeComplete(QList<QByteArray>& out, qsizetype searchFrom);

    QByteArray open_; // the message being joined, from its F0
    QString destination_; // of the message being joined
};
