#pragma once
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

class QCoreApplication;

// The languages the program speaks besides English, each with its own .qm file
// (:/i18n/quinrol_<code>.qm), and the choice the Options dialog offers.
struct LanguageChoice {
    const char* Code;   // as Options.dat holds it; empty for the desktop's language
    const char* Name;   // in its own language; the first, "System default", is translated
};
const std::vector<LanguageChoice>& LanguageChoices();

// The language the program shows for the user's choice (a code of LanguageChoices(),
// empty for the desktop's) and the desktop's languages in order of preference (as
// QLocale::uiLanguages gives them, "de-DE", "fr"): "de", "fr" or "en". A choice it does
// not know, and a desktop whose first known language is none of these, give English.
QString LanguageFor(const std::string& choice, const QStringList& desktopLanguages);

// Loads the program's texts and Qt's own (standard buttons and dialogs) in that language
// into the application, before any window is made. A language chosen in the options
// also becomes the default locale, so numbers and dates read as in its texts. English
// loads nothing. Returns the language now shown.
QString InstallTranslations(QCoreApplication& app, const std::string& choice);

// The language the program's texts are shown in: "en" until InstallTranslations has
// loaded another. The help follows it.
QString ProgramLanguage();
