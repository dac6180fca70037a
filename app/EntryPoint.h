// The program's entry point: names the application, creates the windows and
// runs the message loop.
#pragma once

// The steps before the message loop: the application object, its title and
// the five windows. With `showTitleFirst` the title window is shown and
// painted as soon as its form is read, before its creation handler makes the
// other windows (the program starts so); tests boot the program through it.
void CreateApplicationWindows(bool showTitleFirst = false);

int WinMain(int argc, char** argv);
