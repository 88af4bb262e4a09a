/*
 * Keeps one bit per key code, set and cleared by an event filter on the application object, and
 * answers questions about held keys from those bits. Qt's key values are turned into codes first,
 * so the filter and the callers of KeyIsDown share one numbering. A source installed through
 * setKeyStateSource is asked instead, with the code unchecked, and the bits are then left out of
 * the answer.
 */
#include "platform/KeyState.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <bitset>

namespace Platform {

namespace {

std::function<bool(int)>& source()
{
    static std::function<bool(int)> s;
    return s;
}

// Follows the keys the program's windows receive, from StartKeyTracking (or
// the first question) on.
class KeyTracker : public QObject {
public:
    static constexpr int CODES = 128;
    std::bitset<CODES> down;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            const int code = KeyCodeOf(key->key());
            // Auto-repeat events are passed over, so a held key stays down throughout. A key
            // without a code gives -1 and stops here, before the conversion to size_t.
            if (code >= 0 && code < CODES && !key->isAutoRepeat())
                down.set(size_t(code), event->type() == QEvent::KeyPress);
            break;
        }
        case QEvent::ApplicationStateChange:
            if (QGuiApplication::applicationState() != Qt::ApplicationActive)
                down.reset();
            break;
        default:
            break;
        }
        // The base filter returns false, so the event still goes on to its receiver.
        return QObject::eventFilter(watched, event);
    }
};

// The application object must exist at the first call: the filter is installed in that one run and
// not tried again.
KeyTracker* tracker()
{
    static KeyTracker* t = [] {
        auto* created = new KeyTracker;
        if (QCoreApplication* app = QCoreApplication::instance()) {
            created->setParent(app);
            app->installEventFilter(created);
        }
        return created;
    }();
    return t;
}

} // namespace

void StartKeyTracking()
{
    tracker();
}

bool KeyIsDown(int keyCode)
{
    if (source())
        return source()(keyCode);
    if (keyCode < 0 || keyCode >= KeyTracker::CODES)
        return false;
    return tracker()->down.test(size_t(keyCode));
}

void setKeyStateSource(std::function<bool(int)> s)
{
    source() = std::move(s);
}

int KeyCodeOf(int qtKey)
{
    // The ANSI layout's virtual key codes of the letters, digits and the keys
    // around them.
    static const int letters[26] = {
        0,  11, 8,  2,  14, 3,  5,  4,  34, 38, 40, 37, 46, // A-M
        45, 31, 35, 12, 15, 1,  17, 32, 9,  13, 7,  16, 6,  // N-Z
    };
    static const int digits[10] = {29, 18, 19, 20, 21, 23, 22, 26, 28, 25}; // 0-9
    // Qt numbers A to Z without gaps, so the distance from Key_A is the index: Key_Z is 25 and
    // gives 6. Key_A gives 0, a real code, so only -1 means none.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return letters[qtKey - Qt::Key_A];
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return digits[qtKey - Qt::Key_0];
    switch (qtKey) {
    case Qt::Key_Equal: return 24;
    case Qt::Key_Minus: return 27;
    case Qt::Key_BracketRight: return 30;
    case Qt::Key_BracketLeft: return 33;
    case Qt::Key_Return: return 36;
    case Qt::Key_Apostrophe: return 39;
    case Qt::Key_Semicolon: return 41;
    case Qt::Key_Backslash: return 42;
    case Qt::Key_Comma: return 43;
    case Qt::Key_Slash: return 44;
    case Qt::Key_Period: return 47;
    case Qt::Key_Tab: return 48;
    case Qt::Key_Space: return 49;
    case Qt::Key_QuoteLeft: return 50;
    case Qt::Key_Backspace: return 51;
    case Qt::Key_Enter: return 76;
    case Qt::Key_Escape: return 53;
    default: return -1;
    }
}

} // namespace Platform
