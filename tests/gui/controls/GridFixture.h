#pragma once
// A program grid on a host of its own, filled as the genetics and morpher
// panes fill theirs: rows of program labels and names, a clock that the test
// moves so that two presses are a double click only when it says so.

#include "Probe.h"

#include "controls/KelGridCont.h"
#include "core/app/App.h"
#include "platform/Clock.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

// Grids on a host window of their own.
struct GridHost {
    GridHost()
    {
        Platform::setTicksSource([this] { return ticks; });
        // No press of an earlier test counts towards a double click.
        App::DB_X = -100;
        App::DB_Y = -100;
        App::m_Ticks = 0;
        host = std::make_unique<QWidget>();
        host->resize(700, 500);
    }

    ~GridHost() { Platform::setTicksSource({}); }

    // A grid as the panes' designs make it, opened and filled with rows.
    KelGridCont& grid(int width, int height, long long rows, long long style = 1)
    {
        auto* g = new KelGridCont(host.get());
        g->Style = style;
        g->Row = -1;
        g->setGeometry(0, 0, width, height);
        g->GetCaption = [](long long row, long long column) -> QString {
            if (column == 0)
                return QStringLiteral("A: %1").arg(row + 1, 3, 10, QLatin1Char('0'));
            if (column == 1)
                return QStringLiteral("Program %1").arg(row);
            return QString();
        };
        g->ensurePolished();
        g->Rows = rows;
        g->ResetTopIndex();
        return *g;
    }

    // A press far from the last in time: never a double click.
    void press(KelGridCont& g, QPoint pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               Qt::MouseButton button = Qt::LeftButton)
    {
        ticks += 100;
        probe::press(g, pos, modifiers, button);
    }

    void click(KelGridCont& g, QPoint pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               Qt::MouseButton button = Qt::LeftButton)
    {
        press(g, pos, modifiers, button);
        probe::release(g, pos, button);
    }

    long long ticks = 1000;
    std::unique_ptr<QWidget> host;
};

class GridTest : public ::testing::Test, public GridHost {};
