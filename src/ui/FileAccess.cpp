#include "ui/FileAccess.h"

#include "core/GameError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString fullPath(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

[[noreturn]] void fail(const char *what, const QString &path, const QString &reason)
{
    const QString message = QStringLiteral("%1 \"%2\". %3").arg(QLatin1String(what), fullPath(path), reason);
    throw gobang::GameError(message.toStdString());
}

} // namespace

bool FileAccess::fileExists(const std::string &path)
{
    const QFileInfo info(QString::fromStdString(path));
    return info.exists() && !info.isDir();
}

std::string FileAccess::readFile(const std::string &path, std::size_t limit)
{
    const QString name = QString::fromStdString(path);
    QFile file(name);
    if (QFileInfo(name).isDir())
        fail("Cannot open file", name, QStringLiteral("Is a directory"));
    if (!file.open(QIODevice::ReadOnly))
        fail("Cannot open file", name, file.errorString());
    const QByteArray bytes = file.read(static_cast<qint64>(limit) + 1);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void FileAccess::writeFile(const std::string &path, std::string_view bytes)
{
    const QString name = QString::fromStdString(path);
    const QFileInfo info(name);
    if (info.isDir())
        fail("Cannot create file", name, QStringLiteral("Is a directory"));
    if (info.exists() && !info.isWritable())
        fail("Cannot create file", name, QStringLiteral("Permission denied"));
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        fail("Cannot create file", name, file.errorString());
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size || !file.commit())
        throw gobang::GameError("Stream write error");
}
