#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace quenbrook {

// The shared 16 x 16 images, by index. List items and buttons refer to them by these numbers.
enum ImageIndex : int {
    imgAudioFile = 0, // a sheet with a musical note
    imgOtherFile = 1, // a film reel
    imgFailed = 2,    // a red cross
    imgAdd = 3,       // a green plus sign
    imgRemove = 4,    // a red minus sign
    imgConvert = 5,   // a yellow lightning bolt
    imgSettings = 6,  // a hammer and a wrench
};
inline constexpr int ImageCount = 7;
inline constexpr int ImageSize = 16;

// One image drawn for the given device pixel ratio, with alpha; a null pixmap for an unknown index.
QPixmap ImagePixmap(int index, qreal devicePixelRatio = 1.0);
// The image at 1x and 2x.
QIcon ImageIcon(int index);

// The advertising banner and the panel colour it is drawn on, so that it merges into the panel.
inline constexpr QSize BannerSize{348, 35};
inline QColor BannerColour()
{
    return QColor(27, 87, 121);
}
// `text` is its lettering, in the user's language; a longer one is set smaller so that it stays whole.
QPixmap BannerPixmap(qreal devicePixelRatio = 1.0,
                     const QString& text = QStringLiteral("Get the Professional Version!"));

// The application icon at every size it is drawn in, for the window and for the icon theme.
inline constexpr int ApplicationIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
QImage ApplicationIconImage(int size);
QIcon ApplicationIcon();

} // namespace quenbrook
