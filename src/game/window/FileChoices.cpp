#include "game/window/FileChoices.h"

#include <filesystem>
#include <utility>

namespace gobang {

FileChoices::FileChoices(std::string folder)
{
    m_saveDialog.initialFolder = std::move(folder);
}

void FileChoices::useFolderOf(const std::string &path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty())
        m_saveDialog.initialFolder = (folder / "").string();
}

} // namespace gobang
