#pragma once

// Inside the layer only: what a screen reader finds of a bare window
// (WndWindow), which Qt leaves out of the tree.

class QString;
class QWindow;

// From now on each bare window shows a screen reader a frame without
// children, with the name and description that SetWndAccessibleText gave it
// (its title as long as it has no name). Calls after the first do nothing.
void InstallWndAccessibility();

// The name and description of a bare window. A screen reader is told of each
// of the two only when it differs from what it was.
void SetWndAccessibleText(QWindow& window, const QString& name, const QString& description);
