// What an input received, handed to the main thread: a backlog of NRPNs goes
// out in one pass, each NRPN as the four messages it came as.

#include "platform/MidiBackend.h"
#include "support/NrpnPackets.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// A MIDI service whose one input the test fills as the service's thread would.
class OneInput : public MidiBackend {
public:
    bool openClient(const QString&) override { return true; }
    void closeClient() override {}
    bool clientOpen() const override { return true; }
    bool createOutputPort(const QString&) override { return true; }
    bool createInputPort(int, const QString&) override { return true; }
    QList<MidiEndpointInfo> endpoints(Direction) override { return {}; }
    bool connectSource(int, const MidiEndpointInfo&) override { return true; }
    void disconnectSource(int) override {}
    bool connectDestination(const MidiEndpointInfo&) override { return true; }
    bool send(const MidiEndpointInfo&, const QByteArray&) override { return true; }

    void arrive(const QByteArray& message) { arrived(0, input_, message); }

protected:
    ReceivedInput* receivedInput(int port) override { return port == 0 ? &input_ : nullptr; }

private:
    ReceivedInput input_;
};

TEST(MidiBackendDelivery, AFullQueueIsHandedOutInOnePass)
{
    OneInput backend;
    int messages = 0;
    int dataEntries = 0;
    QObject::connect(&backend, &MidiBackend::received, [&](int, const QByteArray& bytes) {
        ++messages;
        if (bytes.size() == 3 && bytes[1] == 38)
            ++dataEntries;
    });
    // A backlog of changes to as many parameters as the queue holds entries.
    const int changes = int(ReceivedMidiQueue::LIMIT);
    for (int k = 0; k < changes; ++k)
        for (const QByteArray& m : fixture::nrpnPackets(k, k % 128))
            backend.arrive(m);
    // One turn of the event loop takes everything that waited then.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(dataEntries, changes);
    EXPECT_EQ(messages, 4 * changes);
}

} // namespace
