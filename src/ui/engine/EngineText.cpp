#include "ui/engine/EngineText.h"

QString engineText(const QByteArray &bytes, qsizetype maxCharacters)
{
    QString text = QString::fromUtf8(bytes).left(maxCharacters);
    for (QChar &character : text)
        if (character.category() == QChar::Other_Control || character == QChar::LineSeparator
            || character == QChar::ParagraphSeparator)
            character = QChar::ReplacementCharacter;
    return text;
}
