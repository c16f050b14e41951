#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Loads a background picture, choosing the reader by the file name's extension, compared
// without regard to case: "bmp" bitmaps, "ico" icons, "wmf" metafiles, and every other format
// that Qt's image readers know. Failures throw gobang::GameError: an extension without a
// reader, a file that cannot be opened, a picture that cannot be decoded, a metafile player that
// cannot start.
class PictureLoader {
public:
    // renderSize is the size at which scalable pictures are rendered.
    static QImage load(const QString &path, QSize renderSize);
};
