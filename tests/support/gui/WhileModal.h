#pragma once
// Steps taken from the event loop of the desktop's modal boxes while they are
// open: each step waits until its condition holds, then acts. A step that
// opens another box does so from a call of its own (QTimer::singleShot), so
// that the steps go on inside that box too. Should a condition never come
// true, the test fails and every open box is closed, so nothing hangs.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

class WhileModal {
public:
    explicit WhileModal(int timeoutMs = 5000) : timeoutMs_(timeoutMs)
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    }

    WhileModal& then(const char* what, std::function<bool()> until, std::function<void()> act = {})
    {
        steps_.append({what, std::move(until), std::move(act)});
        return *this;
    }

    void start()
    {
        clock_.start();
        timer_.start();
    }

    bool done() const { return steps_.isEmpty(); }

    // The modal box the program has open, if any.
    static QDialog* openBox() { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }

private:
    struct Step {
        const char* what;
        std::function<bool()> until;
        std::function<void()> act;
    };

    void poll()
    {
        if (steps_.isEmpty()) {
            timer_.stop();
            return;
        }
        if (clock_.elapsed() > timeoutMs_) {
            ADD_FAILURE() << "never came: " << steps_.first().what;
            steps_.clear();
            timer_.stop();
            while (QDialog* box = openBox())
                box->done(QDialog::Rejected);
            return;
        }
        if (!steps_.first().until())
            return;
        const Step step = steps_.takeFirst();
        if (step.act)
            step.act();
    }

    QTimer timer_;
    QElapsedTimer clock_;
    QList<Step> steps_;
    int timeoutMs_;
};
