#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// Renders a Windows metafile (WMF) at the given size; a null image when the bytes are not a
// metafile that can be played.
class MetafileReader {
public:
    static QImage render(const QByteArray &bytes, QSize size);
};
