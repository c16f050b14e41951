#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// Renders Windows metafiles at a given size; a null image when the bytes are not a metafile
// that can be played.
class MetafileReader {
public:
    // A Windows metafile (WMF).
    static QImage renderWmf(const QByteArray &bytes, QSize size);
    // An enhanced metafile (EMF).
    static QImage renderEmf(const QByteArray &bytes, QSize size);
};
