// Build-time tool: writes the window's icon into a hicolor icon tree as PNGs of the sizes desktops ask for.
#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

#include "render/pictures.h"

namespace {

constexpr int sizes[] = {32, 48, 64, 128};

// Pixel art keeps its hard edges when each pixel becomes a square block; 48 px is not a whole multiple
// of 32, so that size is taken down from the 96 px blocks with averaging instead.
QImage scaled(const QImage& icon, int size)
{
    if (size % icon.width() == 0) {
        return icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    const int whole = (size / icon.width() + 1) * icon.width();
    return icon.scaled(whole, whole, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <hicolor folder> <icon name>\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    const QImage icon = marvoke::windowIcon();
    if (icon.isNull()) {
        std::fprintf(stderr, "the window icon is empty\n");
        return 1;
    }

    for (const int size : sizes) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
        const QString path = folder + '/' + name + ".png";
        if (!QDir().mkpath(folder) || !scaled(icon, size).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
