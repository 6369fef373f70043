#pragma once
// Turning the event loop in tests of work that runs behind the window.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace test {

// Lets events run while until holds, for at most ten seconds; the longest
// the event loop went without turning, in milliseconds.
inline qint64 RunEventsWhile(const std::function<bool()>& until) {
  QElapsedTimer clock, turn;
  clock.start();
  turn.start();
  qint64 longest = 0;
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [&] { longest = std::max(longest, turn.restart()); });
  tick.start(10);
  while (until() && clock.elapsed() < 10000) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  }
  return std::max(longest, turn.elapsed());
}

}  // namespace test
