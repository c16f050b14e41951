#include "ui/MetafileReader.h"

#include "ui/MetafilePlayers.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QtDebug>

namespace {

// The players, from the module beside the program (GOBANG_METAFILE_MODULE is its path from the
// program's folder, in the build tree as where it is installed). Loaded at the first call and
// kept; null when the module cannot be loaded.
const MetafilePlayers *players()
{
    static const MetafilePlayers *loaded = [] () -> const MetafilePlayers * {
        const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(GOBANG_METAFILE_MODULE));
        QLibrary module(QDir::cleanPath(path));
        const auto entry = reinterpret_cast<MetafilePlayersEntry>(module.resolve(MetafilePlayersEntryName));
        if (entry == nullptr) {
            qWarning("Cannot load the metafile players: %s", qPrintable(module.errorString()));
            return nullptr;
        }
        return entry();
    }();
    return loaded;
}

} // namespace

QImage MetafileReader::renderWmf(const QByteArray &bytes, QSize size)
{
    const MetafilePlayers *available = players();
    return available != nullptr ? available->renderWmf(bytes, size) : QImage();
}

QImage MetafileReader::renderEmf(const QByteArray &bytes, QSize size)
{
    const MetafilePlayers *available = players();
    return available != nullptr ? available->renderEmf(bytes, size) : QImage();
}
