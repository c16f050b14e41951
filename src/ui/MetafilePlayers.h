#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// The metafile players live in a module of their own, loaded when the first metafile is
// opened, so that the program does not load their libraries at every start. The module has one
// entry point, gobangMetafilePlayers(), which returns its players.
struct MetafilePlayers {
    // Each renders the bytes at size, or gives a null image when they are no metafile that can
    // be played: a Windows metafile (WMF), an enhanced metafile (EMF).
    QImage (*renderWmf)(const QByteArray &bytes, QSize size);
    QImage (*renderEmf)(const QByteArray &bytes, QSize size);
};

using MetafilePlayersEntry = const MetafilePlayers *(*)();
inline constexpr char MetafilePlayersEntryName[] = "gobangMetafilePlayers";
