#pragma once

#include <QByteArray>
#include <QString>

// Text that an engine wrote, made fit to show: read as UTF-8, cut to at most maxCharacters, and
// each control character (a NUL, an escape, a line break, ...) shown as U+FFFD, so that nothing
// the engine writes can cut, break or colour a message it appears in.
QString engineText(const QByteArray &bytes, qsizetype maxCharacters);
