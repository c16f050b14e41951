#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

// Writes into folder a Gomocup engine as a shell script named name, and returns its path. It
// answers START by onStart, ABOUT with the name "Fake engine" and each position by onPosition:
// shell code in which $size holds the size of the last START and $stones the number of stones of
// the last BOARD. Cases of its own for other commands, in the shell's case syntax, come first.
inline QString writeFakeEngine(const QTemporaryDir &folder, const QString &name, const QString &onPosition,
                               const QString &onStart = QStringLiteral("echo OK"), bool executable = true,
                               const QString &otherCommands = QString())
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write the engine %s\n", qPrintable(path));
        std::abort();
    }
    file.write(QStringLiteral("#!/bin/sh\n"
                              "size=0\n"
                              "stones=0\n"
                              "while read -r line; do\n"
                              "  case \"$line\" in\n"
                              "    %3\n"
                              "    START*) size=$(echo \"$line\" | tr -dc 0-9); %2 ;;\n"
                              "    ABOUT*) echo 'name=\"Fake engine\", version=\"1.0\"' ;;\n"
                              "    BOARD*) stones=0 ;;\n"
                              "    [0-9]*,[0-9]*,[0-9]*) stones=$((stones + 1)) ;;\n"
                              "    DONE*) %1 ;;\n"
                              "  esac\n"
                              "done\n")
                   .arg(onPosition, onStart, otherCommands)
                   .toUtf8());
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return path;
}
