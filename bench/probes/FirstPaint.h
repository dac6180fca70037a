// Tells the benchmark that a window has been shown: at the window's first
// paint it writes "shown" to standard output and ends the process at once.
#pragma once

#include <QEvent>
#include <QObject>
#include <cstdio>
#include <unistd.h>

class FirstPaintReporter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      std::fputs("shown\n", stdout);
      std::fflush(stdout);
      _exit(0);
    }
    return false;
  }
};
