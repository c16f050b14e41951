#pragma once

#include <QString>

#include <string>

class SettingsFile;

// The folder the window's file dialogs open in, kept in the settings from one run to the next:
// the folder of the record or picture last loaded or saved. Until there is one, or when it is
// gone, they open in the program's own folder if that takes new files (a copy of the game kept
// in a folder of its own), otherwise in the user's documents folder, since an installed game's
// folder belongs to the system.
class DialogFolder {
public:
    explicit DialogFolder(SettingsFile &settings);

    // Where the dialogs open first, programFolder being the folder of the program's file; as the
    // game takes a folder: UTF-8, with the system's separators, ending with one.
    std::string start(const QString &programFolder);
    // Keeps folder, as the game gives it, for the next run once it differs from where the dialogs
    // opened first.
    void keep(const std::string &folder);

private:
    SettingsFile &m_settings;
    std::string m_folder;
};
