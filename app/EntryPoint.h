// The program's entry point: names the application, creates the windows and
// runs the message loop.
#pragma once

// The steps before the message loop: the application object, its title and
// the five windows. Tests boot the program through it.
void CreateApplicationWindows();

int WinMain(int argc, char** argv);
