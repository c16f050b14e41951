#pragma once

#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

class QPlainTextEdit;

// Keeps a text box showing the game's move list, whose lines are ANSI (GBK) bytes ended by CR LF.
// Only the lines that differ are replaced, so the caret and a selection stay where the user left
// them; and text typed into the box goes back to the game with the bytes of every line that the
// user did not touch kept as they were, even where they are no valid GBK.
class MoveListMirror {
public:
    explicit MoveListMirror(QPlainTextEdit &box);

    // Shows ansi in the box; true when the box's text changed.
    bool show(std::string_view ansi);
    // The box's text in the game's form.
    std::string typedText() const;

private:
    QStringList boxLines() const;

    QPlainTextEdit &m_box;
    // The lines last shown, as bytes and as the box shows them.
    std::vector<std::string> m_lines;
    QStringList m_shown;
};
