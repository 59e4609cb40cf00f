#pragma once
#include <QCoreApplication>
#include <QDialog>
#include <QMap>
#include <QPointer>

class QTextBrowser;

// The program's help: our own HTML pages beside the executable, reached by the
// context numbers of the windows and menu items, in the program's language.
class THelpForm : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(THelpForm)
public:
    // The help pages are in programDir's help folder; the window belongs to parent
    // except while a modal dialog has it.
    explicit THelpForm(const QString& programDir, QWidget* parent = nullptr);
    void ShowContext(int context);
    QString PageOf(int context) const;
    QTextBrowser* Browser = nullptr;
private:
    void LoadContexts();
    QString HelpDir;
    QString LanguageDir;   // the translated pages, empty in English
    const QPointer<QWidget> Home;
    QMap<int, QString> Pages;
};
