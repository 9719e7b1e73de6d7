// Turns a PNG into the pixels of an icon as the programs carry it
// (icon_pixels.h), as they are built:
//
//     orbanel_icon_pixels_tool icon.png icon.pixels

#include <QFile>
#include <QImage>

#include <cstdio>

#include "platform/window/icon_pixels.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s icon.png icon.pixels\n", argv[0]);
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]), "png");
    if (image.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s as a PNG\n", argv[0], argv[1]);
        return 1;
    }
    const QByteArray pixels = IconPixels(image);
    QFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly) || output.write(pixels) != pixels.size() ||
        !output.flush()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
