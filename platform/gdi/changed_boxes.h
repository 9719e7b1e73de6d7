#pragma once

#include <QRect>

#include <vector>

// Where drawing has changed a surface since the changes were last taken: the
// boxes that were copied onto it, or the whole surface when anything else was
// drawn there. A window sends only these to the screen.
class ChangedBoxes {
  public:
    // A box copied onto the surface; boxes inside one noted before cost
    // nothing, and two that a single box covers as cheaply become one.
    void Add(const QRect& box);
    // Something of unknown extent changed.
    void AddAll() { all_ = true; }

    // The boxes within `bounds` (the surface): `bounds` itself after AddAll.
    std::vector<QRect> Within(const QRect& bounds) const;

  private:
    std::vector<QRect> boxes_;
    bool all_ = false;
};
