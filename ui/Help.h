#pragma once
#include <QDialog>
#include <QMap>

class QTextBrowser;

// The program's help: our own HTML pages beside the executable, reached by the
// context numbers of the windows and menu items.
class THelpForm : public QDialog {
public:
    explicit THelpForm(QWidget* parent = nullptr);
    void ShowContext(int context);
    QString PageOf(int context) const;
    QTextBrowser* Browser = nullptr;
private:
    void LoadContexts();
    QString HelpDir;
    QMap<int, QString> Pages;
};
