#pragma once

// Inside the layer only: a process that Qt ends itself.
//
// Qt ends the process with exit(1) from inside its event loop when it loses
// the display: the X server or the compositor has gone, as at every logout.
// The exit handlers then destroy the program's static objects (its
// application and window objects) while Qt's own objects still stand, but
// after the globals that Qt made since then (the file chooser makes some),
// which are destroyed first. A static window that deleted its Qt window then
// would reach into them.

// While one exists, an exit that begins is taken as Qt's own. AfxWinMain holds
// one for as long as it runs: an exit can only come from inside it, and
// leaves it without returning.
class ExitFromQtWatch {
  public:
    ExitFromQtWatch();
    ~ExitFromQtWatch();
    ExitFromQtWatch(const ExitFromQtWatch&) = delete;
    ExitFromQtWatch& operator=(const ExitFromQtWatch&) = delete;
};

// True once the process has begun to end from inside Qt: the static objects'
// destructors leave Qt's objects to the system, which takes everything back
// at once.
bool ExitingFromQt();
