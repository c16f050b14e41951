#pragma once

#include "game/frontend/GameDialogs.h"

#include <string>

namespace gobang {

// What the file dialogs keep between commands: the open and the save dialog as last shown, which
// the record commands and the background picture share, and the folder they open in.
class FileChoices {
public:
    // folder: UTF-8, ending with a path separator.
    explicit FileChoices(std::string folder);

    FileDialog &openDialog() { return m_openDialog; }
    FileDialog &saveDialog() { return m_saveDialog; }
    const FileDialog &openDialog() const { return m_openDialog; }
    const FileDialog &saveDialog() const { return m_saveDialog; }
    // The folder the dialogs open in: the one given at creation until a file has been loaded or
    // saved, then the folder of the file last loaded or saved.
    const std::string &folder() const { return m_saveDialog.initialFolder; }
    // Opens the dialogs in the folder of path from now on.
    void useFolderOf(const std::string &path);

private:
    FileDialog m_openDialog;
    FileDialog m_saveDialog;
};

} // namespace gobang
