// The yardstick for the program's start-up: the least Qt program that shows a
// window, leaving as soon as it has been painted.

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {
class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!left_) {
            left_ = true;
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        }
    }

private:
    bool left_ = false;
};
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Window window;
    window.resize(550, 260);
    window.show();
    return QApplication::exec();
}
