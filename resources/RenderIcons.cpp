// quenbrook-render-icons: writes the application icon as PNG files in a hicolor theme tree
// (<folder>/<n>x<n>/apps/<name>.png), so that menus and docks show the picture the window shows.

#include "Pictures.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: quenbrook-render-icons <folder> <icon name>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (const int size : quenbrook::ApplicationIconSizes) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
        const QString file = QStringLiteral("%1/%2.png").arg(folder, name);
        if (!QDir().mkpath(folder) || !quenbrook::ApplicationIconImage(size).save(file, "PNG")) {
            std::fprintf(stderr, "quenbrook-render-icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
