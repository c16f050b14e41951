#include "ui/platform/WindowLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

struct LanguageTranslations {
    Language language = Language::Chinese;
    std::unique_ptr<QTranslator> windowTexts;
    std::unique_ptr<QTranslator> qtTexts;
};

LanguageTranslations &installed()
{
    static LanguageTranslations translations;
    return translations;
}

std::unique_ptr<QTranslator> loaded(const QLocale &locale, const QString &name, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), folder))
        return nullptr;
    return translator;
}

void replace(std::unique_ptr<QTranslator> &current, std::unique_ptr<QTranslator> next)
{
    if (current)
        QCoreApplication::removeTranslator(current.get());
    current = std::move(next);
    if (current)
        QCoreApplication::installTranslator(current.get());
}

} // namespace

void WindowLanguage::use(Language language)
{
    LanguageTranslations &translations = installed();
    const QLocale locale = language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                         : QLocale(QLocale::Chinese, QLocale::China);
    // The window's texts are Chinese as written; only another language needs a translation.
    replace(translations.windowTexts,
            language == Language::Chinese ? nullptr
                                          : loaded(locale, QStringLiteral("gobang"), QStringLiteral(":/i18n")));
    replace(translations.qtTexts,
            loaded(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    translations.language = language;
}

Language WindowLanguage::current()
{
    return installed().language;
}

QString WindowLanguage::settingName(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("zh_CN");
}

std::optional<Language> WindowLanguage::fromSettingName(const QString &name)
{
    for (const Language language : {Language::Chinese, Language::English}) {
        if (name == settingName(language))
            return language;
    }
    return std::nullopt;
}
