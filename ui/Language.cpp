#include "ui/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString English = QStringLiteral("en");
QString Shown = English;
// The translators of the language shown, replaced when another one is installed.
std::vector<QTranslator*> Installed;

bool Speaks(const QString& code)
{
    for (const LanguageChoice& c : LanguageChoices())
        if (*c.Code && code == QLatin1String(c.Code))
            return true;
    return false;
}

// Loads one .qm file into a translator the application owns; false when it is not there.
bool Load(QCoreApplication& app, const QString& file, const QString& folder)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(file, folder)) {
        QCoreApplication::installTranslator(translator);
        Installed.push_back(translator);
        return true;
    }
    delete translator;
    return false;
}

}

const std::vector<LanguageChoice>& LanguageChoices()
{
    static const std::vector<LanguageChoice> choices = {
        {"", QT_TRANSLATE_NOOP("Language", "System default")},
        {"en", "English"},
        {"de", "Deutsch"},
        {"fr", "Fran\u00e7ais"},
    };
    return choices;
}

QString LanguageFor(const std::string& choice, const QStringList& desktopLanguages)
{
    if (!choice.empty()) {
        const QString code = QString::fromStdString(choice);
        return Speaks(code) ? code : English;
    }
    // The first language of the desktop's list that the program speaks, English included.
    for (const QString& tag : desktopLanguages) {
        const QString code = tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (Speaks(code))
            return code;
    }
    return English;
}

QString InstallTranslations(QCoreApplication& app, const std::string& choice)
{
    for (QTranslator* translator : Installed) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    Installed.clear();
    const QString language = LanguageFor(choice, QLocale::system().uiLanguages());
    if (!choice.empty())
        QLocale::setDefault(QLocale(language));
    if (language == English) {
        Shown = English;
        return Shown;
    }
    if (Load(app, QStringLiteral("quinrol_") + language, QStringLiteral(":/i18n")))
        Shown = language;
    // Qt's own texts (the buttons of a message box, the file dialogs), when installed.
    Load(app, QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return Shown;
}

QString ProgramLanguage()
{
    return Shown;
}
