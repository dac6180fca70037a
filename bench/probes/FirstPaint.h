// Tells the benchmark that a window has been shown: once the window's first
// paint has been done (all its widgets painted and the frame handed to the
// window system), it writes "shown" to standard output and ends the process.
#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

class FirstPaintReporter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // The paint this event starts finishes before the loop takes the timer.
      QTimer::singleShot(0, [] {
        std::fputs("shown\n", stdout);
        std::fflush(stdout);
        _exit(0);
      });
    }
    return false;
  }

 private:
  bool seen_ = false;
};
